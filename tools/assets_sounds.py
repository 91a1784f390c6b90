# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesized sound cues: 16-bit PCM mono WAV at 22050 Hz, standard library only.

Loops (the credit count, the techno beat, the background music) are rendered
on a circular buffer: a note that rings past the end carries on at the start,
so the last sample runs straight into the first and the seam cannot click.
"""
import math
import random
import struct
import wave

RATE = 22050
TAU = 2 * math.pi


def note(name):
    """'A4', 'C#5', 'Bb3' -> Hz."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    k = names[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        k += 1
        rest = rest[1:]
    elif rest[0] == "b":
        k -= 1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + k
    return 440.0 * 2 ** ((midi - 69) / 12)


class Track:
    def __init__(self, seconds, loop=False):
        self.n = int(round(seconds * RATE))
        self.buf = [0.0] * self.n
        self.loop = loop

    def add(self, at, samples, gain=1.0):
        start = int(round(at * RATE))
        buf, n = self.buf, self.n
        for i, v in enumerate(samples):
            j = start + i
            if j >= n:
                if not self.loop:
                    break
                j %= n
            buf[j] += v * gain

    def normalise(self, peak=0.85):
        m = max(1e-9, max(abs(v) for v in self.buf))
        self.buf = [v * peak / m for v in self.buf]
        return self

    def fade(self, fade_in=0.003, fade_out=0.02):
        """Edges of a one-shot sound start and end at silence."""
        a, b = int(fade_in * RATE), int(fade_out * RATE)
        for i in range(min(a, self.n)):
            self.buf[i] *= i / a
        for i in range(min(b, self.n)):
            self.buf[self.n - 1 - i] *= i / b
        return self

    def save(self, path):
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32000)) for v in self.buf))


# ------------------------------------------------------------------ voices

def _tail(out, ms=6):
    """Fade the last few ms, so a voice cut at its length ends in silence."""
    k = min(len(out), int(ms * RATE / 1000))
    for i in range(k):
        out[len(out) - 1 - i] *= i / k
    return out


def env(i, n, attack, release):
    a = int(attack * RATE)
    r = int(release * RATE)
    if i < a:
        return i / a
    if i > n - r:
        return max(0.0, (n - i) / r)
    return 1.0


def bell(freq, dur, partials=((1, 1.0, 1.0), (2.0, 0.5, 1.6), (3.0, 0.25, 2.4), (4.2, 0.18, 3.5)), decay=3.0):
    n = int(dur * RATE)
    out = []
    # partials above Nyquist would fold back as harsh off-key tones
    partials = [p for p in partials if freq * p[0] < 0.45 * RATE]
    for i in range(n):
        t = i / RATE
        v = 0.0
        for mult, amp, dk in partials:
            v += amp * math.exp(-decay * dk * t) * math.sin(TAU * freq * mult * t)
        out.append(v * min(1.0, i / (0.002 * RATE)))
    return _tail(out)


def tone(freq, dur, harmonics=(1.0,), attack=0.01, release=0.05, vibrato=0.0, vib_rate=5.5, glide_to=None):
    n = int(dur * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * vib_rate * t)
        phase += TAU * f / RATE
        v = 0.0
        for k, amp in enumerate(harmonics, 1):
            v += amp * math.sin(phase * k)
        out.append(v * env(i, n, attack, release))
    return _tail(out)


