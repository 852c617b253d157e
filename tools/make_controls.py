#!/usr/bin/env python3
"""Draws the driving controls' pictures into assets/textures/controls: the steering wheel, the
pedals, the steering arrows and tilt sign, the on-screen stick and the panel's icons.

Shapes are signed distance functions in pixels (negative inside). A pixel well inside or
outside a shape takes it whole; a pixel on an edge is supersampled 4x4, so edges are smooth.
The icons are white on transparent: the buttons tint them."""
import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
from make_map import write_png  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), '..', 'assets', 'textures', 'controls')
SUB = 4  # supersamples per pixel side on edges
WHITE = (1.0, 1.0, 1.0, 1.0)


# ---------------------------------------------------------------------------------------------
# Shapes: each is a function (x, y) -> signed distance. Coordinates are pixels, y down.


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def box(cx, cy, w, h, radius=0.0, angle=0.0):
    """A rectangle of w x h about its centre, corners rounded, turned by angle (degrees)."""
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    hw, hh = w / 2 - radius, h / 2 - radius

    def d(x, y):
        px, py = x - cx, y - cy
        px, py = abs(c * px + s * py) - hw, abs(-s * px + c * py) - hh
        return math.hypot(max(px, 0), max(py, 0)) + min(max(px, py), 0) - radius
    return d


