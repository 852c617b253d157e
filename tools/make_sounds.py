#!/usr/bin/env python3
"""Synthesises the game's short sound clips into assets/sounds (16-bit mono WAV, 22050 Hz).

Clips marked as loops are exactly periodic: every partial makes a whole number of cycles over
the clip, noise is filtered around the ring, and the clip is turned to start on a rising zero
crossing, so the last sample runs on into the first without a click. Each clip has its own
seeded random source, so the output is the same on every run."""
import array
import math
import os
import random
import sys
import wave

OUT = os.path.join(os.path.dirname(__file__), '..', 'assets', 'sounds')
RATE = 22050
TAU = 2 * math.pi


def write(name, samples):
    data = array.array('h', (max(-32767, min(32767, int(s))) for s in samples))
    if sys.byteorder == 'big':
        data.byteswap()
    with wave.open(os.path.join(OUT, name), 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def error_beep():
    n = int(RATE * 0.35)
    return [9000 * math.sin(2 * math.pi * 440 * i / RATE) * (1 - i / n) for i in range(n)]


# ---------------------------------------------------------------------------------------------
# Building blocks. Buffers are plain lists of floats around +-1 until `level` scales them.


def silence(seconds):
    return [0.0] * int(round(RATE * seconds))


def mix(dst, src, at=0, gain=1.0, wrap=False):
    """Adds src into dst from sample `at`; with wrap the overflow comes round to the start."""
    n = len(dst)
    for i, s in enumerate(src):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += gain * s
    return dst


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(x, cutoff, loop=False):
    """One-pole low-pass; with loop the filter state starts where the clip's end leaves it."""
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    if loop:
        for s in x:
            y += a * (s - y)
    out = []
    for s in x:
        y += a * (s - y)
        out.append(y)
    return out


def highpass(x, cutoff, loop=False):
    low = lowpass(x, cutoff, loop)
    return [s - l for s, l in zip(x, low)]


def bandpass(x, freq, q, loop=False):
    """Two-pole resonator (constant peak gain), the ring-around start as in lowpass."""
    w = TAU * freq / RATE
    alpha = math.sin(w) / (2 * q)
    b0, a0 = alpha, 1 + alpha
    a1, a2 = -2 * math.cos(w), 1 - alpha
    b0, a1, a2 = b0 / a0, a1 / a0, a2 / a0
    state = [0.0, 0.0, 0.0, 0.0]  # x1, x2, y1, y2

    def run(record):
        x1, x2, y1, y2 = state
        out = [] if record else None
        for s in x:
            y = b0 * (s - x2) - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, s, y1, y
            if record:
                out.append(y)
        state[:] = [x1, x2, y1, y2]
        return out

    if loop:
        run(False)
    return run(True)


def envelope(x, points):
    """Multiplies x by a piecewise-linear envelope given as (seconds, gain) points."""
    out = []
    k = 0
    for i, s in enumerate(x):
        t = i / RATE
        while k < len(points) - 2 and t >= points[k + 1][0]:
            k += 1
        (t0, g0), (t1, g1) = points[k], points[k + 1]
        g = g1 if t >= t1 or t1 <= t0 else g0 + (g1 - g0) * (t - t0) / (t1 - t0)
        out.append(s * g)
    return out


def fade(x, fade_in=0.0, fade_out=0.0):
    """Raised-cosine ends, for one-shot clips."""
    n = len(x)
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(a):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(b):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    if b:
        x[-1] = 0.0
    return x


def ring_burst(seconds, modes, onset=0.0004):
    """A struck resonance: modes are (frequency, amplitude, decay seconds)."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(a * math.exp(-t / d) * math.sin(TAU * f * t) for f, a, d in modes)
        out.append(s * (1 - math.exp(-t / onset)))
    return out


def loopable(x):
    """Turns a periodic clip to start on its quietest rising zero crossing."""
    n = len(x)
    best, at = None, 0
    for i in range(n):
        if x[i - 1] < 0 <= x[i]:
            score = abs(x[i]) + 0.5 * abs(x[i] - x[i - 1])
            if best is None or score < best:
                best, at = score, i
    return x[at:] + x[:at]


def level(x, peak):
    """Scales to a peak of `peak` of full scale."""
    top = max(abs(s) for s in x) or 1.0
    g = peak * 32767 / top
    return [s * g for s in x]


def partials(freq, count, tilt):
    """Harmonic amplitudes 1 / k^tilt below the Nyquist limit."""
    return [(k * freq, 1 / k ** tilt) for k in range(1, count + 1) if k * freq < RATE * 0.45]


def tone(n, parts, vibrato=None):
    """A sum of sines (frequency, amplitude); vibrato (rate, depth Hz) bends all of them."""
    out = []
    for i in range(n):
        t = i / RATE
        bend = 0.0
        if vibrato:
            rate, depth = vibrato
            bend = depth / rate * math.sin(TAU * rate * t)
        out.append(sum(a * math.sin(TAU * f * t + bend * f / parts[0][0]) for f, a in parts))
    return out


def mellow(x, loop=False):
    """Rounds off the saturation's sharpest edges, as the horn's own bell does."""
    return lowpass(lowpass(x, 4500, loop), 4500, loop)


def shaped(x, drive):
    """Soft saturation: the buzz of a horn's diaphragm. Keeps zero at zero."""
    g = math.tanh(drive)
    return [math.tanh(drive * s) / g for s in x]


# ---------------------------------------------------------------------------------------------
# The engine: a six-cylinder diesel at idle. Each firing is a short knock of a few body
# resonances over a steady harmonic hum of the firing rate; the game raises the pitch with the
# gears, so the idle sits low.

FIRING = 48  # firings a second at idle (whole number: the one-second loop holds 48)
CYLINDER_GAIN = [1.0, 0.84, 0.95, 0.88, 1.06, 0.8]  # uneven cylinders give the lumpy idle


def knock(rng):
    seconds = 0.02
    modes = [(92, 1.0, 0.007), (236, 0.6, 0.004), (510, 0.45, 0.003), (1130, 0.25, 0.002)]
    body = ring_burst(seconds, modes, onset=0.0006)
    grit = bandpass(noise(len(body), rng), 900, 0.8)
    return [b + 0.9 * g * math.exp(-i / (RATE * 0.003)) for i, (b, g) in enumerate(zip(body, grit))]


def engine_core(seconds, rate_at, gain_at, rng, loop):
    """rate_at(t): firings a second; gain_at(t): loudness. Hum and knocks follow the rate."""
    n = int(round(RATE * seconds))
    out = [0.0] * n
    shapes = [knock(rng) for _ in range(6)]
    phase = 0.0
    fired = 0
    hum = [(1, 0.55), (2, 0.3), (3, 0.16), (4, 0.08), (0.5, 0.22)]  # 0.5: the crank's sway
    for i in range(n):
        t = i / RATE
        r = rate_at(t)
        g = gain_at(t)
        out[i] += g * sum(a * math.sin(TAU * k * phase) for k, a in hum)
        if phase >= fired:  # a cylinder fires each time the phase passes a whole number
            cyl = fired % 6
            gain = g * CYLINDER_GAIN[cyl] * rng.uniform(0.93, 1.05)
            mix(out, shapes[cyl], i, gain, wrap=loop)
            fired += 1
        phase += r / RATE
    rumble = lowpass(lowpass(noise(n, rng), 300, loop), 300, loop)
    for i in range(n):
        out[i] += 0.9 * rumble[i] * gain_at(i / RATE)
    return lowpass(out, 3000, loop)


def engine_idle(rng):
    return engine_core(1.0, lambda t: FIRING, lambda t: 1.0, rng, True)


def turbo_whine(n, rng, base=1900, amount=1.0):
    """The compressor's whine with a slow waver, and its rush of air. Loops over n samples."""
    whine = tone(n, [(base, 1.0), (2 * base, 0.25), (base + 3, 0.4)], vibrato=(3, 6))
    air = bandpass(noise(n, rng), base * 1.1, 3.0, loop=True)
    return [amount * (w + 1.6 * a) for w, a in zip(whine, air)]


def engine():
    return level(loopable(engine_idle(random.Random(11))), 0.7)


def engine_turbo():
    rng = random.Random(11)
    body = engine_idle(rng)
    top = max(abs(s) for s in body)
    whine = turbo_whine(len(body), random.Random(12), amount=0.14 * top)
    return level(loopable([b + w for b, w in zip(body, whine)]), 0.7)


def turbo_whistle():
    rng = random.Random(13)
    n = RATE
    whistle = tone(n, [(3200, 1.0), (3205, 0.5), (6400, 0.12)], vibrato=(2, 14))
    air = bandpass(noise(n, rng), 3300, 6.0, loop=True)
    hiss = bandpass(noise(n, rng), 5200, 1.2, loop=True)
    swell = [1 + 0.2 * math.sin(TAU * 1 * i / RATE) for i in range(n)]
    out = [(0.5 * w + 2.2 * a + 0.5 * h) * s for w, a, h, s in zip(whistle, air, hiss, swell)]
    return level(loopable(out), 0.5)


def starter():
    """The starter motor turns the engine over against its compressions, then it catches."""
    rng = random.Random(14)
    seconds, catch = 1.2, 0.78
    n = int(RATE * seconds)
    out = [0.0] * n
    phase = 0.0
    grind = bandpass(noise(n, rng), 1500, 2.0)
    for i in range(n):
        t = i / RATE
        spin = min(1.0, t / 0.08)  # the pinion spins up
        squeeze = max(0.0, math.sin(TAU * 6.5 * t)) ** 2  # a cylinder's compression
        on = 1.0 if t < catch else max(0.0, 1 - (t - catch) / 0.12)  # released as it fires
        freq = 175 * spin * (1 - 0.18 * squeeze) * (1 - 0.4 * (1 - on))
        phase += freq / RATE
        saw = sum(math.sin(TAU * k * phase) / k for k in range(1, 7))
        out[i] = on * spin * (0.35 + 0.3 * squeeze) * saw + 0.12 * on * spin * grind[i]
    # the compressions thud through the block
    t = 0.05
    while t < catch:
        mix(out, ring_burst(0.06, [(58, 0.5, 0.02), (130, 0.2, 0.01)]), int((t + 0.04) * RATE))
        t += 1 / 6.5

    def rate(t):
        x = t - catch
        if x < 0:
            return 0.001
        return 18 + 52 * min(1.0, x / 0.18) - 14 * max(0.0, (x - 0.18) / 0.24)  # flare, settle

    def gain(t):
        return 0.0 if t < catch else min(1.0, (t - catch) / 0.05) * 1.1

    body = engine_core(seconds, rate, gain, rng, False)
    for i in range(n):
        out[i] += body[i]
    return level(fade(out, 0.003, 0.04), 0.8)


def engine_stop():
    """Fuel cut: the firings slow and fade, a last shudder rocks the engine on its mounts."""
    rng = random.Random(15)
    seconds = 0.8
    body = engine_core(seconds, lambda t: max(5.0, FIRING * math.exp(-t / 0.28)),
                       lambda t: math.exp(-t / 0.3), rng, False)
    mix(body, ring_burst(0.25, [(34, 0.6, 0.07), (71, 0.3, 0.04)]), int(0.5 * RATE))
    return level(fade(body, 0.002, 0.12), 0.7)


# ---------------------------------------------------------------------------------------------
# Horns. The steady ones loop on whole-cycle frequencies over one second; the melody horns
# play their tune once a loop, starting and ending in the gap between notes.


def steady_horn(voices, drive, seconds=1.0, air=0.0, seed=0):
    """voices: (frequency, harmonics, tilt, gain); frequencies whole cycles over the clip."""
    n = int(RATE * seconds)
    parts = []
    for f, count, tilt, gain in voices:
        parts += [(pf, a * gain) for pf, a in partials(f, count, tilt)]
    out = tone(n, parts)
    top = max(abs(s) for s in out)
    out = mellow(shaped([s / top for s in out], drive), True)
    if air:
        hiss = bandpass(noise(n, random.Random(seed)), 2500, 0.7, loop=True)
        out = [s + air * h for s, h in zip(out, hiss)]
    return level(loopable(out), 0.9)


def note(freq, seconds, count=10, tilt=1.2, drive=1.8, attack=0.012, release=0.025):
    n = int(RATE * seconds)
    out = mellow(shaped(tone(n, partials(freq, count, tilt)), drive))
    a, r = int(attack * RATE), int(release * RATE)
    for i in range(n):
        g = min(1.0, i / a, (n - 1 - i) / r)
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * max(0.0, g))
    return out


