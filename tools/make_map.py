#!/usr/bin/env python3
"""Writes the trip chooser's map pictures to assets/textures/map/: the island with every road
dimmed (base.png), one transparent overlay per road segment with that segment lit
(segment_a.png ... segment_m.png) and the town dot (town.png). Plain PNG through zlib."""
import math
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # no cache folder beside the tools
import island  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), '..', 'assets', 'textures', 'map')
SCALE = 1.5  # pixels per map unit: sharp on a 1080p screen
W, H = round(island.MAP_W * SCALE), round(island.MAP_H * SCALE)


def write_png(path, width, height, rgba):
    """rgba: a bytearray of width * height * 4."""
    rows = bytearray()
    stride = width * 4
    for y in range(height):
        rows.append(0)
        rows += rgba[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(bytes(rows), 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def px(lat, lon):
    x, y = island.to_map(lat, lon)
    return x * SCALE, y * SCALE


# ---- coverage masks (one float a pixel, 0 to 1) ----

def polygon_mask(points, sub=4):
    """Anti-aliased fill: `sub` scanlines a pixel row, exact span ends along each scanline."""
    mask = [0.0] * (W * H)
    edges = list(zip(points, points[1:] + points[:1]))
    for row in range(H):
        base = row * W
        for s in range(sub):
            y = row + (s + 0.5) / sub
            xs = []
            for (x0, y0), (x1, y1) in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                a, b = max(a, 0.0), min(b, float(W))
                if b <= a:
                    continue
                ia, ib = int(a), int(b)
                if ia == ib:
                    mask[base + ia] += (b - a) / sub
                    continue
                mask[base + ia] += (ia + 1 - a) / sub
                for i in range(ia + 1, min(ib, W)):
                    mask[base + i] += 1.0 / sub
                if ib < W:
                    mask[base + ib] += (b - ib) / sub
    return [min(m, 1.0) for m in mask]


def stroke(mask, points, width, closed=False):
    """Adds an anti-aliased line of `width` pixels along the points (max, so joints stay even)."""
    half = width / 2
    pairs = list(zip(points, points[1:] + (points[:1] if closed else [])))
    for (x0, y0), (x1, y1) in pairs:
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9
        lo_x, hi_x = int(max(0, min(x0, x1) - half - 1)), int(min(W - 1, max(x0, x1) + half + 1))
        lo_y, hi_y = int(max(0, min(y0, y1) - half - 1)), int(min(H - 1, max(y0, y1) + half + 1))
        for y in range(lo_y, hi_y + 1):
            py = y + 0.5
            for x in range(lo_x, hi_x + 1):
                pxx = x + 0.5
                t = ((pxx - x0) * dx + (py - y0) * dy) / length2
                t = 0.0 if t < 0 else 1.0 if t > 1 else t
                ex, ey = pxx - (x0 + t * dx), py - (y0 + t * dy)
                a = half + 0.5 - math.sqrt(ex * ex + ey * ey)
                if a > 0:
                    i = y * W + x
                    a = 1.0 if a > 1 else a
                    if a > mask[i]:
                        mask[i] = a


def disc(mask, cx, cy, r):
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            if 0 <= x < W and 0 <= y < H:
                a = r + 0.5 - math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if a > 0:
                    mask[y * W + x] = max(mask[y * W + x], min(a, 1.0))


def blur(mask, radius):
    """Box blur, twice, for soft halos."""
    for _ in range(2):
        out = [0.0] * (W * H)
        for y in range(H):
            row = mask[y * W:(y + 1) * W]
            acc, n = 0.0, 2 * radius + 1
            acc = sum(row[0:radius + 1])
            for x in range(W):
                out[y * W + x] = acc / n
                if x + radius + 1 < W:
                    acc += row[x + radius + 1]
                if x - radius >= 0:
                    acc -= row[x - radius]
        mask = [0.0] * (W * H)
        for x in range(W):
            acc, n = sum(out[y * W + x] for y in range(0, radius + 1)), 2 * radius + 1
            for y in range(H):
                mask[y * W + x] = acc / n
                if y + radius + 1 < H:
                    acc += out[(y + radius + 1) * W + x]
                if y - radius >= 0:
                    acc -= out[(y - radius) * W + x]
    return mask


# ---- layers ----

def over(pixels, mask, colour, alpha=1.0):
    """Paints `colour` (r, g, b) through `mask` onto float RGBA pixels (premultiplied-free)."""
    r, g, b = colour
    for i, m in enumerate(mask):
        a = m * alpha
        if a <= 0:
            continue
        j = i * 4
        pa = pixels[j + 3]
        out_a = a + pa * (1 - a)
        if out_a <= 0:
            continue
        k = pa * (1 - a) / out_a
        pixels[j] = r * (a / out_a) + pixels[j] * k
        pixels[j + 1] = g * (a / out_a) + pixels[j + 1] * k
        pixels[j + 2] = b * (a / out_a) + pixels[j + 2] * k
        pixels[j + 3] = out_a


def to_bytes(pixels):
    return bytearray(max(0, min(255, round(v * 255 if i % 4 == 3 else v))) for i, v in enumerate(pixels))


def road_points(name):
    return [px(lat, lon) for lat, lon in island.ROADS[name]]


def base_map():
    coast = [px(lat, lon) for lat, lon in island.COAST]
    land = polygon_mask(coast)
    pixels = [0.0] * (W * H * 4)
    # Sea: deep blue, lighter towards the top left where the light comes from.
    for y in range(H):
        for x in range(W):
            t = (x / W * 0.4 + y / H * 0.6)
            j = (y * W + x) * 4
            pixels[j], pixels[j + 1], pixels[j + 2], pixels[j + 3] = (
                26 - 10 * t, 66 - 22 * t, 98 - 26 * t, 1.0)
    # Degree lines, faint, for the feel of a chart.
    grid = [0.0] * (W * H)
    for lat in range(6, 10):
        stroke(grid, [px(lat, island.LON_LEFT), px(lat, island.LON_RIGHT)], 1.0)
    for lon in range(80, 83):
        stroke(grid, [px(island.LAT_TOP, lon), px(island.LAT_BOTTOM, lon)], 1.0)
    over(pixels, grid, (150, 190, 220), 0.16)
    # Shallow water round the coast.
    shallow = blur(land, 9)
    over(pixels, shallow, (64, 130, 150), 0.75)
    # Land, greener on the plains and brown-grey in the hill country.
    hills_lat, hills_lon, spread = island.HILLS
    hx, hy = px(hills_lat, hills_lon)
    hr = spread / (island.LAT_TOP - island.LAT_BOTTOM) * H
    for i, m in enumerate(land):
        if m <= 0:
            continue
        x, y = i % W, i // W
        h = math.exp(-((x - hx) ** 2 + (y - hy) ** 2) / (2 * hr * hr))
        n = 0.5 + 0.5 * math.sin(x * 0.09 + math.sin(y * 0.05) * 2.0) * math.sin(y * 0.07 + x * 0.02)
        r = 84 + 52 * h + 8 * n
        g = 122 + 10 * h + 8 * n
        b = 72 + 18 * h + 4 * n
        j = i * 4
        pixels[j] = r * m + pixels[j] * (1 - m)
        pixels[j + 1] = g * m + pixels[j + 1] * (1 - m)
        pixels[j + 2] = b * m + pixels[j + 2] * (1 - m)
    # Beaches along the coast.
    beach = [0.0] * (W * H)
    stroke(beach, coast, 2.2, closed=True)
    over(pixels, beach, (226, 208, 160), 0.9)
    # Every road, dimmed.
    roads = [0.0] * (W * H)
    for name in island.ROADS:
        stroke(roads, road_points(name), 5.0)
    over(pixels, roads, (40, 44, 40), 0.45)
    roads = [0.0] * (W * H)
    for name in island.ROADS:
        stroke(roads, road_points(name), 2.6)
    over(pixels, roads, (222, 214, 186), 0.85)
    # Town spots under the buttons, so the trip's start still shows where its button is hidden.
    spots = [0.0] * (W * H)
    for _, _, lat, lon, _ in island.TOWNS:
        disc(spots, *px(lat, lon), 7 * SCALE)
    over(pixels, spots, (30, 36, 46), 0.85)
    spots = [0.0] * (W * H)
    for _, _, lat, lon, _ in island.TOWNS:
        disc(spots, *px(lat, lon), 4 * SCALE)
    over(pixels, spots, (235, 235, 225), 0.9)
    return to_bytes(pixels)


def segment_overlay(name):
    # Clear pixels carry the glow's colour, so filtering at the edges does not darken it.
    pixels = [255.0, 140.0, 30.0, 0.0] * (W * H)
    points = road_points(name)
    glow = [0.0] * (W * H)
    stroke(glow, points, 16.0)
    over(pixels, glow, (255, 140, 30), 0.35)
    core = [0.0] * (W * H)
    stroke(core, points, 7.0)
    over(pixels, core, (255, 170, 45))
    centre = [0.0] * (W * H)
    stroke(centre, points, 2.4)
    over(pixels, centre, (255, 240, 200))
    return to_bytes(pixels)


def town_dot(size=64):
    """A white dot with a dark rim; the menu tints it."""
    pixels = bytearray(size * size * 4)
    c = size / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            outer = max(0.0, min(1.0, c - 1 - d))
            inner = max(0.0, min(1.0, c - 7 - d))
            shade = 255 * inner + 34 * (1 - inner)
            j = (y * size + x) * 4
            pixels[j:j + 4] = bytes([round(shade), round(shade), round(shade), round(255 * outer)])
    return pixels


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, 'base.png'), W, H, base_map())
    for name in island.ROADS:
        write_png(os.path.join(OUT, f'segment_{name.lower()}.png'), W, H, segment_overlay(name))
    write_png(os.path.join(OUT, 'town.png'), 64, 64, town_dot())