def pluck(freq, dur, bright=0.5, decay=5.0):
    n = int(dur * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        e = math.exp(-decay * t) * min(1.0, i / (0.003 * RATE))
        v = math.sin(TAU * freq * t) + bright * math.exp(-decay * 2 * t) * 0.5 * math.sin(TAU * 2 * freq * t) \
            + bright * math.exp(-decay * 4 * t) * 0.25 * math.sin(TAU * 3 * freq * t)
        out.append(v * e)
    return _tail(out)


def noise(dur, seed, lp=0.5, hp=0.0, attack=0.001, decay=20.0):
    """Filtered noise burst; lp and hp are one-pole coefficients (0..1)."""
    rnd = random.Random(seed)
    n = int(dur * RATE)
    out = []
    y = 0.0
    prev = 0.0
    for i in range(n):
        x = rnd.uniform(-1, 1)
        y += lp * (x - y)
        v = y - hp * prev
        prev = y
        t = i / RATE
        out.append(v * math.exp(-decay * t) * min(1.0, i / max(1, attack * RATE)))
    return _tail(out)


def kick(dur=0.35):
    n = int(dur * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 48 + 110 * math.exp(-t * 30)
        phase += TAU * f / RATE
        out.append(math.sin(phase) * math.exp(-t * 9) * min(1.0, i / 40))
    return _tail(out)


def chord_pad(freqs, dur, attack=0.6, release=0.9):
    n = int(dur * RATE)
    out = [0.0] * n
    for f in freqs:
        for det in (-0.0025, 0.0025):
            v = tone(f * (1 + det), dur, harmonics=(1.0, 0.25, 0.08), attack=attack, release=release,
                     vibrato=0.002, vib_rate=4.0 + det * 300)
            for i in range(n):
                out[i] += v[i]
    return out


# ------------------------------------------------------------------ cues

def coin(track, at, freq=2200, gain=1.0):
    track.add(at, bell(freq, 0.35, partials=((1, 1.0, 1.0), (1.51, 0.6, 1.4), (2.76, 0.35, 2.2), (4.1, 0.2, 3.0)),
                       decay=9.0), gain)


def cue_bet():
    t = Track(0.45)
    coin(t, 0.0, 2093)
    coin(t, 0.07, 2794, 0.8)
    t.add(0.0, noise(0.03, 1, lp=0.9, hp=0.8, decay=120), 0.3)
    return t.normalise(0.8).fade()


def cue_click():
    t = Track(0.09)
    t.add(0.0, noise(0.02, 2, lp=0.7, hp=0.9, decay=250), 0.6)
    t.add(0.0, tone(1600, 0.05, attack=0.001, release=0.04), 0.5)
    t.add(0.012, tone(2400, 0.04, attack=0.001, release=0.035), 0.3)
    return t.normalise(0.7).fade()


def cue_card_flip():
    t = Track(0.2)
    rnd = random.Random(3)
    n = int(0.12 * RATE)
    y = 0.0
    swish = []
    for i in range(n):
        k = i / n
        lp = 0.08 + 0.6 * k
        y += lp * (rnd.uniform(-1, 1) - y)
        swish.append(y * math.sin(math.pi * k) ** 1.5)
    t.add(0.0, swish, 1.4)
    t.add(0.11, noise(0.05, 4, lp=0.5, decay=90), 0.8)
    t.add(0.11, tone(180, 0.06, attack=0.001, release=0.05), 0.4)
    return t.normalise(0.7).fade()


def cue_credit_loop():
    """A tinkling coin count, 0.48 s, seamless."""
    t = Track(0.48, loop=True)
    seq = ["E6", "G6", "C7", "G6", "D6", "G6", "B6", "G6"]
    for k, nm in enumerate(seq):
        coin(t, k * 0.06, note(nm), 0.8 if k % 2 else 1.0)
        t.add(k * 0.06, noise(0.015, 10 + k, lp=0.9, hp=0.9, decay=200), 0.15)
    return t.normalise(0.6)


def cue_double_open():
    t = Track(1.1)
    t.add(0.0, tone(300, 0.4, harmonics=(1, 0.4, 0.2), attack=0.01, release=0.05, glide_to=900), 0.4)
    for k, nm in enumerate(["C5", "E5", "G5", "C6"]):
        t.add(0.3 + k * 0.08, pluck(note(nm), 0.7, bright=0.8, decay=4), 0.6)
    for nm in ("C5", "E5", "G5"):
        t.add(0.62, tone(note(nm), 0.45, harmonics=(1, 0.5, 0.3, 0.15), attack=0.01, release=0.3), 0.35)
    return t.normalise(0.8).fade()


def cue_game_over():
    t = Track(2.6)
    for k, (nm, dur) in enumerate([("G4", 0.4), ("F#4", 0.4), ("F4", 0.4), ("E4", 1.3)]):
        at = k * 0.45
        t.add(at, tone(note(nm), dur, harmonics=(1, 0.6, 0.45, 0.3, 0.2, 0.12), attack=0.03, release=0.15,
                       vibrato=0.012 if k == 3 else 0.004, vib_rate=6, glide_to=note(nm) * (0.94 if k == 3 else 0.99)),
              0.5)
        t.add(at, tone(note(nm) / 2, dur, harmonics=(1, 0.3), attack=0.03, release=0.15), 0.3)
    return t.normalise(0.8).fade()


def cue_swap():
    t = Track(0.35)
    t.add(0.0, tone(500, 0.25, harmonics=(1, 0.3), attack=0.005, release=0.1, glide_to=1400, vibrato=0.03,
                    vib_rate=18), 0.6)
    t.add(0.0, noise(0.2, 5, lp=0.3, decay=12), 0.25)
    return t.normalise(0.7).fade()


def cue_photo():
    t = Track(0.35)
    t.add(0.0, noise(0.03, 6, lp=0.9, hp=0.7, decay=150), 0.9)
    t.add(0.0, tone(3000, 0.02, attack=0.001, release=0.015), 0.3)
    t.add(0.09, noise(0.2, 7, lp=0.4, decay=25), 0.4)
    t.add(0.16, noise(0.04, 8, lp=0.9, hp=0.7, decay=120), 0.8)
    return t.normalise(0.7).fade()


def jingle(notes, step, tail, chord=None, sparkle=0, seed=1, gain_lead=0.6):
    """A rising jingle: plucked arpeggio, a held chord at the end, optional bell sparkles."""
    total = len(notes) * step + tail
    t = Track(total)
    for k, nm in enumerate(notes):
        t.add(k * step, pluck(note(nm), step * 2.5 + 0.3, bright=0.9, decay=3.5), gain_lead)
        t.add(k * step, tone(note(nm) * 2, step * 1.2, harmonics=(1, 0.2), attack=0.005, release=step), 0.12)
    end = len(notes) * step
    if chord:
        for nm in chord:
            t.add(end, tone(note(nm), tail, harmonics=(1, 0.5, 0.3, 0.2, 0.1), attack=0.02, release=tail * 0.7,
                            vibrato=0.004), 0.22)
        t.add(end, tone(note(chord[0]) / 2, tail, harmonics=(1, 0.4), attack=0.01, release=tail * 0.7), 0.3)
    rnd = random.Random(seed)
    for _ in range(sparkle):
        at = rnd.uniform(0.2, total - 0.5)
        t.add(at, bell(rnd.choice([note("C7"), note("E7"), note("G7"), note("C8")]), 0.4, decay=7), 0.12)
    return t.normalise(0.85).fade(fade_out=0.1)


def cue_line_small():
    return jingle(["C5", "E5", "G5"], 0.11, 0.7, chord=["C5", "E5", "G5"])


def cue_four_kind():
    return jingle(["C5", "E5", "G5", "C6", "E6", "G6"], 0.1, 1.4, chord=["C5", "E5", "G5", "C6"], sparkle=6, seed=2)


def cue_straight_flush():
    return jingle(["D5", "F#5", "A5", "D6", "F#6", "A6", "D7"], 0.09, 1.8, chord=["D5", "F#5", "A5", "D6"],
                  sparkle=12, seed=3)


def cue_royal():
    return jingle(["C5", "E5", "G5", "C6", "E6", "G6", "C7", "G6", "C7"], 0.09, 2.2,
                  chord=["C5", "E5", "G5", "B5", "D6"], sparkle=20, seed=4)


def cue_five_kind():
    notes = ["G4", "C5", "E5", "G5", "C6", "E6", "G6", "C7", "E6", "G6", "C7", "E7"]
    return jingle(notes, 0.085, 2.6, chord=["C5", "E5", "G5", "C6", "E6"], sparkle=30, seed=5)


def cue_magic():
    t = Track(1.6)
    rnd = random.Random(6)
    scale = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7", "G7", "A7", "C8"]
    for k, nm in enumerate(scale):
        t.add(k * 0.06, bell(note(nm), 0.8, decay=4), 0.3)
    for _ in range(14):
        t.add(rnd.uniform(0.4, 1.1), bell(note(rnd.choice(scale[4:])), 0.5, decay=6), 0.12)
    t.add(0.0, tone(note("C4"), 1.5, harmonics=(1, 0.3, 0.1), attack=0.3, release=0.8, vibrato=0.006), 0.25)
    return t.normalise(0.8).fade(fade_out=0.1)


def cue_win():
    t = Track(0.9)
    for k, nm in enumerate(["G5", "C6", "E6", "G6"]):
        t.add(k * 0.07, pluck(note(nm), 0.6, bright=0.9, decay=4.5), 0.5)
    for nm in ("C6", "E6", "G6"):
        t.add(0.28, tone(note(nm), 0.55, harmonics=(1, 0.4, 0.2), attack=0.01, release=0.4), 0.2)
    coin(t, 0.28, 3136, 0.3)
    return t.normalise(0.8).fade()


def cue_lose():
    t = Track(0.9)
    t.add(0.0, tone(note("E4"), 0.3, harmonics=(1, 0.7, 0.5, 0.35, 0.25), attack=0.01, release=0.08), 0.5)
    t.add(0.3, tone(note("C4"), 0.55, harmonics=(1, 0.7, 0.5, 0.35, 0.25), attack=0.01, release=0.3,
                    glide_to=note("A3"), vibrato=0.01), 0.5)
    return t.normalise(0.8).fade()


def cue_try_again():
    t = Track(0.5)
    t.add(0.0, pluck(note("A5"), 0.3, bright=0.6, decay=8), 0.6)
    t.add(0.15, pluck(note("A5"), 0.3, bright=0.6, decay=8), 0.5)
    t.add(0.3, pluck(note("D6"), 0.2, bright=0.6, decay=10), 0.4)
    return t.normalise(0.7).fade()


def cue_bad_jolly():
    t = Track(1.3)
    # a mocking "ha-ha-ha" that falls away, over a dissonant low tone
    for k in range(4):
        f = note("E5") * (0.92 ** k)
        t.add(k * 0.17, tone(f, 0.13, harmonics=(1, 0.8, 0.6, 0.4, 0.3), attack=0.01, release=0.05, vibrato=0.03,
                             vib_rate=25), 0.5)
    t.add(0.0, tone(note("C3"), 1.2, harmonics=(1, 0.5, 0.3), attack=0.02, release=0.5), 0.25)
    t.add(0.0, tone(note("F#3"), 1.2, harmonics=(1, 0.5, 0.3), attack=0.02, release=0.5), 0.2)
    return t.normalise(0.8).fade()


def cue_half():
    t = Track(0.6)
    coin(t, 0.0, 2637)
    coin(t, 0.12, 2093, 0.8)
    t.add(0.22, pluck(note("G5"), 0.35, decay=7), 0.3)
    return t.normalise(0.75).fade()


def cue_techno():
    """Two bars at 128 bpm: kick, hats, clap, bass and a stab, seamless."""
    beat = 60 / 128
    t = Track(8 * beat, loop=True)
    for b in range(8):
        t.add(b * beat, kick(), 0.9)
        t.add(b * beat + beat / 2, noise(0.06, 20 + b, lp=0.95, hp=0.95, decay=60), 0.35)
        t.add(b * beat + beat / 4, noise(0.03, 40 + b, lp=0.95, hp=0.95, decay=120), 0.15)
        t.add(b * beat + 3 * beat / 4, noise(0.03, 60 + b, lp=0.95, hp=0.95, decay=120), 0.15)
        if b % 2 == 1:
            t.add(b * beat, noise(0.15, 80 + b, lp=0.6, hp=0.3, decay=25), 0.45)
    bass = ["A2", "A2", "A3", "A2", "C3", "A2", "G2", "E2"]
    for k in range(16):
        nm = bass[k % 8]
        t.add(k * beat / 2 + beat / 4, tone(note(nm), beat / 2 * 0.8, harmonics=(1, 0.6, 0.4, 0.25, 0.15),
                                            attack=0.003, release=0.05), 0.35)
    for at in (0.75 * beat, 2.75 * beat, 4.75 * beat, 6.5 * beat):
        for nm in ("A4", "C5", "E5"):
            t.add(at, tone(note(nm), 0.12, harmonics=(1, 0.5, 0.33, 0.25), attack=0.002, release=0.08), 0.12)
    return t.normalise(0.8)


def music():
    """Background piece: eight bars at 90 bpm (21.3 s), gentle, seamless."""
    beat = 60 / 90
    bar = 4 * beat
    t = Track(8 * bar, loop=True)
    prog = [
        (["C4", "E4", "G4", "B4"], "C3"),
        (["A3", "C4", "E4", "G4"], "A2"),
        (["F3", "A3", "C4", "E4"], "F2"),
        (["G3", "B3", "D4", "F4"], "G2"),
        (["C4", "E4", "G4", "B4"], "C3"),
        (["A3", "C4", "E4", "G4"], "A2"),
        (["D4", "F4", "A4", "C5"], "D3"),
        (["G3", "B3", "D4", "F4"], "G2"),
    ]
    for k, (ch, root) in enumerate(prog):
        at = k * bar
        t.add(at, chord_pad([note(n) for n in ch], bar + 0.9, attack=0.7, release=1.2), 0.05)
        t.add(at, tone(note(root), bar * 0.9, harmonics=(1, 0.3, 0.1), attack=0.05, release=0.8), 0.16)
        t.add(at + 2 * beat, tone(note(root) * 1.5, bar * 0.4, harmonics=(1, 0.3), attack=0.05, release=0.6), 0.08)
        arp = [ch[0], ch[2], ch[1], ch[3], ch[2], ch[1]]
        for i in range(8):
            nm = arp[i % len(arp)]
            f = note(nm) * 2
            t.add(at + i * beat / 2, bell(f, 1.2, partials=((1, 1.0, 1.0), (2.0, 0.25, 2.0), (3.0, 0.08, 3.0)),
                                          decay=2.2), 0.09 if i % 2 else 0.12)
        # a few melody notes per bar
        mel = {0: ["E5", "G5"], 1: ["C5", "E5"], 2: ["A4", "C5"], 3: ["B4", "D5"],
               4: ["G5", "E5"], 5: ["E5", "C5"], 6: ["F5", "A5"], 7: ["D5", "B4"]}[k]
        for j, nm in enumerate(mel):
            t.add(at + j * 2 * beat + beat * 0.02, tone(note(nm), 1.6 * beat, harmonics=(1, 0.15, 0.05),
                                                        attack=0.06, release=0.9, vibrato=0.004), 0.07)
    return t.normalise(0.55)


SOUNDS = {
    "Settings/win.dll": cue_bet,
    "Settings/log.dll": cue_click,
    "Settings/info.dat": cue_card_flip,
    "Settings/sexy.dll": cue_credit_loop,
    "Settings/luck.dll": cue_double_open,
    "Settings/out.db": cue_game_over,
    "Settings/play.pcu": cue_swap,
    "Settings/phorm.int": cue_photo,
    "Settings/key.ulb": cue_win,
    "Settings/lost.int": cue_lose,
    "Settings/max.pcx": cue_try_again,
    "Settings/intro.dll": cue_bad_jolly,
    "Settings/las.mdb": cue_half,
    "Settings/card.dat": cue_techno,
    "Sounds/01.wav": cue_line_small,
    "Sounds/02.wav": cue_four_kind,
    "Sounds/03.wav": cue_five_kind,
    "Sounds/04.wav": cue_royal,
    "Sounds/05.wav": cue_straight_flush,
    "Sounds/06.wav": cue_magic,
    "Sounds/07.wav": music,
}