def melody_horn(notes, gap=0.03, tail=0.0, **voice):
    """notes: (frequency, seconds) played with a short breath between; tail: rest at the end."""
    out = []
    for f, d in notes:
        out += note(f, d - gap, **voice) + silence(gap)
    out += silence(tail)
    return level(out, 0.9)


def legato_horn(notes, count=8, tilt=1.3, drive=1.6):
    """Notes run into each other without a break; every note makes whole cycles."""
    out = []
    phase = 0.0
    for f, d in notes:
        n = int(round(RATE * d))
        for _ in range(n):
            phase += f / RATE
            out.append(sum(a * math.sin(TAU * k * phase) for k, a in
                           ((k, 1 / k ** tilt) for k in range(1, count + 1) if k * f < RATE * 0.45)))
    out = mellow(shaped([s / 2.2 for s in out], drive), True)
    return level(loopable(out), 0.9)


C4, D4, E4, F4, G4, A4, B4 = 262, 294, 330, 349, 392, 440, 494
C5, D5, E5, F5, G5, A5, B5, C6 = 523, 587, 659, 698, 784, 880, 988, 1047


def horns():
    return [
        # 1: a car's single electric horn, buzzy
        steady_horn([(420, 24, 0.9, 1.0)], drive=2.6),
        # 2: the paired car horn a major third apart
        steady_horn([(400, 20, 1.0, 1.0), (500, 20, 1.0, 0.9)], drive=2.2),
        # 3: the bus's deeper two-tone horn, the pair beating slowly against a twin
        steady_horn([(300, 18, 1.1, 1.0), (302, 18, 1.1, 0.5), (375, 18, 1.1, 0.9)], drive=1.8),
        # 4: a three-trumpet air horn chord with a breath of air
        steady_horn([(247, 22, 1.0, 1.0), (311, 22, 1.0, 0.9), (370, 22, 1.0, 0.8), (371, 22, 1.0, 0.3)],
                    drive=1.5, air=0.08, seed=21),
        # 5: the lorry's deep air horn
        steady_horn([(138, 30, 0.8, 1.0), (165, 30, 0.8, 0.9), (207, 30, 0.8, 0.7), (139, 30, 0.8, 0.4)],
                    drive=2.0, air=0.12, seed=22),
        # 6: a small, high beep
        steady_horn([(1800, 5, 1.6, 1.0), (1803, 5, 1.6, 0.3)], drive=1.2),
        # 7: a melody horn climbing the chord
        melody_horn([(C5, 0.25), (E5, 0.25), (G5, 0.25), (C6, 0.3)]),
        # 8: two notes back and forth
        melody_horn([(A4, 0.25), (D5, 0.25), (A4, 0.25), (D5, 0.25)], tilt=1.0, drive=2.2),
        # 9: up the chord and back down
        melody_horn([(G4, 0.17), (B4, 0.17), (D5, 0.17), (G5, 0.24), (D5, 0.17), (B4, 0.17)],
                    tail=0.05, tilt=1.3),
        # 10: a fast trill
        legato_horn([(880, 0.1), (1050, 0.1)] * 5),
        # 11: a bugle-like call falling and rising
        melody_horn([(C5, 0.2), (G4, 0.2), (E4, 0.2), (G4, 0.2), (C5, 0.3)], tilt=1.5, drive=1.4),
        # 12: the little three-wheeler's "meep meep"
        melody_horn([(650, 0.2), (650, 0.2)], gap=0.07, tail=0.45, tilt=0.7, drive=3.0),
    ]


