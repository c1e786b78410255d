#!/usr/bin/env python3
"""Synthesises every clip the game's sound manifest names, as small WAV files.

Regenerate the clips (from the repository root) with

    python3 tools/sound_synth/sound_synth.py

It reads assets/audio/sounds.json, writes assets/audio/<clip>.wav for every clip listed there
(22050 Hz, mono, 16-bit PCM) and fails, naming the clip, when a listed clip has no recipe
below. The output is the same byte for byte on every run: all noise comes from seeded
generators. `--out DIR` writes elsewhere; `--check` only reports clips whose file is missing
or differs from what the recipes make. Only the Python standard library is used.

Loops (the city bed, the music) are rendered on a ring: whatever rings past the end is added
to the start, so the last sample leads smoothly into the first and the loop point never clicks.
"""

import argparse
import json
import math
import random
import struct
import sys
from pathlib import Path

RATE = 22050
TAU = 2.0 * math.pi


# --------------------------------------------------------------------------- building blocks


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def note_hz(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def envelope(count, attack, decay_rate, release=0.004):
    """Short linear attack, exponential decay, short release so a clip never ends on a step."""
    attack_n = max(1, int(attack * RATE))
    release_n = max(1, int(release * RATE))
    env = []
    for i in range(count):
        level = min(1.0, i / attack_n) * math.exp(-decay_rate * i / RATE)
        if i >= count - release_n:
            level *= (count - i) / release_n
        env.append(level)
    return env


def tone(seconds, start_hz, end_hz=None, partials=((1, 1.0),), attack=0.004, decay=8.0):
    """A sine sweep (exponential in pitch) with harmonic partials under an envelope."""
    end_hz = end_hz or start_hz
    count = int(seconds * RATE)
    env = envelope(count, attack, decay)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / max(1, count - 1)
        hz = start_hz * (end_hz / start_hz) ** t
        phase += TAU * hz / RATE
        out.append(env[i] * sum(a * math.sin(k * phase) for k, a in partials))
    return out


def noise(seconds, seed, cutoff_start, cutoff_end=None, attack=0.002, decay=10.0):
    """White noise through a one-pole low-pass whose cutoff glides; whooshes and blasts."""
    cutoff_end = cutoff_end or cutoff_start
    rng = random.Random(seed)
    count = int(seconds * RATE)
    env = envelope(count, attack, decay)
    out = []
    low = 0.0
    for i in range(count):
        t = i / max(1, count - 1)
        cutoff = cutoff_start * (cutoff_end / cutoff_start) ** t
        k = 1.0 - math.exp(-TAU * cutoff / RATE)
        low += k * (rng.uniform(-1.0, 1.0) - low)
        out.append(env[i] * low)
    return out


def mix(*layers, at=None):
    """Sums layers (each optionally shifted by its start in seconds) into one."""
    at = at or [0.0] * len(layers)
    offsets = [int(round(s * RATE)) for s in at]
    length = max(o + len(layer) for o, layer in zip(offsets, layers))
    out = [0.0] * length
    for offset, layer in zip(offsets, layers):
        for i, value in enumerate(layer):
            out[offset + i] += value
    return out


def scaled(layer, gain):
    return [gain * v for v in layer]


def normalised(samples, peak):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def bell(seconds, hz, decay=6.0):
    # Slightly inharmonic partials read as a small bell or a coin.
    return tone(seconds, hz, partials=((1, 1.0), (2.76, 0.35), (5.4, 0.12)), attack=0.002,
                decay=decay)


def pluck(seconds, hz, decay=9.0):
    return tone(seconds, hz, partials=((1, 1.0), (2, 0.4), (3, 0.15)), attack=0.003, decay=decay)


def arpeggio(semitones, step, length, voice):
    notes = [voice(length, note_hz(s)) for s in semitones]
    return mix(*notes, at=[i * step for i in range(len(notes))])


# --------------------------------------------------------------------------- loops


def add_on_ring(ring, layer, start):
    for i, value in enumerate(layer):
        ring[(start + i) % len(ring)] += value


def city_bed():
    """Distant traffic: a low rumble that swells, a band of tyre hiss, a faint hum."""
    seconds = 3.0
    count = int(seconds * RATE)
    rng = random.Random(11)
    ring = [0.0] * count
    brown = 0.0
    band_low = band_high = 0.0
    for i in range(count):
        white = rng.uniform(-1.0, 1.0)
        brown = 0.995 * brown + 0.05 * white
        band_low += 0.25 * (white - band_low)
        band_high += 0.04 * (band_low - band_high)
        swell = 0.75 + 0.25 * math.sin(TAU * i / count)  # one whole swell per loop
        hum = 0.08 * math.sin(TAU * 55.0 * i / RATE) + 0.04 * math.sin(TAU * 110.0 * i / RATE)
        ring[i] = swell * (1.2 * brown + 0.5 * (band_low - band_high)) + hum
    # The noise filters start cold; fading their first and last moments into each other
    # joins the ring without a seam.
    fade = int(0.25 * RATE)
    head = ring[:fade]
    for i in range(fade):
        w = i / fade
        ring[i] = head[i] * math.sqrt(w) + ring[count - fade + i] * math.sqrt(1.0 - w)
    ring = ring[: count - fade]
    return normalised(ring, 0.35)


def music_bed():
    """Four bars of a bright I-vi-IV-V loop at 128 beats a minute: pad, bass, arpeggio, drums."""
    beat = 60.0 / 128.0
    bar = 4 * beat
    count = int(round(4 * bar * RATE))
    ring = [0.0] * count
    # Chords as semitones from A4: C major, A minor, F major, G major.
    chords = [(-9, -5, -2), (-12, -9, -5), (-16, -12, -9), (-14, -10, -7)]
    for index, chord in enumerate(chords):
        start = index * bar
        for s in chord:
            pad = tone(bar + 0.4, note_hz(s), partials=((1, 1.0), (2, 0.2)), attack=0.25,
                       decay=0.9)
            add_on_ring(ring, scaled(pad, 0.10), int(start * RATE))
        root = chord[0] - 24
        for b in (0, 2, 2.5):
            add_on_ring(ring, scaled(pluck(0.45, note_hz(root), decay=6.0), 0.30),
                        int((start + b * beat) * RATE))
        pattern = [chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[1] + 12]
        for eighth in range(8):
            s = pattern[eighth % 4] + (12 if eighth == 7 else 0)
            add_on_ring(ring, scaled(pluck(0.28, note_hz(s), decay=12.0), 0.09),
                        int((start + eighth * beat / 2) * RATE))
        for b in range(4):
            kick = tone(0.18, 120.0, 45.0, attack=0.002, decay=18.0)
            add_on_ring(ring, scaled(kick, 0.35), int((start + b * beat) * RATE))
            hat = noise(0.05, seed=100 * index + b, cutoff_start=7000.0, decay=60.0)
            add_on_ring(ring, scaled(hat, 0.10), int((start + (b + 0.5) * beat) * RATE))
    return normalised(ring, 0.6)


# --------------------------------------------------------------------------- effects


def click(pitch):
    return normalised(mix(tone(0.05, 1800.0 * pitch, 1200.0 * pitch, decay=70.0),
                          scaled(noise(0.012, 5, 6000.0, decay=300.0), 0.3)), 0.7)


def punch(variant):
    body = tone(0.16, 170.0 - 15 * variant, 60.0, partials=((1, 1.0), (2, 0.3)), decay=22.0)
    smack = noise(0.06, 20 + variant, 3500.0 - 500 * variant, 900.0, decay=45.0)
    return normalised(mix(body, scaled(smack, 0.8)), 0.85)


def kick(variant):
    body = tone(0.22, 120.0 - 12 * variant, 40.0, partials=((1, 1.0), (1.5, 0.25)), decay=16.0)
    swish = noise(0.12, 30 + variant, 900.0, 3200.0, attack=0.03, decay=20.0)
    return normalised(mix(scaled(swish, 0.5), body, at=[0.0, 0.05]), 0.9)


def step(variant):
    tap = noise(0.07, 40 + variant, 1400.0 + 250 * variant, 500.0, decay=55.0)
    thump = tone(0.06, 95.0 + 10 * variant, 70.0, decay=50.0)
    return normalised(mix(tap, scaled(thump, 0.6)), 0.45)


def explosion(seconds, seed, cutoff, boom_hz):
    blast = noise(seconds, seed, cutoff, 180.0, attack=0.003, decay=4.5)
    boom = tone(seconds * 0.8, boom_hz, 30.0, decay=6.0)
    crackle = noise(0.25, seed + 1, 5000.0, 1500.0, decay=18.0)
    return normalised(mix(blast, scaled(boom, 0.9), scaled(crackle, 0.3)), 0.9)


RECIPES = {
    "sfx_city": city_bed,
    "music_main": music_bed,
    "sfx_button_click": lambda: click(1.0),
    "sfx_button_click_close": lambda: normalised(
        mix(click(0.7), scaled(tone(0.08, 700.0, 420.0, decay=30.0), 0.4), at=[0.0, 0.02]), 0.7),
    "sfx_result_item": lambda: normalised(
        mix(arpeggio([3, 7, 10, 15], 0.07, 0.6, bell),
            scaled(noise(0.5, 7, 9000.0, attack=0.05, decay=6.0), 0.06)), 0.75),
    "sfx_element_up": lambda: normalised(
        arpeggio([3, 10], 0.06, 0.3, lambda s, hz: bell(s, hz, decay=10.0)), 0.7),
    "sfx_element_down": lambda: normalised(
        mix(tone(0.3, 520.0, 230.0, partials=((1, 1.0), (1.01, 0.6), (2, 0.2)), decay=7.0)),
        0.6),
    "sfx_key_up": lambda: normalised(
        arpeggio([15, 22, 27], 0.05, 0.45, lambda s, hz: bell(s, hz, decay=8.0)), 0.7),
    "sfx_jump": lambda: normalised(
        mix(noise(0.3, 3, 500.0, 4000.0, attack=0.04, decay=6.0),
            scaled(tone(0.22, 260.0, 620.0, decay=9.0), 0.35)), 0.65),
    "sfx_land": lambda: normalised(
        mix(tone(0.2, 90.0, 45.0, decay=18.0), scaled(noise(0.12, 4, 1200.0, 300.0,
                                                             decay=30.0), 0.7)), 0.75),
    "sfx_power_up": lambda: normalised(
        mix(arpeggio([-9, -5, -2, 3, 7], 0.06, 0.35, pluck),
            scaled(tone(0.6, 300.0, 1200.0, partials=((1, 1.0), (2, 0.3)), attack=0.05,
                        decay=4.0), 0.25)), 0.75),
    "sfx_explosion_01": lambda: explosion(0.9, 50, 2500.0, 70.0),
    "sfx_explosion_02": lambda: explosion(0.7, 60, 3500.0, 90.0),
    "sfx_level_win": lambda: normalised(
        mix(arpeggio([-9, -5, -2, 3], 0.12, 0.5, pluck),
            *[scaled(tone(1.1, note_hz(s), partials=((1, 1.0), (2, 0.3), (3, 0.1)),
                          attack=0.02, decay=2.5), 0.5) for s in (3, 7, 10)],
            at=[0.0, 0.48, 0.48, 0.48]), 0.8),
    "sfx_level_lose": lambda: normalised(
        mix(*[tone(0.45, note_hz(s), partials=((1, 1.0), (2, 0.25)), decay=4.0)
              for s in (-2, -4, -6)],
            tone(0.9, note_hz(-11), note_hz(-12), partials=((1, 1.0), (2, 0.25)), decay=2.5),
            at=[0.0, 0.3, 0.6, 0.9]), 0.7),
}
for _v in range(3):
    RECIPES[f"sfx_punch_{_v}"] = lambda v=_v: punch(v)
    RECIPES[f"sfx_step_{_v}"] = lambda v=_v: step(v)
for _v in range(2):
    RECIPES[f"sfx_kick_{_v}"] = lambda v=_v: kick(v)


# --------------------------------------------------------------------------- files


def wav_bytes(samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
                      for v in samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(frames), b"WAVE", b"fmt ", 16,
                         1, 1, RATE, RATE * 2, 2, 16, b"data", len(frames))
    return header + frames


def manifest_clips(manifest_path):
    manifest = json.loads(manifest_path.read_text())
    clips = []
    for sound in manifest["sounds"]:
        for clip in sound["clips"]:
            if clip not in clips:
                clips.append(clip)
    return clips


def main():
    root = Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--manifest", type=Path, default=root / "assets/audio/sounds.json")
    parser.add_argument("--out", type=Path, default=root / "assets/audio")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    clips = manifest_clips(args.manifest)
    missing = [clip for clip in clips if clip not in RECIPES]
    if missing:
        sys.exit(f"{args.manifest}: no recipe for clip(s) {', '.join(missing)}")
    stale = []
    for clip in clips:
        data = wav_bytes(RECIPES[clip]())
        target = args.out / f"{clip}.wav"
        if args.check:
            if not target.exists() or target.read_bytes() != data:
                stale.append(clip)
            continue
        args.out.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
        print(f"{target}: {len(data)} bytes, {(len(data) - 44) / 2 / RATE:.2f} s")
    if stale:
        sys.exit(f"stale or missing clip(s): {', '.join(stale)}")


if __name__ == "__main__":
    main()
