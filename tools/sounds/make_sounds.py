#!/usr/bin/env python3
"""Makes the game's first sound set and the banks file that maps its audio events to it.

Effects are synthesised with sox, the music loops are rendered by a small sequencer below, and
the voice lines are spoken by espeak-ng. Every file is mono 22.05 kHz OGG Vorbis under
content/audio/sounds/; content/audio/Banks.json names the events, their buses, parameters,
variants and lengths. Runs are repeatable: the same tools give the same files.

Needs python3, sox (with libsox-fmt-base for OGG) and espeak-ng. The game needs none of them.

    tools/sounds/make_sounds.py                 # everything into content/audio
    tools/sounds/make_sounds.py --only door     # only the sounds whose file name contains "door"
"""

import argparse
import array
import json
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave
from dataclasses import dataclass, field

RATE = 22050
# Vorbis quality: 1 is plenty for short mono effects and voices; the music loops get more.
QUALITY = {"music/": "3"}
DEFAULT_QUALITY = "1"
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# --------------------------------------------------------------------------------------------
# Rendering: a sound is a tree of nodes, each rendered by sox into a float WAV in a work folder.


class Work:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    def path(self):
        self.count += 1
        return os.path.join(self.folder, f"n{self.count}.wav")


def sox(*args):
    cmd = ["sox", "-R", "-V1"] + [str(a) for a in args]
    result = subprocess.run(cmd, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(cmd)}\n{result.stderr}")


FLOAT = ["-r", RATE, "-c", 1, "-b", 32, "-e", "floating-point"]


class S:
    """One sox synth: S(0.2, "sine", "800:400", fx=["fade", "q", 0.002, 0.2, 0.15])."""

    def __init__(self, dur, *gen, fx=()):
        self.dur, self.gen, self.fx = dur, gen, list(fx)

    def render(self, work):
        out = work.path()
        sox("-n", *FLOAT, out, "synth", self.dur, *self.gen, *self.fx)
        return out


class Gap:
    def __init__(self, dur):
        self.dur = dur

    def render(self, work):
        out = work.path()
        sox("-n", *FLOAT, out, "trim", 0, self.dur)
        return out


class Mix:
    """Sums its parts (each at its weight, default 1), as long as the longest."""

    def __init__(self, *parts, fx=()):
        self.parts = [p if isinstance(p, tuple) else (p, 1.0) for p in parts]
        self.fx = list(fx)

    def render(self, work):
        out = work.path()
        if len(self.parts) == 1:
            sox("-v", self.parts[0][1], self.parts[0][0].render(work), *FLOAT, out, *self.fx)
            return out
        inputs = []
        for node, weight in self.parts:
            inputs += ["-v", weight, node.render(work)]
        sox("-m", *inputs, *FLOAT, out, *self.fx)
        return out


class Seq:
    """Plays its parts one after the other."""

    def __init__(self, *parts, fx=()):
        self.parts, self.fx = parts, list(fx)

    def render(self, work):
        out = work.path()
        inputs = [p.render(work) for p in self.parts]
        if len(inputs) == 1:
            sox(inputs[0], *FLOAT, out, *self.fx)
        else:
            sox(*inputs, *FLOAT, out, *self.fx)
        return out


class Fx:
    def __init__(self, node, *fx):
        self.node, self.fx = node, list(fx)

    def render(self, work):
        out = work.path()
        sox(self.node.render(work), *FLOAT, out, *self.fx)
        return out


class Late:
    """A part that starts `delay` seconds in."""

    def __init__(self, delay, node):
        self.delay, self.node = delay, node

    def render(self, work):
        out = work.path()
        sox(self.node.render(work), *FLOAT, out, "pad", self.delay, 0)
        return out


# Who speaks: espeak-ng voice, pitch (0-99), words per minute, then sox touches.
SPEAKERS = {
    "ari": (["-v", "en-us+f4", "-p", "78", "-s", "165"], ["pitch", 150]),
    "longshot": (["-v", "en-gb-x-rp+m3", "-p", "28", "-s", "140"], ["pitch", -120, "overdrive", 3, "reverb", 15]),
}


class Speak:
    def __init__(self, who, text):
        self.who, self.text = who, text

    def render(self, work):
        spoken = work.path()
        args, touch = SPEAKERS[self.who]
        subprocess.run(["espeak-ng", *args, "-w", spoken, self.text], check=True, capture_output=True)
        out = work.path()
        # espeak leaves a long silence at the end; trim it, keep a short breath.
        sox(spoken, *FLOAT, out, *touch, "silence", 1, 0.01, "0.5%", "reverse", "silence", 1, 0.01, "0.5%",
            "reverse", "pad", 0.02, 0.08)
        return out


class Loop:
    """A loop that sounds continuous when repeated: the node is rendered twice, effects with tails
    (reverb, echo) run over both, and the second copy is kept, so its start holds the first's tail."""

    def __init__(self, node, length, *fx):
        self.node, self.length, self.fx = node, length, list(fx)

    def render(self, work):
        once = work.path()
        sox(self.node.render(work), *FLOAT, once, "pad", 0, self.length, "trim", 0, self.length)
        twice = work.path()
        sox(once, once, *FLOAT, twice, *self.fx)
        out = work.path()
        sox(twice, *FLOAT, out, "trim", self.length, self.length)
        return out


# --------------------------------------------------------------------------------------------
# A small sequencer for the music: notes on instruments, summed into a buffer that wraps around
# so the loop is seamless.