# ---------------------------------------------------------------------------------------------
# Cabin signals.


def blinker():
    """The flasher relay: tick as the lamp comes on, tock as it goes off."""
    out = silence(0.8)
    mix(out, ring_burst(0.03, [(2800, 1.0, 0.003), (4100, 0.6, 0.002), (1200, 0.3, 0.004)]), 0)
    tock = ring_burst(0.03, [(1700, 1.0, 0.004), (2600, 0.5, 0.003), (800, 0.3, 0.005)])
    mix(out, tock, int(0.4 * RATE), 0.8)
    return level(out, 0.4)


def beeper(freq, on, seconds, odd=3, peak=0.5):
    """An on/off beep, on for `on` seconds of each `seconds`; whole cycles, soft edges."""
    n = int(RATE * seconds)
    m = int(RATE * on)
    beep = tone(m, [(k * freq, 1 / k) for k in range(1, 2 * odd, 2)])
    edge = int(0.005 * RATE)
    for i in range(m):
        g = min(1.0, i / edge, (m - 1 - i) / edge)
        beep[i] *= g
    return level(beep + [0.0] * (n - m), peak)


def warning():
    return beeper(1000, 0.2, 0.5, odd=2, peak=0.45)


def reverse():
    return beeper(1150, 0.5, 1.0, odd=3, peak=0.6)