def line(ax, ay, bx, by, width):
    """A stroke with round ends."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-9

    def d(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2
    return d


def polyline(points, width):
    return union(*[line(*a, *b, width) for a, b in zip(points, points[1:])])


def polygon(points):
    """Any simple polygon, exact distance."""
    n = len(points)

    def d(x, y):
        best = float('inf')
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey or 1e-9)))
            best = min(best, math.hypot(wx - t * ex, wy - t * ey))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best
    return d


def arc(cx, cy, r, start, end, width):
    """A stroke along a circle from angle start to end (degrees, clockwise on screen)."""
    a0, a1 = math.radians(start), math.radians(end)
    span = (a1 - a0) % (2 * math.pi)
    ends = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a1)]

    def d(x, y):
        a = (math.atan2(y - cy, x - cx) - a0) % (2 * math.pi)
        if a <= span:
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width / 2
    return d


def arrow_head(tip, direction, length, width):
    """A triangle pointing along direction (degrees) with its tip at `tip`."""
    a = math.radians(direction)
    ux, uy = math.cos(a), math.sin(a)
    bx, by = tip[0] - ux * length, tip[1] - uy * length
    hx, hy = uy * width / 2, ux * width / 2
    return polygon([tip, (bx - hx, by + hy), (bx + hx, by - hy)])


def arc_arrow(cx, cy, r, start, end, width, head):
    """An arc with an arrow head at its end."""
    a = math.radians(end)
    tip = (cx + r * math.cos(a), cy + r * math.sin(a))
    sign = 1 if (end - start) % 360 < 180 else -1
    direction = math.degrees(a) + 90 * sign
    back = math.degrees(head * 0.8 / r) * sign  # the stroke stops under the head
    a0, a1 = (start, end - back) if sign > 0 else (end - back, start)
    return union(arc(cx, cy, r, a0, a1, width),
                 arrow_head(tip, direction, head, head * 1.1))


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, *holes):
    return lambda x, y: max(shape(x, y), -min(h(x, y) for h in holes))


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def turned(shape, angle, cx, cy):
    """The shape turned by angle (degrees, clockwise on screen) about (cx, cy)."""
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return lambda x, y: shape(cx + c * (x - cx) + s * (y - cy), cy - s * (x - cx) + c * (y - cy))


def mirrored(shape, width):
    return lambda x, y: shape(width - x, y)


def scaled(shape, k):
    """A shape drawn on a 96-unit grid, used on a picture k times as large."""
    return lambda x, y: shape(x / k, y / k) * k


# ---------------------------------------------------------------------------------------------
# Painting: layers of (shape, colour) laid over each other; a colour is RGBA in 0..1 or a
# function (x, y) -> RGBA for shading.


def coverage(shape, x, y):
    d = shape(x, y)
    if d > 0.75:  # farther than the pixel's half diagonal: untouched
        return 0.0
    if d < -0.75:
        return 1.0
    hits = 0
    for j in range(SUB):
        for i in range(SUB):
            if shape(x + (i + 0.5) / SUB - 0.5, y + (j + 0.5) / SUB - 0.5) < 0:
                hits += 1
    return hits / (SUB * SUB)


def paint(width, height, layers):
    out = bytearray(width * height * 4)
    for py in range(height):
        for px in range(width):
            x, y = px + 0.5, py + 0.5
            r = g = b = a = 0.0  # premultiplied
            for shape, colour in layers:
                c = coverage(shape, x, y)
                if not c:
                    continue
                cr, cg, cb, ca = colour(x, y) if callable(colour) else colour
                k = ca * c
                keep = 1 - k
                r, g, b, a = cr * k + r * keep, cg * k + g * keep, cb * k + b * keep, k + a * keep
            if a > 0:
                o = (py * width + px) * 4
                out[o:o + 4] = bytes((round(255 * min(1.0, r / a)), round(255 * min(1.0, g / a)),
                                      round(255 * min(1.0, b / a)), round(255 * a)))
    return out


def save(name, width, height, layers):
    write_png(os.path.join(OUT, name), width, height, paint(width, height, layers))


def glyph(name, shape, size=96):
    """A white icon drawn on the 96-unit grid."""
    save(name, size, size, [(scaled(shape, size / 96), WHITE)])


def grey(v, a=1.0):
    return (v, v, v, a)


# ---------------------------------------------------------------------------------------------
# The big controls.


def steering_wheel(size=256):
    c = size / 2
    k = size / 256
    rim_r, rim_w = 110 * k, 24 * k

    def rim_shade(x, y):  # a round tube: lit along its middle, darker at its edges
        t = (math.hypot(x - c, y - c) - rim_r) / (rim_w / 2)
        light = 0.5 - 0.5 * max(-1.0, min(1.0, (y - c) / size * 2))  # lighter on top
        v = 0.13 + 0.13 * (1 - t * t) + 0.05 * light
        return grey(v)

    def hub_shade(x, y):
        t = min(1.0, math.hypot(x - c, y - c - 10 * k) / (40 * k))
        return grey(0.24 - 0.1 * t)

    grips = union(*[box(c + rim_r * math.cos(math.radians(a)), c + rim_r * math.sin(math.radians(a)),
                        6 * k, rim_w + 3 * k, 3 * k, a) for a in range(200, 341, 12) if abs(a - 270) > 14])
    spokes = union(
        box(c - 56 * k, c + 6 * k, 96 * k, 26 * k, 8 * k, 8),   # left
        box(c + 56 * k, c + 6 * k, 96 * k, 26 * k, 8 * k, -8),  # right
        box(c, c + 62 * k, 30 * k, 84 * k, 8 * k))              # bottom
    hub = box(c, c + 10 * k, 84 * k, 70 * k, 22 * k)
    badge = ring(c, c + 10 * k, 12 * k, 4 * k)
    marker = intersect(ring(c, c, rim_r, rim_w + 2 * k), box(c, c - rim_r, 16 * k, 40 * k))
    save('steering_wheel.png', size, size, [
        (ring(c, c + 3 * k, rim_r, rim_w + 2 * k), (0, 0, 0, 0.35)),  # shadow under the rim
        (spokes, grey(0.17)),
        (box(c, c + 8 * k, 80 * k, 3 * k, 1.5 * k), grey(0.3)),  # the spokes' seam
        (hub, hub_shade),
        (badge, grey(0.55)),
        (ring(c, c, rim_r, rim_w), rim_shade),
        (grips, (0, 0, 0, 0.25)),
        (marker, (0.98, 0.55, 0.1, 1)),
        (ring(c, c, rim_r - rim_w / 2 + 1.5 * k, 1.5 * k), (1, 1, 1, 0.08)),  # the inner edge's sheen
    ])


def pedal(name, pad_w, pad_h, ribs, width=128, height=192):
    c = width / 2
    top = (height - pad_h) / 2

    def metal(x, y):
        v = 0.62 - 0.25 * (y - top) / pad_h + 0.06 * math.sin((x - c) / pad_w * 3)
        return grey(v)

    plate = box(c, height / 2, pad_w, pad_h, 14)
    rubber = box(c, height / 2, pad_w - 14, pad_h - 14, 9)
    gap = (pad_h - 30) / ribs
    rib_shapes = union(*[box(c, top + 15 + gap * (i + 0.5), pad_w - 30, gap * 0.45, gap * 0.22)
                         for i in range(ribs)])
    save(name, width, height, [
        (box(c + 3, height / 2 + 4, pad_w, pad_h, 14), (0, 0, 0, 0.35)),
        (plate, metal),
        (rubber, grey(0.12)),
        (rib_shapes, grey(0.3)),
    ])


def arrow(direction, size=128):
    k = size / 128
    shape = union(polygon([(20, 64), (62, 22), (62, 46), (104, 46), (104, 82), (62, 82), (62, 106)]))
    rounded = lambda x, y: shape(x, y) - 4  # noqa: E731  the corners softened
    inner = lambda x, y: rounded(x / k, y / k) * k  # noqa: E731
    if direction == 'right':
        inner = mirrored(inner, size)
    save(f'arrow_{direction}.png', size, size, [(inner, WHITE)])


def tilt(size=128):
    k = size / 128
    phone = turned(cut(box(64, 64, 38, 68, 7), box(64, 62, 28, 50, 2)), 20, 64, 64)
    button = turned(circle(64, 92.5, 2.8), 20, 64, 64)
    arrows = union(arc_arrow(64, 64, 52, 200, 245, 6, 14), arc_arrow(64, 64, 52, 20, 65, 6, 14))
    shape = union(phone, button, arrows)
    save('tilt.png', size, size, [(lambda x, y: shape(x / k, y / k) * k, WHITE)])


def stick_ring(size=256):
    c = size / 2
    chevrons = []
    for a in (0, 90, 180, 270):
        r = math.radians(a)
        tip = (c + 96 * math.cos(r) * size / 256, c + 96 * math.sin(r) * size / 256)
        chevrons.append(arrow_head(tip, a, 12 * size / 256, 22 * size / 256))
    save('stick_ring.png', size, size, [
        (circle(c, c, c - 4), (1, 1, 1, 0.12)),
        (ring(c, c, c - 8, 6 * size / 256), (1, 1, 1, 0.7)),
        (union(*chevrons), (1, 1, 1, 0.5)),
    ])


def stick_knob(size=128):
    c = size / 2

    def shade(x, y):  # a dome lit from above
        t = min(1.0, math.hypot(x - c, y - c + size * 0.12) / (size * 0.55))
        return grey(1.0 - 0.22 * t, 0.9)

    save('stick_knob.png', size, size, [
        (circle(c, c + 3, c - 6), (0, 0, 0, 0.3)),
        (circle(c, c, c - 8), shade),
        (ring(c, c, c - 9, 3), grey(0.75, 0.9)),
    ])


# ---------------------------------------------------------------------------------------------
# The icons, on a 96-unit grid.


def icon_key():
    bow = cut(circle(30, 48, 20), circle(24, 48, 7))
    shaft = box(62, 48, 52, 11, 3)
    bits = union(box(72, 58, 7, 12, 1.5), box(84, 58, 7, 16, 1.5))
    return turned(union(bow, shaft, bits), -35, 48, 48)


def icon_horn():
    bell = polygon([(14, 40), (28, 40), (56, 20), (56, 76), (28, 56), (14, 56)])
    waves = union(arc(56, 48, 16, -40, 40, 6), arc(56, 48, 29, -40, 40, 6))
    return union(lambda x, y: bell(x, y) - 2, waves)


def icon_headlight():
    lamp = cut(union(circle(60, 48, 24), box(48, 48, 24, 48)),
               union(circle(60, 48, 16), box(48, 48, 8, 32)))
    lamp = cut(lamp, box(30, 48, 12, 60))
    lamp = union(lamp, box(39, 48, 6, 48, 1))
    rays = union(*[line(10, y, 28, y, 6) for y in (28, 41, 54, 67)])
    return union(lamp, rays)


def icon_indicator(direction):
    shape = polygon([(10, 48), (44, 18), (44, 36), (86, 36), (86, 60), (44, 60), (44, 78)])
    shape = (lambda s: lambda x, y: s(x, y) - 2)(shape)
    return mirrored(shape, 96) if direction == 'right' else shape


def icon_hazard():
    def triangle(r):
        return polygon([(48 + r * math.cos(math.radians(a)), 54 + r * math.sin(math.radians(a)))
                        for a in (-90, 30, 150)])
    outer = cut(triangle(44), triangle(33))
    inner = cut(triangle(22), triangle(13))
    return union(lambda x, y: outer(x, y) - 1.5, lambda x, y: inner(x, y) - 1)


def icon_wiper():
    glass = intersect(polygon([(8, 82), (88, 82), (78, 8), (18, 8)]), circle(48, 124, 100))
    screen = lambda x, y: max(glass(x, y) - 1, -(glass(x, y) + 5))  # noqa: E731  an outline
    blade = union(line(48, 76, 26, 38, 6), circle(48, 76, 5.5))
    sweep = arc(48, 76, 30, 205, 335, 3)
    return union(screen, blade, sweep)


def icon_door():
    frame = polyline([(18, 88), (18, 10), (78, 10), (78, 88)], 6)
    leaf = polygon([(24, 16), (58, 24), (58, 82), (24, 88)])
    pane = polygon([(30, 24), (52, 29), (52, 50), (30, 48)])
    knob = circle(50, 56, 3.5)
    return union(frame, cut(leaf, pane, knob), box(48, 88, 76, 5, 2))


def icon_camera():
    body = box(48, 54, 76, 50, 9)
    bump = box(48, 28, 30, 14, 4)
    lens = union(cut(circle(48, 55, 18), circle(48, 55, 12)))
    hole = circle(48, 55, 18)
    flash = box(74, 40, 8, 5, 1.5)
    return union(cut(union(body, bump), hole, flash), lens, circle(48, 55, 6))


def icon_walk():
    head = circle(52, 14, 8)
    body = line(48, 28, 42, 56, 11)
    arm_a = polyline([(48, 31), (34, 42), (28, 54)], 7)
    arm_b = polyline([(48, 31), (60, 44), (72, 48)], 7)
    leg_a = polyline([(42, 56), (32, 70), (22, 86)], 8)
    leg_b = polyline([(42, 56), (56, 70), (60, 88)], 8)
    return union(head, body, arm_a, arm_b, leg_a, leg_b)


def icon_handbrake():
    ring_ = ring(48, 48, 27, 6)
    sides = union(arc(48, 48, 40, 135, 225, 6), arc(48, 48, 40, -45, 45, 6))
    p = union(line(41, 35, 41, 62, 7), arc(47, 42, 7, -90, 90, 7),
              line(41, 35, 47, 35, 7), line(41, 49, 47, 49, 7))
    return union(ring_, sides, p)


def icon_gear(letter):
    frame = cut(box(48, 48, 80, 80, 16), box(48, 48, 68, 68, 11))
    if letter == 'D':
        glyph_ = union(line(36, 28, 36, 68, 9), arc(42, 48, 20, -90, 90, 9), line(36, 28, 42, 28, 9),
                       line(36, 68, 42, 68, 9))
    else:
        glyph_ = union(line(36, 28, 36, 68, 9), arc(47, 39, 11, -90, 90, 9), line(36, 28, 47, 28, 9),
                       line(36, 50, 47, 50, 9), line(47, 51, 60, 68, 9))
    return union(frame, glyph_)


def icon_led():
    dome = union(circle(48, 50, 14), box(48, 60, 28, 20))
    base = box(48, 73, 36, 6, 2)
    legs = union(line(42, 76, 42, 90, 4), line(54, 76, 54, 90, 4))
    rays = union(*[line(48 + 24 * math.cos(math.radians(a)), 48 + 24 * math.sin(math.radians(a)),
                        48 + 38 * math.cos(math.radians(a)), 48 + 38 * math.sin(math.radians(a)), 5)
                   for a in (-180, -135, -90, -45, 0)])
    return union(dome, base, legs, rays)


def icon_interior_light():
    ceiling = line(14, 12, 82, 12, 5)
    cord = line(48, 12, 48, 26, 4)
    shade = cut(union(circle(48, 50, 22), box(48, 40, 44, 20)), box(48, 76, 60, 30))
    shade = cut(shade, box(48, 22, 60, 12))
    rays = union(*[line(48 + 30 * math.cos(math.radians(a)), 58 + 30 * math.sin(math.radians(a)),
                        48 + 40 * math.cos(math.radians(a)), 58 + 40 * math.sin(math.radians(a)), 5)
                   for a in (30, 60, 90, 120, 150)])
    return union(ceiling, cord, shade, rays)


def icon_shutter():
    roll = box(48, 16, 80, 16, 4)
    rails = union(line(12, 24, 12, 88, 5), line(84, 24, 84, 88, 5))
    slats = union(*[box(48, 31 + 10 * i, 64, 7, 1.5) for i in range(4)])
    arrows = union(line(48, 70, 48, 86, 5), arrow_head((48, 90), 90, 9, 14))
    return union(roll, rails, slats, arrows)


ICONS = {
    'key': icon_key, 'horn': icon_horn, 'headlight': icon_headlight,
    'indicator_left': lambda: icon_indicator('left'), 'indicator_right': lambda: icon_indicator('right'),
    'hazard': icon_hazard, 'wiper': icon_wiper, 'door': icon_door, 'camera': icon_camera,
    'walk': icon_walk, 'handbrake': icon_handbrake, 'gear_d': lambda: icon_gear('D'),
    'gear_r': lambda: icon_gear('R'), 'led': icon_led, 'interior_light': icon_interior_light,
    'shutter': icon_shutter,
}


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    steering_wheel()
    pedal('pedal_accelerator.png', 70, 176, 9)
    pedal('pedal_brake.png', 112, 120, 6)
    arrow('left')
    arrow('right')
    tilt()
    stick_ring()
    stick_knob()
    for name, draw in ICONS.items():
        glyph(f'{name}.png', draw())