NOTE_INDEX = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hz(name):
    """'A4' = 440, 'C#5', 'Eb3'."""
    letter, rest = name[0], name[1:]
    semis = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def inst_pluck(f, n, rnd):
    # Plucked string (Karplus-Strong), bright at the start, dying away.
    period = max(2, int(RATE / f))
    buf = [rnd.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(n):
        j = i % period
        nxt = buf[(i + 1) % period]
        v = buf[j]
        buf[j] = 0.497 * (v + nxt)
        out.append(v)
    return out


def inst_tone(f, n, rnd, harmonics=(1.0, 0.35, 0.15), attack=0.004, decay=6.0):
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        out.append(env * sum(a * math.sin(2 * math.pi * f * (k + 1) * t) for k, a in enumerate(harmonics)))
    return out


def inst_bass(f, n, rnd):
    out = []
    for i in range(n):
        t = i / RATE
        phase = (f * t) % 1.0
        tri = 4 * abs(phase - 0.5) - 1
        env = min(1.0, t / 0.005) * math.exp(-4.0 * t)
        out.append(env * (0.8 * tri + 0.3 * math.sin(2 * math.pi * f * t)))
    return out


def inst_pad(f, n, rnd):
    out = []
    lp = 0.0
    dur = n / RATE
    for i in range(n):
        t = i / RATE
        s = 0.0
        for detune in (0.996, 1.0, 1.004):
            s += ((f * detune * t) % 1.0) * 2 - 1
        lp += 0.08 * (s / 3 - lp)  # soft one-pole low pass
        env = min(1.0, t / 0.25) * min(1.0, max(0.0, (dur - t) / 0.3))
        out.append(env * lp)
    return out


def inst_kick(f, n, rnd):
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = 45 + 90 * math.exp(-t * 30)
        phase += freq / RATE
        out.append(math.exp(-t * 12) * math.sin(2 * math.pi * phase))
    return out


def inst_snare(f, n, rnd):
    out = []
    for i in range(n):
        t = i / RATE
        out.append(math.exp(-t * 22) * (0.7 * rnd.uniform(-1, 1) + 0.4 * math.sin(2 * math.pi * 190 * t)))
    return out


def inst_hat(f, n, rnd):
    out, prev = [], 0.0
    for i in range(n):
        t = i / RATE
        w = rnd.uniform(-1, 1)
        out.append(math.exp(-t * 60) * (w - prev))  # differenced noise: only the hiss
        prev = w
    return out


INSTRUMENTS = {
    "pluck": inst_pluck,
    "tone": inst_tone,
    "bell": lambda f, n, rnd: inst_tone(f, n, rnd, (1.0, 0.0, 0.3, 0.0, 0.12), 0.002, 2.5),
    "bass": inst_bass,
    "pad": inst_pad,
    "kick": inst_kick,
    "snare": inst_snare,
    "hat": inst_hat,
}


class Tune:
    """notes: (beat, beats, note or None, instrument, velocity)."""

    def __init__(self, bpm, beats, notes, seed):
        self.bpm, self.beats, self.notes, self.seed = bpm, beats, notes, seed

    @property
    def length(self):
        return self.beats * 60.0 / self.bpm

    def render(self, work):
        rnd = random.Random(self.seed)
        total = int(round(self.length * RATE))
        mix = [0.0] * total
        beat = 60.0 / self.bpm
        for start, beats, note, name, vel in self.notes:
            f = hz(note) if note else 0.0
            n = int(beats * beat * RATE) + int(0.05 * RATE)
            samples = INSTRUMENTS[name](f, n, rnd)
            # A short release so held notes do not click when they stop.
            release = min(len(samples), int(0.02 * RATE))
            for k in range(release):
                samples[-1 - k] *= k / release
            at = int(start * beat * RATE)
            for k, v in enumerate(samples):
                mix[(at + k) % total] += vel * v
        peak = max(1e-9, max(abs(v) for v in mix))
        pcm = array.array("h", (int(30000 * v / peak) for v in mix))
        raw = work.path()
        with wave.open(raw, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        return raw


def pattern(bars, beats_per_bar, fn):
    notes = []
    for bar in range(bars):
        notes += fn(bar, bar * beats_per_bar)
    return notes


# --------------------------------------------------------------------------------------------
# Sound-design building blocks.


def fade(dur, attack=0.003, release=None):
    return ["fade", "q", attack, dur, dur if release is None else release]


def click(freq=2200, dur=0.03, level=1.0):
    return Mix(
        (S(dur, "sine", f"{freq}:{freq * 0.55:.0f}", fx=fade(dur, 0.001)), level),
        (S(0.012, "whitenoise", fx=["highpass", 2500] + fade(0.012, 0.0005)), 0.5 * level),
    )


def thud(freq=70, dur=0.3):
    return Mix(
        S(dur, "sine", f"{freq * 2}/{freq}", fx=fade(dur, 0.002, dur * 0.95)),
        (S(dur * 0.6, "brownnoise", fx=["lowpass", 350] + fade(dur * 0.6, 0.002)), 0.8),
    )


def knock(freq=180, dur=0.12):
    return Mix(
        S(dur, "sine", f"{freq * 1.5:.0f}/{freq}", fx=fade(dur, 0.001, dur)),
        (S(0.03, "pinknoise", fx=["bandpass", freq * 4, "1q"] + fade(0.03, 0.001)), 0.7),
    )


def noise(dur, colour="whitenoise", fx=(), attack=0.005, release=None):
    return S(dur, colour, fx=list(fx) + fade(dur, attack, release))


def whoosh(dur=0.35, centre=900):
    return noise(dur, "pinknoise", ["bandpass", centre, "0.8q", "tremolo", 4, 30], dur * 0.45, dur * 0.5)


def rustle(dur=0.4, centre=3500):
    return noise(dur, "whitenoise", ["bandpass", centre, "1q", "tremolo", 17, 85], 0.02, dur * 0.5)


def creak(dur=0.7, f0=30, f1=55, centre=1100):
    return Mix(
        S(dur, "square", f"{f0}:{f1}", fx=["bandpass", centre, "2q"] + fade(dur, 0.05, dur * 0.3)),
        (S(dur, "sawtooth", f"{centre * 0.5:.0f}:{centre * 0.6:.0f}", fx=["tremolo", f0, 90] + fade(dur, 0.05, dur * 0.3)), 0.25),
    )


def slide(dur=0.5, centre=450):
    return noise(dur, "brownnoise", ["bandpass", centre, "1.2q", "tremolo", 14, 35], 0.06, dur * 0.35)


def scrape(dur=0.6, freq=90):
    return Mix(
        S(dur, "sawtooth", f"{freq}:{freq * 1.15:.0f}", fx=["tremolo", 22, 60, "lowpass", 1200] + fade(dur, 0.03, dur * 0.3)),
        (noise(dur, "pinknoise", ["bandpass", 1800, "1q", "tremolo", 22, 60], 0.03, dur * 0.3), 0.7),
    )


def rumble(dur=1.0, cutoff=160):
    return noise(dur, "brownnoise", ["lowpass", cutoff, "tremolo", 6, 40], 0.1, dur * 0.4)


def hiss(dur=0.6, cutoff=3500):
    return noise(dur, "whitenoise", ["highpass", cutoff], 0.05, dur * 0.5)


def water(dur=1.2, centre=1400):
    return Mix(
        noise(dur, "pinknoise", ["bandpass", centre, "0.6q", "tremolo", 19, 55], 0.08, 0.3),
        (bubbles(int(dur * 8), random.Random(f"water{dur}{centre}")), 0.6),
    )


def bubbles(n, rnd, low=250, high=900):
    parts = []
    for _ in range(n):
        f = rnd.uniform(low, high)
        d = rnd.uniform(0.03, 0.07)
        parts += [S(d, "sine", f"{f:.0f}:{f * 2.2:.0f}", fx=fade(d, 0.003)), Gap(rnd.uniform(0.02, 0.12))]
    return Seq(*parts)


def squeak(f0=900, f1=1400, dur=0.25):
    return S(dur, "sine", f"{f0}:{f1}", fx=["tremolo", 30, 40, "overdrive", 5] + fade(dur, 0.02, dur * 0.5))


def bell(freq, dur=0.5):
    return S(dur, "sine", freq, fx=fade(dur, 0.002, dur))


def ping(freq, dur=0.5, level=1.0):
    """A bell partial for Mix: (node, level)."""
    return (bell(freq, dur), level)


def clink(base=2400, dur=0.35):
    return Mix(ping(base, dur), ping(base * 2.76, dur * 0.6, 0.5), ping(base * 5.4, dur * 0.3, 0.25),
               (S(0.01, "whitenoise", fx=["highpass", 4000] + fade(0.01, 0.0005)), 0.4))


def clang(base=420, dur=0.8):
    return Mix(ping(base, dur), ping(base * 2.76, dur * 0.7, 0.6), ping(base * 5.4, dur * 0.5, 0.4),
               ping(base * 8.93, dur * 0.3, 0.25),
               (S(0.02, "whitenoise", fx=["bandpass", 3000, "1q"] + fade(0.02, 0.0005)), 0.6))


def rattle(n, rnd, freq=1500, gap=(0.03, 0.09)):
    parts = []
    for _ in range(n):
        parts += [click(rnd.uniform(freq * 0.7, freq * 1.3), rnd.uniform(0.015, 0.04)), Gap(rnd.uniform(*gap))]
    return Seq(*parts)


def beep(freq, dur=0.1, wave_="square"):
    return S(dur, wave_, freq, fx=["lowpass", 3500] + fade(dur, 0.004, dur * 0.3))


def beeps(freqs, dur=0.1, gap=0.05, wave_="square"):
    parts = []
    for f in freqs:
        parts += [beep(f, dur, wave_), Gap(gap)]
    return Seq(*parts[:-1])


def chime(notes, step=0.09, ring=0.6, fx=("reverb", 40)):
    parts = [Late(i * step, S(ring, "pluck", n, fx=fade(ring, 0.002, ring))) for i, n in enumerate(notes)]
    return Mix(*parts, fx=list(fx))


def sparkle(n, rnd, low=2000, high=5000, step=0.05):
    parts = []
    for i in range(n):
        f = rnd.uniform(low, high)
        parts.append(Late(i * step * rnd.uniform(0.7, 1.3), S(0.25, "sine", f, fx=fade(0.25, 0.002, 0.25))))
    return Mix(*parts, fx=["reverb", 50])


def sweep(f0, f1, dur, wave_="sine", fx=()):
    return S(dur, wave_, f"{f0}:{f1}", fx=list(fx) + fade(dur, 0.01, dur * 0.3))


def zap(dur=0.35, f0=1400, f1=90):
    return S(dur, "sawtooth", f"{f0}/{f1}", fx=["tremolo", 45, 70, "overdrive", 8, "lowpass", 4000] + fade(dur, 0.002, dur * 0.6))


def engine_(dur, f0, f1, chug=28, steady=False):
    shape = [] if steady else fade(dur, 0.05, dur * 0.3)
    return Mix(
        S(dur, "sawtooth", f"{f0}:{f1}", fx=["tremolo", chug, 80, "lowpass", 700, "overdrive", 10] + shape),
        (S(dur, "brownnoise", fx=["lowpass", 300, "tremolo", chug, 60] + shape), 0.6),
    )


def gulp():
    return Seq(S(0.07, "sine", "220:520", fx=["lowpass", 1200] + fade(0.07, 0.005)), Gap(0.06),
               S(0.08, "sine", "200:480", fx=["lowpass", 1200] + fade(0.08, 0.005)))


def pop(freq=500):
    return Mix(S(0.05, "sine", f"{freq}:{freq * 2.5:.0f}", fx=fade(0.05, 0.001)),
               (S(0.015, "whitenoise", fx=["lowpass", 3000] + fade(0.015, 0.0005)), 0.5))


def magic(rnd, up=True, dur=0.8):
    f0, f1 = (500, 2200) if up else (2200, 500)
    return Mix(S(dur, "sine", f"{f0}/{f1}", fx=["flanger", "tremolo", 9, 40] + fade(dur, 0.02, dur * 0.5)),
               (sparkle(10, rnd, step=dur / 12), 0.6), fx=["reverb", 50])


def footstep(kind):
    """One step on a surface; the surfaces differ by what the impact excites."""
    if kind == "concrete":
        return Mix(knock(120, 0.08), (noise(0.06, "whitenoise", ["bandpass", 2500, "1.5q"], 0.001), 0.5))
    if kind == "outdoor":  # gravel path: a crunch of small grains
        return Mix(noise(0.16, "whitenoise", ["bandpass", 3000, "0.8q", "tremolo", 70, 90], 0.005, 0.12),
                   (thud(60, 0.1), 0.5))
    if kind == "indoor":  # wooden floor
        return Mix(knock(160, 0.11), (thud(90, 0.15), 0.6))
    if kind == "stairs":  # hollow wooden step
        return Mix(knock(220, 0.14), (thud(110, 0.18), 0.8), fx=["echo", 0.8, 0.6, 18, 0.3])
    if kind == "grass":
        return noise(0.2, "pinknoise", ["bandpass", 2500, "0.7q", "tremolo", 35, 70], 0.02, 0.15)
    if kind == "basement":  # concrete in a hard, empty room
        return Mix(knock(110, 0.09), (noise(0.05, "whitenoise", ["bandpass", 2000, "1q"], 0.001), 0.5),
                   fx=["reverb", 60, 50, 80])
    if kind == "heavy":  # the scientist
        return Mix(thud(55, 0.22), (knock(130, 0.1), 0.7))
    raise ValueError(kind)


def music_menu():
    # C major, bouncy pizzicato tune over an oom-pah bass.
    chords = [("C3", "G3"), ("A2", "E3"), ("F2", "C3"), ("G2", "D3")]
    tune = [["E5", "G5", "C6", "G5"], ["A5", "E5", "C5", "E5"], ["F5", "A5", "C6", "A5"], ["G5", "B5", "D6", "B5"],
            ["E5", "G5", "C6", "E6"], ["C6", "A5", "E5", "A5"], ["A5", "F5", "C5", "F5"], ["D5", "G5", "B5", "G5"]]

    def bar(i, at):
        root, fifth = chords[i % 4]
        n = [(at, 1, root, "bass", 0.9), (at + 1, 1, fifth, "bass", 0.6), (at + 2, 1, root, "bass", 0.8),
             (at + 3, 1, fifth, "bass", 0.6)]
        n += [(at + k, 0.5, note, "pluck", 0.55) for k, note in enumerate(tune[i])]
        n += [(at + k + 0.5, 0.25, None, "hat", 0.25) for k in range(4)]
        if i % 2 == 1:
            n += [(at + 3.5, 0.5, tune[i][0], "bell", 0.25)]
        return n

    return Loop(Tune(112, 32, pattern(8, 4, bar), "menu"), 32 * 60 / 112, "reverb", 30)


def music_sneak():
    # A minor, tiptoeing staccato bass and a sparse plucked motif.
    walk = [["A2", "C3", "E3", "C3"], ["F2", "A2", "C3", "A2"], ["D2", "F2", "A2", "F2"], ["E2", "G#2", "B2", "E3"]]
    motif = [[(0, "A4"), (1.5, "C5"), (2, "B4")], [(0.5, "A4"), (2, "E4")], [(0, "F4"), (1, "A4"), (1.5, "D5")],
             [(0, "E5"), (2, "G#4"), (3, "B4")]]

    def bar(i, at):
        n = [(at + k, 0.35, note, "bass", 0.8) for k, note in enumerate(walk[i % 4])]
        n += [(at + b, 0.4, note, "pluck", 0.5) for b, note in motif[i % 4]]
        if i >= 4:
            n += [(at + 3.5, 0.3, "E5" if i % 2 else "A5", "bell", 0.2)]
        n += [(at + k + 0.5, 0.2, None, "hat", 0.15) for k in range(4)]
        return n

    return Loop(Tune(96, 32, pattern(8, 4, bar), "sneak"), 32 * 60 / 96, "reverb", 25)


def music_chase():
    # A minor at a run: driving eighths, kick and snare, a stabbing line.
    roots = ["A2", "A2", "F2", "G2", "A2", "A2", "F2", "E2"]
    line = [["A4", "C5", "E5", "C5"], ["A4", "E5", "D5", "C5"], ["F4", "A4", "C5", "A4"], ["G4", "B4", "D5", "B4"]]

    def bar(i, at):
        r = roots[i]
        n = [(at + k * 0.5, 0.4, r if k % 2 == 0 else r[0] + str(int(r[-1]) + 1), "bass", 0.8) for k in range(8)]
        n += [(at + k, 0.5, None, "kick", 0.9) for k in range(4)]
        n += [(at + 1, 0.5, None, "snare", 0.6), (at + 3, 0.5, None, "snare", 0.6)]
        n += [(at + k * 0.5 + 0.25, 0.2, None, "hat", 0.2) for k in range(8)]
        n += [(at + k, 0.3, note, "pluck", 0.5) for k, note in enumerate(line[i % 4])]
        return n

    return Loop(Tune(150, 32, pattern(8, 4, bar), "chase"), 32 * 60 / 150, "reverb", 15)


def music_fail():
    chords = [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["D3", "F3", "A3"], ["E3", "G#3", "B3"]]

    def bar(i, at):
        n = [(at, 3.9, note, "pad", 0.35) for note in chords[i]]
        n += [(at, 2, chords[i][0][0] + "2", "bass", 0.6)]
        n += [(at + 2, 1, chords[i][2][:-1] + "5", "bell", 0.25)]
        return n

    return Loop(Tune(70, 16, pattern(4, 4, bar), "fail"), 16 * 60 / 70, "reverb", 60)


def music_basement():
    def bar(i, at):
        n = [(at, 4, "D2", "pad", 0.5), (at, 4, "A2", "pad", 0.3)]
        n += [(at + 1.5, 0.5, ["F5", "E5", "A5", "C#5"][i], "bell", 0.3), (at + 3, 0.5, "D3", "bass", 0.5)]
        return n

    return Loop(Tune(80, 16, pattern(4, 4, bar), "basement"), 16 * 60 / 80, "reverb", 70)


def music_chase_layer():
    # Tension on top of the chase music: a repeated high note and an off-beat pulse.
    def bar(i, at):
        n = [(at + k * 0.25, 0.2, "E5" if i == 0 else "F5", "tone", 0.25) for k in range(16)]
        n += [(at + k + 0.5, 0.4, "A1", "kick", 0.5) for k in range(4)]
        return n

    return Loop(Tune(150, 8, pattern(2, 4, bar), "chaselayer"), 8 * 60 / 150, "reverb", 10)


# --------------------------------------------------------------------------------------------
# The audio project: events, their buses and parameters, and the sound behind each.


@dataclass
class Sound:
    file: str  # under sounds/, without extension
    node: object
    value: float = None


@dataclass
class Event:
    path: str
    bus: str
    sounds: list
    volume: float = 1.0
    loop: bool = False
    parameters: dict = field(default_factory=dict)


def one(path, bus, file, node, volume=1.0):
    return Event(path, bus, [Sound(file, node)], volume)


def variants(param, lo, hi, default=None):
    p = {"min": lo, "max": hi, "selects": "variant"}
    if default is not None:
        p["default"] = default
    return {param: p}


SFX, BGM, VO = "bus:/SFX", "bus:/BGM", "bus:/VO"

ARI_TUTORIAL = [
    "Use the joystick to move around.",
    "Now, get into the basement.",
    "My energy is low. I need an energy bottle!",
    "Great job! Now move forward.",
    "There's the lift. Let's call it.",
    "Ding! The lift is here.",
    "Move forward, and turn right.",
    "Get in the lift, and press the blue button.",
]

ARI_LEVEL_LINES = [
    (1, "Let's do this!"), (1.1, "Such a big house!"), (1.2, "I have to get my ball back."),
    (1.3, "Let's replace it with a firecracker."),
    (2, "Aww, a cute little bunny!"), (2.1, "How can he be so cruel?"), (2.2, "I won't let him harm this bunny."),
    (2.3, "Let's mix these chemicals."), (2.4, "A taste of his own medicine!"),
    (3, "Where does he keep his tools?"), (3.1, "Let's mess up this machine."), (3.2, "Let's detach these wires."),
    (4, "How can he be so cruel?"), (4.1, "Let's mix these chemicals."),
    (5, "Let's give him a surprise!"), (5.1, "Let's see how he deals with a spider."), (5.2, "I need some tape."),
    (5.3, "Time to teach him a lesson."),
    (6, "Ready for a black bath?"), (6.1, "Wait and watch his face!"),
    (7, "Let's destroy these screens."), (7.1, "I hope this works."),
    (8, "Wow, a robot!"), (8.1, "That must be an evil robot."), (8.2, "How does this thing work?"),
    (9, "Wow, it's hot in here!"), (9.1, "He will never forget this chair."),
    (10, "Let's put oil on the stairs."), (10.1, "Time to teach him a lesson."),
    (11, "Where is his lab coat?"), (11.1, "This itching powder must work."), (11.2, "Ready for some itchy itch?"),
    (12, "Where does he keep his tools?"), (12.1, "These pipes are rusty."), (12.2, "That was a lot of work."),
    (13, "I won't let you spread your stink!"),
]

SCIENTIST_REACTIONS = [
    (1, "Hmm. Interesting."), (2, "Hey! Who's there?"), (4, "What is this sticky stuff?"),
    (6, "I need a little nap."), (8, "Whoa! Aaah!"), (9, "Argh! Those pesky kids!"),
]


def level_line_file(value):
    whole = int(value)
    tenth = int(round((value - whole) * 10))
    return f"vo/level{whole}" + (f"_{tenth}" if tenth else "")


def project():
    r = random.Random  # seeded per sound by name, so changing one sound leaves the others as they are
    ev = []

    # Emitters of the cue dispatcher and the scene objects.
    ev.append(Event("event:/Ambience/Outdoor", SFX, [
        Sound("ambience/outdoor", Loop(Mix(S(12, "pinknoise", fx=["lowpass", 900, "tremolo", 0.25, 60]),
                                           (sparkle(9, r("birds"), 2500, 4200, 1.3), 0.35)), 12), 1),
        Sound("ambience/indoor", Loop(Mix(S(10, "brownnoise", fx=["lowpass", 250]),
                                          (S(10, "sine", 60, fx=["tremolo", 0.3, 20]), 0.15)), 10), 2),
        Sound("ambience/basement_drips", Loop(Mix(S(12, "brownnoise", fx=["lowpass", 120]),
                                                  (bubbles(10, r("drips"), 700, 1400), 0.5), fx=["reverb", 80]), 12), 4),
    ], 0.5, True, variants("Ambience", 1, 4, 1)))
    ev.append(Event("event:/Gameplay/Player_Footsteps", SFX, [
        Sound(f"footsteps/{kind}", footstep(kind), value)
        for value, kind in [(1, "concrete"), (2, "outdoor"), (3, "indoor"), (4, "stairs"), (5, "grass"), (6, "basement")]
    ], 0.55, False, variants("Surface_Material", 1, 6, 1)))
    ev.append(Event("event:/Music/Gameplay", BGM, [
        Sound("music/gameplay_sneak", music_sneak(), 0), Sound("music/gameplay_chase", music_chase(), 1),
        Sound("music/gameplay_failed", music_fail(), 2), Sound("music/gameplay_basement", music_basement(), 4),
    ], 0.6, True, variants("State", 0, 4, 0)))
    ev.append(Event("event:/Music/MainMenu", BGM, [Sound("music/main_menu", music_menu())], 0.6, True))
    ev.append(Event("event:/Music/Chase_Stinger", BGM, [Sound("music/chase_stinger", music_chase_layer())], 0.45, True))
    ev.append(Event("event:/Gameplay/Item_Grab", SFX, [
        Sound("grab/generic", Mix(whoosh(0.18, 1200), (knock(300, 0.06), 0.5)), 1),
        Sound("grab/metal", Mix(clang(900, 0.35), (whoosh(0.15), 0.4)), 2),
        Sound("grab/liquid", Mix(water(0.5, 900), (clink(1800, 0.2), 0.3)), 3),
        Sound("grab/glass", clink(2600, 0.4), 4),
        Sound("grab/plastic", Mix(click(1300, 0.04), (knock(500, 0.05), 0.6)), 5),
        Sound("grab/wood", Mix(knock(260, 0.1), (whoosh(0.15), 0.4)), 6),
    ], 0.8, False, variants("Material", 1, 6, 1)))
    ev.append(Event("event:/Snapshots/Pause", SFX, [], loop=True))
    ev.append(Event("event:/Snapshots/Fail", SFX, [], loop=True))
    ev.append(Event("event:/UI/Difficulty_Mode", SFX, [
        Sound("ui/difficulty_easy", beeps([523], 0.12, wave_="triangle"), 0),
        Sound("ui/difficulty_medium", beeps([523, 659], 0.1, 0.03, "triangle"), 1),
        Sound("ui/difficulty_hard", beeps([523, 659, 784], 0.09, 0.03, "triangle"), 2),
    ], 0.7, False, variants("Setting", 0, 2, 0)))
    ev.append(Event("event:/UI/Energy_Warning", SFX, [
        Sound("ui/energy_warning", Loop(Seq(beeps([880, 880], 0.09, 0.08), Gap(0.58)), 0.84))], 0.5, True))
    ev.append(Event("event:/UI/Energy_Warning_Dim", SFX, [
        Sound("ui/energy_warning_dim", Loop(Seq(thud(45, 0.2), Gap(0.08), thud(40, 0.2), Gap(0.52)), 1.0))],
        0.7, True))
    ev.append(Event("event:/Ambience/Basement", SFX, [
        Sound("ambience/basement_hum", Loop(Mix(S(8, "sine", 50, fx=["tremolo", 0.5, 30]), (S(8, "sine", 100), 0.4),
                                                (S(8, "brownnoise", fx=["lowpass", 200]), 0.6)), 8))], 0.45, True))
    ev.append(Event("event:/Gameplay/Threat_Alert", SFX, [
        Sound("gameplay/threat_alert", Loop(Seq(Mix(thud(60, 0.18), (S(0.18, "sine", 220, fx=fade(0.18)), 0.4)),
                                                Gap(0.12), thud(55, 0.18), Gap(0.42)), 0.9))],
        0.8, True, {"Longshot_Distance": {"min": 5, "max": 10, "default": 10, "selects": "pitch", "pitch": [1.3, 0.9]}}))
    ev.append(Event("event:/UI/Graphics_Settings", SFX, [
        Sound("ui/graphics_low", sweep(400, 600, 0.15, "triangle"), 1),
        Sound("ui/graphics_medium", sweep(500, 800, 0.15, "triangle"), 2),
        Sound("ui/graphics_high", sweep(600, 1100, 0.15, "triangle"), 3),
    ], 0.7, False, variants("Setting", 1, 3, 1)))
    ev.append(Event("event:/VO_Dialgues/Tutorial", VO, [
        Sound(f"vo/tutorial{i + 1}", Speak("ari", text), i + 1) for i, text in enumerate(ARI_TUTORIAL)
    ], 1.0, False, variants("Levels", 1, len(ARI_TUTORIAL), 1)))
    ev.append(Event("event:/Gameplay/Item_Detection", SFX, [
        Sound("impact/metal", clang(380, 0.9), 1), Sound("impact/glass", Mix(clink(3000, 0.5), (clink(4100, 0.3), 0.5)), 2),
        Sound("impact/plastic", rattle(3, r("plastic"), 900, (0.03, 0.07)), 3),
    ], 0.8, False, variants("Material", 1, 3, 1)))
    ev.append(Event("event:/VO_Dialgues/Levelwise", VO, [
        Sound(level_line_file(v), Speak("ari", text), v) for v, text in ARI_LEVEL_LINES
    ], 1.0, False, variants("Levels", 1, 13, 1)))
    ev.append(Event("event:/VO_Dialgues/Enemy_Reactions", VO, [
        Sound(f"vo/longshot_reaction{v}", Speak("longshot", text), v) for v, text in SCIENTIST_REACTIONS
    ], 1.0, False, variants("Levels", 1, 9, 1)))
    ev.append(Event("event:/Gameplay/Buff_Potion_Speed", SFX, [
        Sound("gameplay/speed_loop", Loop(Mix(S(2, "pinknoise", fx=["bandpass", 1500, "1q", "tremolo", 8, 70]),
                                              (S(2, "sine", 880, fx=["tremolo", 8, 90]), 0.2)), 2))], 0.4, True))
    ev.append(Event("event:/Gameplay/Dr_Running", SFX, [
        Sound("gameplay/dr_running", Loop(Seq(footstep("heavy"), Gap(0.1), footstep("heavy"), Gap(0.1)), 0.64))],
        0.8, True))
    ev.append(Event("event:/VO_Dialgues/Longshot_Sleeping", SFX, [
        Sound("vo/longshot_snore", Loop(Seq(noise(1.4, "brownnoise", ["lowpass", 400, "tremolo", 28, 70], 0.5, 0.6),
                                            noise(1.1, "pinknoise", ["bandpass", 900, "1q"], 0.3, 0.6), Gap(0.6)), 3.1))],
        0.7, True))
    ev.append(Event("event:/Gameplay/Level_Specific_Interactions/Noise_Machine", SFX, [
        Sound("interactions/noise_machine", Loop(Mix(engine_(2, 70, 70, 16, steady=True), (rattle(12, r("noise machine"), 700), 0.5)), 2))],
        0.6, True))

    # One-shots, by the path the game plays them with.
    UI = "ui/"
    G = "gameplay/"
    LS = "interactions/"
    EI = "environment/"
    shots = [
        ("event:/UI/Select_button", UI + "select_button", click(1800, 0.05), 0.7),
        ("event:/UI/Play_button", UI + "play_button", beeps([660, 990], 0.08, 0.02, "triangle"), 0.7),
        ("event:/UI/Back_button", UI + "back_button", beeps([740, 494], 0.07, 0.02, "triangle"), 0.7),
        ("event:/UI/Level_Passed", UI + "level_passed", chime(["C5", "E5", "G5", "C6", "E6"], 0.11, 0.9), 0.8),
        ("event:/UI/Level_Failed", UI + "level_failed",
         Seq(beep(392, 0.25, "triangle"), beep(311, 0.25, "triangle"), beep(262, 0.6, "triangle"), fx=["reverb", 40]), 0.8),
        ("event:/UI/Settings_Tab", UI + "settings_tab", click(1500, 0.04), 0.6),
        ("event:/UI/SpinWheel_Tab", UI + "spinwheel_tab", click(1650, 0.04), 0.6),
        ("event:/UI/Store_Tab", UI + "store_tab", click(1350, 0.04), 0.6),
        ("event:/UI/SpinWheel_Activated", UI + "spinwheel_activated",
         Seq(*[x for k in range(22) for x in (click(2500, 0.02), Gap(0.03 + 0.006 * k))]), 0.6),
        ("event:/UI/Doubble_Reward", UI + "double_reward", Mix(chime(["G5", "C6", "E6", "G6"], 0.07, 0.8),
                                                                  (sparkle(8, r("double")), 0.5)), 0.8),
        ("event:/UI/Like_Follow_Button", UI + "like_follow", pop(600), 0.7),
        ("event:/UI/Pause_Menu", UI + "pause_menu", beeps([587, 440], 0.06, 0.02, "sine"), 0.7),
        ("event:/UI/Hint_Used", UI + "hint_used", magic(r("hint"), True, 0.7), 0.7),
        ("event:/UI/Energy_Refill", UI + "energy_refill", Mix(sweep(300, 1200, 0.6, "triangle"), (sparkle(6, r("refill")), 0.5)), 0.7),
        ("event:/UI/Coins_Used", UI + "coins_used", Seq(clink(3200, 0.2), Gap(0.04), clink(3800, 0.3)), 0.7),
        ("event:/UI/Tools_Bought", UI + "tools_bought", Mix(Seq(click(2000, 0.04), Gap(0.05), clink(2600, 0.5)),
                                                             (chime(["C6", "G6"], 0.1, 0.5), 0.6)), 0.7),
        ("event:/UI/Text_Counter", UI + "text_counter", click(3000, 0.02, 0.6), 0.4),
        ("event:/UI/Camera_Move", UI + "camera_move", whoosh(0.6, 700), 0.6),
        ("event:/UI/Camera_Move_Out", UI + "camera_move_out", Fx(whoosh(0.6, 700), "reverse"), 0.6),
        ("event:/UI/Treasure_Box_Open", UI + "treasure_box_open",
         Mix(creak(0.4, 40, 60, 900), (Late(0.3, chime(["C5", "E5", "G5", "B5", "D6"], 0.06, 0.8)), 0.8)), 0.8),
        ("event:/UI/Error", UI + "error", Seq(beep(180, 0.14), Gap(0.05), beep(180, 0.2)), 0.6),

        ("event:/Gameplay/Door_Bell", G + "door_bell", Mix(ping(659, 1.0), (Late(0.6, bell(523, 1.4)), 1.0), fx=["reverb", 40]), 0.8),
        ("event:/Gameplay/Door_Small", G + "door_small", Seq(click(900, 0.04), creak(0.6, 30, 50, 1200)), 0.8),
        ("event:/Gameplay/Door_Closed", G + "door_closed", Mix(thud(70, 0.35), (knock(200, 0.08), 0.8)), 0.8),
        ("event:/Gameplay/Door_Big", G + "door_big", Seq(creak(1.1, 22, 40, 700), thud(55, 0.5)), 0.8),
        ("event:/Gameplay/Door_Locked", G + "door_locked", rattle(5, r("locked"), 700, (0.02, 0.05)), 0.8),
        ("event:/Gameplay/Door_Unlocked", G + "door_unlocked", Seq(click(1400, 0.03), Gap(0.06), knock(500, 0.08)), 0.8),
        ("event:/Gameplay/Task_complete", G + "task_complete", chime(["G5", "C6", "E6"], 0.09, 0.7), 0.8),
        ("event:/Gameplay/Quest_Objective", G + "quest_objective", chime(["E5", "A5"], 0.12, 0.8), 0.8),
        ("event:/Gameplay/Player_Crouch", G + "player_crouch", rustle(0.3, 2500), 0.6),
        ("event:/Gameplay/Player_Jump", G + "player_jump", Seq(whoosh(0.2, 1300), Gap(0.15), footstep("indoor")), 0.6),
        ("event:/Gameplay/Player_Throw", G + "player_throw", whoosh(0.3, 1100), 0.7),
        ("event:/Gameplay/HologramOn", G + "hologram_on", Fx(sweep(200, 1600, 0.6, "sawtooth", ["lowpass", 2500]), "phaser", 0.8, 0.74, 3, 0.4, 0.5, "-t"), 0.6),
        ("event:/Gameplay/HologramOff", G + "hologram_off", Fx(sweep(1600, 150, 0.5, "sawtooth", ["lowpass", 2500]), "phaser", 0.8, 0.74, 3, 0.4, 0.5, "-t"), 0.6),
        ("event:/Gameplay/Keyboard_Typing", G + "keyboard_typing", rattle(10, r("typing"), 2500, (0.05, 0.14)), 0.6),
        ("event:/Gameplay/Keys_Pickup", G + "keys_pickup", Mix(*[Late(k * 0.05, clink(2800 + 450 * k, 0.3)) for k in range(4)]), 0.7),
        ("event:/Gameplay/Player_Window_Open", G + "window_open", Seq(click(1000, 0.03), slide(0.6, 600)), 0.7),
        ("event:/Gameplay/Player_Window_Close", G + "window_close", Seq(slide(0.5, 600), knock(300, 0.1)), 0.7),
        ("event:/Gameplay/OldSchool_Tv_On", G + "tv_on", Seq(click(800, 0.03), Mix(hiss(0.5, 1500), (S(0.5, "sine", 60, fx=fade(0.5)), 0.4))), 0.6),
        ("event:/Gameplay/OldSchool_Tv_Off", G + "tv_off", Seq(click(800, 0.03), zap(0.3, 2500, 200)), 0.6),
        ("event:/Gameplay/Lamps", G + "lamp_switch", Seq(click(1200, 0.03), Gap(0.02), click(900, 0.03)), 0.7),
        ("event:/Gameplay/Kitchen_Sink", G + "kitchen_sink", Seq(squeak(700, 900, 0.15), water(1.5, 1600)), 0.6),
        ("event:/Gameplay/Fridge_Door_Open", G + "fridge_open", Seq(pop(300), Mix(S(0.8, "sine", 120, fx=fade(0.8, 0.1)), (hiss(0.8, 5000), 0.3))), 0.7),
        ("event:/Gameplay/Fridge_Door_Close", G + "fridge_close", Mix(thud(80, 0.3), (knock(250, 0.06), 0.5)), 0.7),
        ("event:/Gameplay/Coffe_Sfx", G + "coffee_machine", Seq(engine_(0.8, 110, 120, 40), Mix(hiss(0.8, 2500), (bubbles(6, r("coffee"), 200, 600), 0.8))), 0.6),
        ("event:/Gameplay/Wall_Fan_On", G + "fan_on", Mix(engine_(1.2, 40, 90, 20), (noise(1.2, "pinknoise", ["lowpass", 1200], 0.6), 0.5)), 0.6),
        ("event:/Gameplay/Wall_Fan_Off", G + "fan_off", Mix(engine_(1.2, 90, 30, 20), (noise(1.2, "pinknoise", ["lowpass", 1200], 0.01, 1.1), 0.5)), 0.6),
        ("event:/Gameplay/Closet_Open", G + "closet_open", Seq(click(700, 0.03), creak(0.5, 35, 55, 1000)), 0.7),
        ("event:/Gameplay/Closet_Close", G + "closet_close", Seq(creak(0.3, 50, 35, 1000), knock(180, 0.12)), 0.7),
        ("event:/Gameplay/Button_Elevator", G + "button_elevator", Seq(click(1600, 0.03), Gap(0.1), bell(880, 0.9)), 0.7),
        ("event:/Gameplay/Elevator_Fall", G + "elevator_fall", Seq(Mix(rumble(1.2, 200), (sweep(400, 80, 1.2, "sawtooth", ["lowpass", 800]), 0.4)),
                                                                    thud(45, 0.6), fx=["reverb", 30]), 0.8),
        ("event:/Gameplay/Dr_Footsteps", G + "dr_footstep", footstep("heavy"), 0.7),
        # The dog's woof: a falling growl-toned sweep with a breathy burst on top.
        ("event:/Gameplay/Dog_Bark", G + "dog_bark", Mix(sweep(520, 280, 0.16, "sawtooth", ["lowpass", 1800]),
                                                        (noise(0.14, "pinknoise", ["bandpass", 900, "1q"], 0.005, 0.08), 0.7)), 0.8),
        ("event:/Gameplay/Energy_Consumed", G + "energy_consumed", Seq(pop(350), gulp(), Gap(0.05), sweep(400, 900, 0.3, "triangle")), 0.7),
        ("event:/Gameplay/Buff_Potion_Sleep", G + "potion_sleep", magic(r("sleep"), False, 0.9), 0.7),
        ("event:/Gameplay/Buff_Potion_SpeedSteps", G + "potion_speed_steps",
         Seq(*[x for k in range(6) for x in (footstep("indoor"), Gap(0.08))]), 0.6),
        ("event:/Gameplay/ComputerLab_Unlocked", G + "computer_lab_unlocked", beeps([784, 988, 1319], 0.08, 0.03, "sine"), 0.7),

        ("event:/Gameplay/Level_Specific_Interactions/Gloves_On", LS + "gloves_on", Mix(squeak(500, 800, 0.3), (rustle(0.3, 2000), 0.6)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Gloves_Off", LS + "gloves_off", Seq(Mix(squeak(800, 500, 0.25), (rustle(0.25, 2000), 0.6)), pop(350)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/GiftBox_Open", LS + "giftbox_open", Seq(rustle(0.3, 3000), pop(450)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/GiftBox_Close", LS + "giftbox_close", Seq(rustle(0.2, 3000), knock(350, 0.08)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Liquid_Pour", LS + "liquid_pour", water(1.4, 1100), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Liquid_bubbling", LS + "liquid_bubbling", bubbles(14, r("bubbling"), 200, 700), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Cutting_Cables", LS + "cutting_cables",
         Seq(click(3500, 0.03), Gap(0.05), Mix(click(3000, 0.04), (zap(0.2, 3000, 500), 0.4))), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Door_Open", LS + "card_door_open", Seq(beep(1200, 0.08, "sine"), hiss(0.3, 3000), slide(0.6, 500)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Chip_Door_Scan", LS + "chip_door_scan",
         Seq(sweep(800, 2000, 0.5, "sine", ["tremolo", 30, 60]), beeps([1500, 1500], 0.06, 0.05, "sine")), 0.6),
        ("event:/Gameplay/Level_Specific_Interactions/Hammer_Impact_Screens", LS + "hammer_impact_screens",
         Mix(thud(90, 0.3), (clink(3200, 0.5), 0.6), (noise(0.4, "whitenoise", ["highpass", 3000], 0.001), 0.5)), 0.8),
        ("event:/Gameplay/Level_Specific_Interactions/Electric_Screw", LS + "electric_screw", engine_(0.9, 250, 320, 60), 0.6),
        ("event:/Gameplay/Level_Specific_Interactions/BathTub_Colour_Change", LS + "bathtub_colour_change",
         Mix(bubbles(10, r("bathtub"), 300, 900), (magic(r("colour"), True, 1.0), 0.6)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Slab_Drop", LS + "slab_drop", Mix(thud(45, 0.7), (rumble(0.6, 250), 0.6), fx=["reverb", 30]), 0.8),
        ("event:/Gameplay/Level_Specific_Interactions/Itching_Powder_Sprinkled", LS + "itching_powder",
         Mix(*[Late(k * 0.06, noise(0.05, "whitenoise", ["highpass", 5000], 0.001)) for k in range(10)]), 0.6),
        ("event:/Gameplay/Level_Specific_Interactions/Robot_Chip_Planted", LS + "robot_chip_planted",
         Seq(click(2000, 0.03), beeps([1046, 1568, 2093], 0.06, 0.03, "square"), sweep(300, 500, 0.3, "sawtooth", ["lowpass", 1500])), 0.6),
        ("event:/Gameplay/Level_Specific_Interactions/Drawer_Open", LS + "drawer_open", Seq(slide(0.4, 500), knock(260, 0.06)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Drawer_Close", LS + "drawer_close", Seq(slide(0.3, 500), knock(200, 0.1)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Oil_Pour_Stairs", LS + "oil_pour", Mix(water(1.2, 600), (bubbles(6, r("oil"), 120, 300), 0.8)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Geyser_On", LS + "geyser_on", Seq(click(900, 0.03), Mix(hiss(1.2, 2500), (rumble(1.2, 200), 0.5))), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Water_Supply_Valve", LS + "water_valve", Seq(squeak(600, 750, 0.35), water(1.0, 900)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/BathTub_Tap", LS + "bathtub_tap", Seq(squeak(800, 1000, 0.2), water(1.2, 1300)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Cement_Pour", LS + "cement_pour", noise(1.2, "brownnoise", ["lowpass", 500, "tremolo", 9, 70], 0.1, 0.4), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Cement_Mix", LS + "cement_mix", Mix(scrape(1.2, 60), (noise(1.2, "brownnoise", ["lowpass", 400, "tremolo", 3, 80]), 0.8)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Evil_Book_Page_Tear", LS + "page_tear",
         noise(0.45, "whitenoise", ["bandpass", 2500, "0.8q", "tremolo", 45, 95], 0.02, 0.1), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Place_Evil_Book", LS + "place_evil_book", Mix(thud(90, 0.25), (S(0.9, "sine", 110, fx=["tremolo", 5, 60] + fade(0.9, 0.05)), 0.4), fx=["reverb", 50]), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Apply_Glue", LS + "apply_glue", Seq(noise(0.25, "brownnoise", ["lowpass", 800, "tremolo", 12, 80]), gulp()), 0.6),
        ("event:/Gameplay/Level_Specific_Interactions/Power_Circuit_Off", LS + "power_circuit_off", Seq(zap(0.25, 3000, 600), sweep(240, 40, 0.8, "sawtooth", ["lowpass", 900])), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Chalkboard_Flip", LS + "chalkboard_flip", Seq(whoosh(0.3, 600), knock(220, 0.12)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Car_Start", LS + "car_start", Seq(engine_(0.6, 35, 45, 12), engine_(1.4, 45, 75, 30)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Car_Stop", LS + "car_stop", engine_(1.2, 70, 25, 24), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/CarHood_Open", LS + "carhood_open", Seq(click(1000, 0.03), creak(0.6, 40, 65, 1500)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/CarHood_Close", LS + "carhood_close", Mix(clang(300, 0.5), (thud(70, 0.3), 0.8)), 0.7),
        ("event:/Gameplay/Level_Specific_Interactions/Metal_Gate_Open", LS + "metal_gate_open", Seq(clang(500, 0.3), creak(1.2, 25, 45, 1800)), 0.7),

        ("event:/Gameplay/Environment_Interactions/Item_Machine", EI + "item_machine", Seq(engine_(0.9, 90, 100, 35), thud(85, 0.3)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Fountain_Door", EI + "fountain_door", Mix(scrape(1.4, 45), (water(1.4, 1200), 0.5)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Jar_Open", EI + "jar_open", Seq(rattle(3, r("jar open"), 1200, (0.02, 0.04)), pop(400)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Jar_Close", EI + "jar_close", Seq(rattle(3, r("jar close"), 1100, (0.02, 0.04)), click(900, 0.04)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Paper_Floor_Movement", EI + "paper_floor", rustle(0.5, 3000), 0.6),
        ("event:/Gameplay/Environment_Interactions/Pencil_Cup", EI + "pencil_cup", rattle(6, r("pencils"), 1800, (0.015, 0.05)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Paper_Scroll_Roll", EI + "paper_scroll", Mix(rustle(0.7, 2500), (whoosh(0.7, 600), 0.5)), 0.6),
        ("event:/Gameplay/Environment_Interactions/Magnifcation_Glass", EI + "magnifying_glass", Mix(sweep(2000, 4000, 0.4, "sine"), (sparkle(4, r("glass")), 0.5)), 0.6),
        ("event:/Gameplay/Environment_Interactions/Cooking_Pot", EI + "cooking_pot", Seq(clang(600, 0.4), Gap(0.05), clang(640, 0.3)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Books_Twirl", EI + "books_twirl", Seq(whoosh(0.5, 800), knock(200, 0.1), Gap(0.05), knock(180, 0.1)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Blue_Folder", EI + "blue_folder", Seq(rustle(0.2, 2800), knock(400, 0.05)), 0.6),
        ("event:/Gameplay/Environment_Interactions/Glass_Tubes_Movement", EI + "glass_tubes", Seq(clink(2400, 0.25), Gap(0.05), clink(2900, 0.25), Gap(0.04), clink(2600, 0.3)), 0.6),
        ("event:/Gameplay/Environment_Interactions/Chair_Slide", EI + "chair_slide", scrape(0.6, 110), 0.7),
        ("event:/Gameplay/Environment_Interactions/Book_Remove_Drop", EI + "book_remove_drop", Seq(slide(0.3, 900), Gap(0.2), thud(100, 0.25)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Book_Move", EI + "book_move", slide(0.35, 900), 0.6),
        ("event:/Gameplay/Environment_Interactions/Book_Slide", EI + "book_slide", slide(0.5, 1100), 0.6),
        ("event:/Gameplay/Environment_Interactions/Chess_Move", EI + "chess_move", Seq(slide(0.15, 1200), knock(600, 0.06)), 0.6),
        ("event:/Gameplay/Environment_Interactions/Book_Flip", EI + "book_flip", Seq(*[x for k in range(4) for x in (rustle(0.08, 3200), Gap(0.05))]), 0.6),
        ("event:/Gameplay/Environment_Interactions/Magic_Book", EI + "magic_book", magic(r("magic book"), True, 1.1), 0.7),
        ("event:/Gameplay/Environment_Interactions/Radio", EI + "radio", Seq(click(900, 0.03), Mix(hiss(1.0, 1200), (S(1.0, "sine", 700, fx=["tremolo", 4, 50] + fade(1.0, 0.2)), 0.3))), 0.6),
        ("event:/Gameplay/Environment_Interactions/Vase_Wobble", EI + "vase_wobble", Seq(*[x for k in range(4) for x in (clink(900 + 60 * k, 0.18), Gap(0.07 + 0.03 * k))]), 0.6),
        ("event:/Gameplay/Environment_Interactions/Wooden_Stand", EI + "wooden_stand", Seq(knock(240, 0.1), Gap(0.08), knock(210, 0.1)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Wooden_Stand_Wobble", EI + "wooden_stand_wobble", Seq(*[x for k in range(4) for x in (knock(230 - 10 * k, 0.08), Gap(0.06 + 0.04 * k))]), 0.7),
        ("event:/Gameplay/Environment_Interactions/Metal_Stand_Wobble", EI + "metal_stand_wobble", Seq(*[x for k in range(4) for x in (clang(700 - 30 * k, 0.2), Gap(0.05 + 0.04 * k))]), 0.6),
        ("event:/Gameplay/Environment_Interactions/Metal_Cylinder_Roll", EI + "metal_cylinder_roll", Mix(rumble(1.3, 300), (S(1.3, "sine", 420, fx=["tremolo", 6, 60] + fade(1.3, 0.1)), 0.3)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Secret_Revolving_Door", EI + "secret_revolving_door", Seq(clang(200, 0.3), scrape(1.6, 40), thud(50, 0.4)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Evil_Skull", EI + "evil_skull",
         Mix(S(1.4, "sawtooth", "110/80", fx=["tremolo", 7, 70, "lowpass", 900] + fade(1.4, 0.1, 0.6)), (S(1.4, "sine", "55", fx=fade(1.4, 0.2)), 0.6), fx=["reverb", 70]), 0.7),
        ("event:/Gameplay/Environment_Interactions/Elevator_Open", EI + "elevator_open", Seq(bell(988, 0.5), slide(0.8, 350)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Elevator_Close", EI + "elevator_close", Seq(slide(0.8, 350), knock(150, 0.15)), 0.7),
        ("event:/Gameplay/Environment_Interactions/Head_Move", EI + "head_move", scrape(0.7, 50), 0.7),
        ("event:/Gameplay/Environment_Interactions/Wooden_Table", EI + "wooden_table_fall", Seq(whoosh(0.2, 600), thud(80, 0.4), knock(200, 0.08), Gap(0.05), knock(230, 0.06)), 0.8),
        ("event:/Gameplay/Environment_Interactions/Bear_Trap", EI + "bear_trap", Mix(clang(520, 0.6), (thud(90, 0.2), 0.8), (click(2500, 0.03), 0.8)), 0.8),
        ("event:/Gameplay/Environment_Interactions/CB_Cover", EI + "glass_break",
         Mix(noise(0.6, "whitenoise", ["highpass", 2500], 0.001, 0.55), *[Late(0.03 * k, clink(2500 + 700 * k, 0.35)) for k in range(5)]), 0.8),

        ("event:/VO_Dialgues/Busted", "vo/longshot_busted", Speak("longshot", "Busted! Gotcha, you little rascal!"), 1.0),
        ("event:/VO_Dialgues/Mission_Complete", "vo/mission_complete", Speak("ari", "Mission complete! Let's get out of here."), 1.0),
        ("event:/VO_Dialgues/Idle_Longshot", "vo/longshot_idle", Speak("longshot", "Now, where did I leave my glasses?"), 1.0),
        ("event:/VO_Dialgues/Longshot_Chasing", "vo/longshot_chasing", Speak("longshot", "Come back here, you little pest!"), 1.0),
        ("event:/VO_Dialgues/Ari_Damage", "vo/ari_damage", Speak("ari", "Ouch!"), 1.0),
    ]
    for path, file, node, volume in shots:
        bus = VO if path.startswith("event:/VO_Dialgues/") else SFX
        ev.append(one(path, bus, file, node, volume))
    return ev


# --------------------------------------------------------------------------------------------


def check_tools():
    missing = [t for t in ("sox", "soxi", "espeak-ng") if not shutil.which(t)]
    if missing:
        sys.exit(f"make_sounds: missing {', '.join(missing)} (Debian: apt-get install sox libsox-fmt-base espeak-ng)")


def encode(node, out, work):
    src = node.render(work)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    # Peak-normalised, with the rumble below hearing taken out; loudness is set per event.
    quality = next((q for prefix, q in QUALITY.items() if prefix in out), DEFAULT_QUALITY)
    sox(src, "-r", RATE, "-c", 1, "-C", quality, out, "highpass", 30, "norm", -1)


def length_of(file):
    out = subprocess.run(["soxi", "-D", file], capture_output=True, text=True, check=True).stdout
    return round(float(out), 3)


def banks_entry(event, lengths):
    e = {"bus": event.bus}
    if event.volume != 1.0:
        e["volume"] = event.volume
    if event.loop:
        e["loop"] = True
    sounds = event.sounds
    if len(sounds) == 1 and sounds[0].value is None:
        e["sound"] = f"sounds/{sounds[0].file}.ogg"
        e["length"] = lengths[sounds[0].file]
    elif sounds:
        e["sounds"] = [{"file": f"sounds/{s.file}.ogg", "value": s.value, "length": lengths[s.file]} for s in sounds]
    if event.parameters:
        e["parameters"] = event.parameters
    return e


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "content", "audio"), help="the audio content folder")
    parser.add_argument("--only", nargs="*", help="make only the sounds whose file names contain one of these")
    args = parser.parse_args()
    check_tools()

    events = project()
    paths = [e.path for e in events]
    dupes = {p for p in paths if paths.count(p) > 1}
    if dupes:
        sys.exit(f"make_sounds: events defined twice: {sorted(dupes)}")
    files = [s.file for e in events for s in e.sounds]
    if len(files) != len(set(files)):
        sys.exit("make_sounds: two sounds share a file name")

    sounds_dir = os.path.join(args.out, "sounds")
    lengths = {}
    with tempfile.TemporaryDirectory(prefix="make_sounds-") as tmp:
        for event in events:
            for s in event.sounds:
                out = os.path.join(sounds_dir, s.file + ".ogg")
                if args.only is None or any(o in s.file for o in args.only):
                    work = Work(tmp)
                    encode(s.node, out, work)
                    for name in os.listdir(tmp):
                        os.remove(os.path.join(tmp, name))
                    print(f"  {s.file}.ogg", file=sys.stderr)
                if not os.path.exists(out):
                    sys.exit(f"make_sounds: {out} is missing (run without --only first)")
                lengths[s.file] = length_of(out)

    if args.only is None:
        # Files from an earlier run that no event names any more.
        wanted = {os.path.join(sounds_dir, f + ".ogg") for f in files}
        for folder, _, names in os.walk(sounds_dir):
            for name in names:
                if os.path.join(folder, name) not in wanted:
                    os.remove(os.path.join(folder, name))

    banks = {
        "buses": [SFX, BGM, VO],
        "events": {e.path: banks_entry(e, lengths) for e in sorted(events, key=lambda e: e.path)},
    }
    with open(os.path.join(args.out, "Banks.json"), "w") as f:
        json.dump(banks, f, indent=2)
        f.write("\n")
    total = sum(os.path.getsize(os.path.join(d, n)) for d, _, ns in os.walk(sounds_dir) for n in ns)
    print(f"make_sounds: {len(events)} events, {len(files)} sounds, {total / 1e6:.2f} MB in {sounds_dir}", file=sys.stderr)


if __name__ == "__main__":
    main()