def click():
    out = ring_burst(0.012, [(3500, 1.0, 0.0012), (6100, 0.5, 0.0008)], onset=0.0001)
    mix(out, ring_burst(0.025, [(2900, 0.5, 0.0015), (5200, 0.3, 0.001)], onset=0.0001), int(0.007 * RATE))
    return level(fade(out + silence(0.005), 0, 0.004), 0.3)


# ---------------------------------------------------------------------------------------------
# The body: doors, shutter and a collision.


def hiss(n, rng, colour=3500):
    """Compressed air escaping: bright noise."""
    return highpass(bandpass(noise(n, rng), colour, 0.6), 900)


def thump(seconds, low=70, crack=0.3, rng=None):
    out = ring_burst(seconds, [(low, 1.0, 0.05), (low * 2.3, 0.4, 0.025), (low * 5.1, 0.2, 0.012)])
    if rng:
        crackle = bandpass(noise(len(out), rng), 1800, 1.0)
        for i in range(len(out)):
            out[i] += crack * crackle[i] * math.exp(-i / (RATE * 0.006))
    return out


def door_open():
    rng = random.Random(31)
    n = int(RATE * 1.1)
    air = envelope(hiss(n, rng), [(0, 0), (0.006, 1.0), (0.15, 0.6), (0.7, 0.15), (1.1, 0)])
    move = envelope(lowpass(lowpass(noise(n, rng), 220), 220),
                    [(0, 0), (0.15, 0), (0.3, 1), (0.75, 1), (0.85, 0), (1.1, 0)])
    out = [0.55 * a + 1.8 * m for a, m in zip(air, move)]
    mix(out, thump(0.2, 80, 0.4, rng), int(0.83 * RATE), 0.5)
    return level(fade(out, 0.002, 0.05), 0.6)


