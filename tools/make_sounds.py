#!/usr/bin/env python3
"""Writes the game's short sound clips and its looping tune as WAV files into data/sounds/.

Every clip is synthesized here from a few tones and noise bursts, so the game ships no
recorded audio. Run it again after changing a recipe; the output is deterministic.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "sounds")


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def tone(freq, seconds, shape="sine", attack=0.005, release=0.05, gain=0.6, bend=0.0):
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + bend * t / max(seconds, 1e-6))
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.5
        elif shape == "saw":
            v = 2.0 * ((phase / (2 * math.pi)) % 1.0) - 1.0
            v *= 0.6
        else:
            v = 2.0 * abs(2.0 * ((phase / (2 * math.pi)) % 1.0) - 1.0) - 1.0
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if t > seconds - release:
            env *= max(0.0, (seconds - t) / release)
        out.append(v * env * gain)
    return out


def noise(seconds, gain=0.5, decay=30.0, smooth=0.0, rng=None):
    rng = rng or random.Random(1)
    out = []
    last = 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        v = rng.uniform(-1.0, 1.0)
        last = smooth * last + (1.0 - smooth) * v
        out.append(last * gain * math.exp(-decay * t))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def at(offset, part, total):
    out = [0.0] * int(RATE * total)
    start = int(RATE * offset)
    for i, v in enumerate(part):
        if start + i < len(out):
            out[start + i] += v
    return out


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples))
    print(path)


def note(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)


def clips():
    yield "game-pickup", seq(tone(880, 0.06, "square", release=0.02), tone(1320, 0.10, "square", release=0.06))
    yield "buildingdone2", seq(*[tone(note(m), 0.11, "triangle", release=0.05) for m in (72, 76, 79)],
                               tone(note(84), 0.35, "triangle", release=0.25))
    yield "Click_Mechanical_00", mix(noise(0.04, 0.8, decay=120.0), tone(2200, 0.02, release=0.015, gain=0.3))
    knock = mix(noise(0.12, 0.7, decay=40.0, smooth=0.6, rng=random.Random(2)), tone(140, 0.12, release=0.1, gain=0.7))
    yield "hammer-on-wood", mix(at(0.0, knock, 0.55), at(0.18, knock, 0.55), at(0.36, knock, 0.55))
    yield "upgrade", seq(tone(440, 0.35, "saw", bend=1.0, release=0.1), tone(note(81), 0.15, "sine", release=0.1))
    yield "boost", mix(tone(220, 0.5, "saw", bend=2.0, release=0.2, gain=0.4),
                       noise(0.5, 0.35, decay=4.0, smooth=0.8, rng=random.Random(3)))
    yield "pop-up-sound", tone(900, 0.12, "sine", bend=-0.6, release=0.06)
    ticks = []
    t = 0.0
    gap = 0.04
    while t < 1.2:
        ticks.append(at(t, noise(0.015, 0.8, decay=200.0, rng=random.Random(int(t * 1000))), 1.3))
        t += gap
        gap *= 1.12
    yield "Spinning Wheel", mix(*ticks)
    yield "shiphorn", mix(tone(110, 1.0, "saw", attack=0.08, release=0.3, gain=0.5),
                          tone(165, 1.0, "saw", attack=0.08, release=0.3, gain=0.35))
    yield "ok", seq(tone(660, 0.08, "sine", release=0.03), tone(990, 0.14, "sine", release=0.08))
    yield "hello", mix(tone(180, 0.3, "saw", bend=0.3, attack=0.02, release=0.1, gain=0.5),
                       tone(720, 0.3, "sine", bend=0.3, attack=0.02, release=0.1, gain=0.25))
    # The tour presenter's little voiced replies: a soft vowel sound rising or falling.
    yield "women uhah", seq(mix(tone(300, 0.14, "triangle", bend=-0.1, attack=0.02, release=0.05, gain=0.4),
                                tone(900, 0.14, "sine", attack=0.02, release=0.05, gain=0.12)),
                            mix(tone(360, 0.22, "triangle", bend=0.2, attack=0.02, release=0.12, gain=0.45),
                                tone(1080, 0.22, "sine", bend=0.2, attack=0.02, release=0.12, gain=0.12)))
    yield "women uhm", mix(tone(280, 0.32, "triangle", bend=-0.12, attack=0.03, release=0.15, gain=0.45),
                           tone(560, 0.32, "sine", bend=-0.12, attack=0.03, release=0.15, gain=0.15))
    yield "women uhhuh", seq(tone(330, 0.12, "triangle", attack=0.02, release=0.05, gain=0.4),
                             silence(0.05),
                             tone(250, 0.18, "triangle", bend=0.15, attack=0.02, release=0.1, gain=0.45))


def tune():
    # Four bars at 120 beats a minute (8 s): a plucked melody over a bass line; loops seamlessly.
    beat = 0.5
    melody = [72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 71]
    bass = [48, 53, 55, 48]
    total = beat * len(melody)
    parts = []
    for i, m in enumerate(melody):
        parts.append(at(i * beat, tone(note(m), beat * 0.9, "triangle", attack=0.01, release=0.3, gain=0.35), total))
    for i, b in enumerate(bass):
        parts.append(at(i * 4 * beat, tone(note(b), 4 * beat * 0.95, "sine", attack=0.02, release=0.4, gain=0.4), total))
    return mix(*parts)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, samples in clips():
        write(name, samples)
    write("bg-tune", tune())
    return 0


if __name__ == "__main__":
    sys.exit(main())
