"""Reads the text notation of the scores in data/sound/music/ into timed notes.

Notes:   E5:1.5  (pitch and length in beats)   E5@0.8 (loudness 0..1)   C4+E4+G4:2 (together)
         r:1 (rest)   ~:1 (the notes before are held on)   a length may be a fraction, 1/3
Chords:  Dmaj7:4  A/C#:2  Bm7  r  ~  (the same length rules)
Both:    | is a bar line, and every bar must add up to the metre;
         {tokens}*2 repeats what the braces hold. A length left out repeats the one before.
"""

import re

import dsp

QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "5": (0, 7),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10),
    "mmaj7": (0, 3, 7, 11),
    "m7b5": (0, 3, 6, 10),
    "dim": (0, 3, 6),
    "dim7": (0, 3, 6, 9),
    "aug": (0, 4, 8),
    "sus2": (0, 2, 7),
    "sus4": (0, 5, 7),
    "7sus4": (0, 5, 7, 10),
    "add9": (0, 4, 7, 14),
    "madd9": (0, 3, 7, 14),
    "9": (0, 4, 7, 10, 14),
    "maj9": (0, 4, 7, 11, 14),
    "m9": (0, 3, 7, 10, 14),
    "69": (0, 4, 7, 9, 14),
    "maj7#11": (0, 4, 7, 11, 18),
    "m11": (0, 3, 7, 10, 14, 17),
}

PITCH_CLASS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class ScoreError(ValueError):
    pass


def expand_repeats(text):
    pattern = re.compile(r"\{([^{}]*)\}\*(\d+)")
    while True:
        m = pattern.search(text)
        if not m:
            return text
        text = text[: m.start()] + (" " + m.group(1) + " ") * int(m.group(2)) + text[m.end() :]


def length(s, where):
    try:
        if "/" in s:
            a, b = s.split("/")
            return float(a) / float(b)
        return float(s)
    except ValueError:
        raise ScoreError(f"{where}: bad length {s!r}") from None


def _tokens(text, meter, where):
    """Yields (body, beats, velocity) per token and checks the bar lines."""
    text = expand_repeats(text)
    bar, filled, last = 1, 0.0, 1.0
    for tok in text.split():
        if tok == "|":
            if filled and abs(filled - meter) > 1e-6:
                raise ScoreError(f"{where}, bar {bar}: holds {filled:g} beats, not {meter}")
            if filled:
                bar += 1
            filled = 0.0
            continue
        vel = None
        if "@" in tok:
            tok, v = tok.split("@", 1)
            vel = float(v)
        body = tok
        # The length follows the last colon; a chord's bass (A/C#) uses a slash, not a colon.
        if ":" in tok:
            body, ln = tok.rsplit(":", 1)
            last = length(ln, f"{where}, bar {bar}")
        filled += last
        yield body, last, vel, bar
    if filled and abs(filled - meter) > 1e-6:
        raise ScoreError(f"{where}, bar {bar}: holds {filled:g} beats, not {meter}")


def parse_notes(text, meter, where, transpose=0):
    """A melody line as a list of [start_beat, beats, midi, velocity]."""
    notes, t, held = [], 0.0, []
    for body, beats, vel, bar in _tokens(text, meter, where):
        if body == "r":
            held = []
        elif body == "~":
            if not held:
                raise ScoreError(f"{where}, bar {bar}: nothing to hold")
            for n in held:
                n[1] += beats
        else:
            held = []
            for name in body.split("+"):
                try:
                    midi = dsp.midi_of(name) + transpose
                except ValueError as e:
                    raise ScoreError(f"{where}, bar {bar}: {e}") from None
                n = [t, beats, midi, 0.8 if vel is None else vel]
                notes.append(n)
                held.append(n)
        t += beats
    return notes, t


def parse_chord(sym, where):
    """'F#m7/C#' as (root pitch class, intervals, bass pitch class)."""
    m = re.fullmatch(r"([A-G])([#b]?)([^/]*)(?:/([A-G][#b]?))?", sym)
    if not m or m.group(3) not in QUALITIES:
        raise ScoreError(f"{where}: unknown chord {sym!r}")
    root = (PITCH_CLASS[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]) % 12
    bass = root
    if m.group(4):
        b = m.group(4)
        bass = (PITCH_CLASS[b[0]] + (1 if b[1:] == "#" else -1 if b[1:] == "b" else 0)) % 12
    return root, QUALITIES[m.group(3)], bass


def parse_chords(text, meter, where, transpose=0):
    """A progression as a list of [start_beat, beats, (root, intervals, bass) or None for a rest]."""
    chords, t = [], 0.0
    for body, beats, _, bar in _tokens(text, meter, where):
        if body == "~":
            if not chords:
                raise ScoreError(f"{where}, bar {bar}: nothing to hold")
            chords[-1][1] += beats
        elif body == "r":
            chords.append([t, beats, None])
        else:
            root, iv, bass = parse_chord(body, f"{where}, bar {bar}")
            chords.append([t, beats, ((root + transpose) % 12, iv, (bass + transpose) % 12)])
        t += beats
    return chords, t


def voice_chord(chord, lo, hi, previous, size):
    """Places the chord's tones between lo and hi (MIDI), near the previous voicing.

    Tries each inversion stacked upward from each octave and keeps the one that moves the voices
    least, which is how a pianist would keep a progression smooth.
    """
    root, iv, _ = chord
    pcs = [(root + i) % 12 for i in iv]
    # A chord with more tones than voices keeps its colour tones and drops the fifth first.
    while len(pcs) > size and len(pcs) > 3:
        fifth = (root + 7) % 12
        pcs.remove(fifth if fifth in pcs else pcs[-1])
    best, best_cost = None, None
    centre = (lo + hi) / 2.0
    for inv in range(len(pcs)):
        order = pcs[inv:] + pcs[:inv]
        for base in range(lo - 12, hi + 1):
            if base % 12 != order[0]:
                continue
            v = [base]
            for pc in order[1:]:
                nxt = v[-1] + 1
                while nxt % 12 != pc:
                    nxt += 1
                v.append(nxt)
            while len(v) < size:
                v.append(v[len(v) - len(pcs)] + 12)
            if v[0] < lo or v[-1] > hi:
                continue
            if previous:
                cost = sum(abs(a - b) for a, b in zip(sorted(v), sorted(previous)))
            else:
                cost = 0.0
            cost += 0.3 * abs(sum(v) / len(v) - centre)
            if best_cost is None or cost < best_cost:
                best, best_cost = v, cost
    if best is None:
        raise ScoreError(f"chord does not fit between {lo} and {hi}")
    return best


def place_bass(pc, lo, hi, previous):
    """The bass note of a pitch class within [lo, hi], the nearest to the previous bass note."""
    options = [m for m in range(lo, hi + 1) if m % 12 == pc]
    if not options:
        raise ScoreError(f"no bass note between {lo} and {hi}")
    target = previous if previous is not None else (lo + hi) / 2.0
    return min(options, key=lambda m: (abs(m - target), m))
