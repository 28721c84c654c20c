#!/usr/bin/env python3
"""Synthesises the program's bell, resources/sounds/BELL.wav.

A struck bell: a handful of inharmonic partials (the hum, prime, tierce, quint,
nominal and upper partials of a tuned bell, each a close pair that beats slowly),
every one dying away exponentially, the higher ones faster, started by a short
clang of filtered noise. 44.1 kHz, 16-bit, mono, 3 seconds, peak at -3 dBFS.

Only the standard library is used, and the result is the same on every run
(the strike noise has a fixed seed). The build does not run this script: the
WAV file it writes is committed. Run it again after changing the sound:

    python3 tools/bell-wav/make_bell.py [output.wav]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 44100
SECONDS = 3.0
PEAK = 10 ** (-3 / 20)          # -3 dBFS
NOMINAL = 1046.5                # C6: the note the ear hears

# (ratio to the nominal, amplitude, decay time constant in seconds, beat in Hz)
PAIR = 0.45                     # the weaker member of each pair, so the beat shimmers, never cuts out
PARTIALS = [
    (0.250, 0.30, 1.60, 0.7),   # hum
    (0.500, 0.55, 1.20, 1.1),   # prime
    (0.595, 0.45, 1.00, 0.9),   # tierce (the minor third that makes it a bell)
    (0.750, 0.25, 0.75, 1.3),   # quint
    (1.000, 1.00, 0.90, 1.7),   # nominal
    (1.255, 0.35, 0.45, 2.3),   # superquint
    (1.500, 0.22, 0.32, 2.9),   # octave nominal
    (2.010, 0.12, 0.20, 3.7),   # upper partial
]
ATTACK = 0.002                  # seconds of linear rise, so the start does not click
STRIKE_DECAY = 0.004            # time constant of the clang
STRIKE_LEVEL = 0.25
FADE = 0.35                     # seconds of cosine fade at the end


def synthesise():
    n = int(RATE * SECONDS)
    rng = random.Random(1412)
    samples = [0.0] * n
    phases = [rng.uniform(0, 2 * math.pi) for _ in PARTIALS]
    for (ratio, amp, tau, beat), phase in zip(PARTIALS, phases):
        f1 = NOMINAL * ratio - beat / 2
        f2 = NOMINAL * ratio + beat / 2
        w1 = 2 * math.pi * f1 / RATE
        w2 = 2 * math.pi * f2 / RATE
        k = math.exp(-1 / (tau * RATE))
        env = amp
        for i in range(n):
            samples[i] += env * (math.sin(w1 * i + phase) + PAIR * math.sin(w2 * i + 1.3 * phase))
            env *= k
    # The strike: white noise through a one-pole high-pass, dying in a few milliseconds.
    prev_in = prev_out = 0.0
    env = STRIKE_LEVEL
    k = math.exp(-1 / (STRIKE_DECAY * RATE))
    for i in range(int(RATE * 0.05)):
        x = rng.uniform(-1, 1)
        y = 0.85 * (prev_out + x - prev_in)
        prev_in, prev_out = x, y
        samples[i] += env * y
        env *= k
    attack = int(RATE * ATTACK)
    fade = int(RATE * FADE)
    for i in range(attack):
        samples[i] *= i / attack
    for i in range(fade):
        samples[n - fade + i] *= 0.5 * (1 + math.cos(math.pi * i / fade))
    peak = max(abs(s) for s in samples)
    return [s * PEAK / peak for s in samples]


def write(path, samples):
    frames = b"".join(struct.pack("<h", max(-32768, min(32767, round(s * 32767)))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "resources", "sounds", "BELL.wav")
    path = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else default)
    write(path, synthesise())
    print(path)


if __name__ == "__main__":
    main()