def door_close():
    rng = random.Random(32)
    n = int(RATE * 1.0)
    air = envelope(hiss(n, rng, 3000),
                   [(0, 0), (0.008, 1.0), (0.3, 0.3), (0.5, 0.05), (0.6, 0.3), (0.95, 0)])
    move = envelope(lowpass(lowpass(noise(n, rng), 200), 200),
                    [(0, 0), (0.05, 0), (0.15, 1), (0.5, 1), (0.55, 0), (1, 0)])
    out = [0.45 * a + 1.8 * m for a, m in zip(air, move)]
    mix(out, thump(0.35, 62, 0.6, rng), int(0.52 * RATE), 1.0)
    return level(fade(out, 0.002, 0.05), 0.65)


def shutter():
    """A roller shutter running down its rails: slats clatter, then it lands."""
    rng = random.Random(33)
    seconds = 1.5
    out = [0.0] * int(RATE * seconds)
    metals = [(930, 1750, 2600), (1100, 2050, 3300), (1280, 2400, 3650)]
    t = 0.01
    while t < 1.3:
        m = rng.choice(metals)
        modes = [(f * rng.uniform(0.97, 1.03), a, rng.uniform(0.004, 0.009))
                 for f, a in zip(m, (1.0, 0.6, 0.35))]
        speed = min(1.0, t / 0.15)
        mix(out, ring_burst(0.04, modes), int(t * RATE), rng.uniform(0.5, 1.0) * speed)
        t += 1 / 24 * rng.uniform(0.7, 1.3)
    roll = envelope(lowpass(noise(len(out), rng), 160), [(0, 0), (0.15, 1), (1.3, 1), (1.34, 0), (1.5, 0)])
    for i in range(len(out)):
        out[i] += 3.0 * roll[i]
    mix(out, thump(0.16, 95, 0.8, rng), int(1.32 * RATE), 1.4)
    return level(fade(out, 0.002, 0.03), 0.6)


def crash():
    """Metal crumpling: a heavy thud, panels ringing and the crunch of folding sheet."""
    rng = random.Random(34)
    seconds = 0.6
    n = int(RATE * seconds)
    out = thump(seconds, 52, 0.0)
    panels = [(187, 0.5, 0.12), (423, 0.45, 0.1), (712, 0.4, 0.09), (1033, 0.35, 0.07), (1456, 0.3, 0.06),
              (1987, 0.25, 0.05), (2640, 0.2, 0.04), (3350, 0.15, 0.03)]
    mix(out, ring_burst(seconds, [(f, a * rng.uniform(0.7, 1.2), d) for f, a, d in panels]), 0, 0.8)
    bang = bandpass(noise(n, rng), 1200, 0.5)
    for i in range(n):
        out[i] += 1.5 * bang[i] * math.exp(-i / (RATE * 0.05))
    for _ in range(30):  # the crunch: bits of sheet folding one after another
        at = int(rng.uniform(0.005, 0.3) * RATE)
        m = int(rng.uniform(0.003, 0.012) * RATE)
        grit = bandpass(noise(m, rng), rng.uniform(600, 3500), 1.5)
        burst = [g * math.exp(-i / (m / 3)) for i, g in enumerate(grit)]
        mix(out, burst, at, rng.uniform(0.6, 1.6) * (1 - at / (0.35 * RATE)))
    return level(fade(out, 0.001, 0.08), 0.95)


