#!/usr/bin/env python3
"""Synthesises the game's short sound clips into assets/sounds (16-bit mono WAV)."""
import math
import os
import struct
import wave

OUT = os.path.join(os.path.dirname(__file__), '..', 'assets', 'sounds')
RATE = 22050


def write(name, samples):
    with wave.open(os.path.join(OUT, name), 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', max(-32767, min(32767, int(s)))) for s in samples))


def error_beep():
    n = int(RATE * 0.35)
    return [9000 * math.sin(2 * math.pi * 440 * i / RATE) * (1 - i / n) for i in range(n)]


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    write('error.wav', error_beep())