# ---------------------------------------------------------------------------------------------
# The weather.


def rain():
    """Steady rain on a road: a wash of soft noise, a patter of drops in many sizes and a low
    rumble of the downpour further off. A three-second loop; the drops wrap round its end."""
    rng = random.Random(35)
    n = RATE * 3
    wash = bandpass(noise(n, rng), 2600, 0.5, loop=True)
    rumble = lowpass(lowpass(noise(n, rng), 240, loop=True), 240, loop=True)
    out = [0.8 * w + 2.2 * r for w, r in zip(wash, rumble)]
    for _ in range(900):
        at = rng.randrange(n)
        freq = rng.uniform(1500, 6000)
        drop = ring_burst(0.012, [(freq, 1.0, rng.uniform(0.0015, 0.004)),
                                  (freq * 1.6, 0.35, 0.0012)])
        mix(out, drop, at, rng.uniform(0.05, 0.3), wrap=True)
    return level(loopable(out), 0.5)


# ---------------------------------------------------------------------------------------------
# The party music of the DJ set.


def dj():
    """Two bars of dance music at 120 beats a minute, four seconds that loop: a kick on every
    beat, a clap on two and four, hats between, an eighth-note bass and a sixteenth-note
    arpeggio over A minor, F, C and G. Every note wraps round the end of the loop."""
    rng = random.Random(36)
    n = RATE * 4
    out = [0.0] * n

    def at(step):  # start sample of a sixteenth-note step (32 to the loop)
        return int(round(step * n / 32))

    def hz(semitones):  # from A2
        return 110.0 * 2 ** (semitones / 12)

    kick_n = int(RATE * 0.3)
    kick, phase = [], 0.0
    for i in range(kick_n):
        t = i / RATE
        phase += TAU * (45 + 75 * math.exp(-t / 0.03)) / RATE
        kick.append(math.sin(phase) * math.exp(-t / 0.12))
    clap = bandpass(noise(int(RATE * 0.2), rng), 1500, 0.8)
    clap = [c * math.exp(-i / (RATE * 0.04)) for i, c in enumerate(clap)]
    hat = highpass(noise(int(RATE * 0.06), rng), 7000)
    hat = [h * math.exp(-i / (RATE * 0.012)) for i, h in enumerate(hat)]

    def pluck(freq, seconds, count, tilt, decay):
        m = int(RATE * seconds)
        x = tone(m, partials(freq, count, tilt))
        return [v * math.exp(-i / (RATE * decay)) * min(1.0, i / 40) for i, v in enumerate(x)]

    chords = [[0, 3, 7], [-4, 0, 3], [3, 7, 10], [-2, 2, 5]]  # Am, F, C, G over A2
    for beat in range(8):
        mix(out, kick, at(beat * 4), 1.0, wrap=True)
        if beat % 2:
            mix(out, clap, at(beat * 4), 0.5, wrap=True)
        mix(out, hat, at(beat * 4 + 2), 0.35, wrap=True)
    for step in range(32):
        chord = chords[step // 8]
        if step % 2 == 0:
            root = chord[0] - 12 if step % 4 == 0 else chord[0]
            mix(out, pluck(hz(root), 0.24, 8, 1.0, 0.09), at(step), 0.45, wrap=True)
        arp = chord[[0, 1, 2, 1][step % 4]] + 24
        mix(out, pluck(hz(arp), 0.2, 5, 1.6, 0.05), at(step), 0.16, wrap=True)
    return level(lowpass(out, 9000, loop=True), 0.8)

if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    write('error.wav', error_beep())
    write('engine.wav', engine())
    write('engine_turbo.wav', engine_turbo())
    write('turbo_whistle.wav', turbo_whistle())
    write('starter.wav', starter())
    write('engine_stop.wav', engine_stop())
    for k, horn in enumerate(horns(), 1):
        write(f'horn{k}.wav', horn)
    write('blinker.wav', blinker())
    write('warning.wav', warning())
    write('reverse.wav', reverse())
    write('door_open.wav', door_open())
    write('door_close.wav', door_close())
    write('shutter.wav', shutter())
    write('crash.wav', crash())
    write('click.wav', click())
    write('rain.wav', rain())
    write('dj.wav', dj())
