"""The characters' voices: a soft murmur of vowels that follows a line of text.

    python3 tools/sound/voice.py --speaker zududi --text "今天的苗還好嗎？" --out line.ogg --vowels line.txt

Each Chinese character is one syllable. Its vowel, tone and opening consonant come from a small
table of readings (data/sound/voice/readings.txt); a character not in it gets them from its code,
the same every time. Punctuation makes pauses, a question rises at its end, and each phrase drifts
down in pitch as speech does. The voiced sound is a sum of harmonics whose loudness follows the
vocal tract's resonances for the vowel (so it is band-limited by construction), with a little
breath noise; Duda the mascot answers in soft blips instead.

Alongside the sound comes the vowel track for lip sync: one line per syllable,
`start_seconds,end_seconds,shape`, the shape one of A I U E O, the times those of the open vowel.

As a library: synthesize(speaker, text) returns (samples, vowels); write_line() writes both files.

The game's lines are listed in data/sound/voice/lines.table; for them

    python3 tools/sound/voice.py --lines --clips DIR        DIR/<folder>/<clip>.ogg
    python3 tools/sound/voice.py --lines --vowel-data DIR   DIR/VowelData01.bytes and 02

write the clips into the folders the game loads them from, and each character's vowel data: for
every clip of that character, one vowel string a twentieth of a second ("a" to "o", or "" where
the mouth keeps its shape), the steps of the vowel track. The vowel data needs no synthesis, since
the track is the plan of the line's syllables.
"""

import argparse
import os
import sys
import unicodedata
import zlib

try:
    import numpy  # noqa: F401
except ImportError:
    _system = "/usr/bin/python3"
    if os.path.exists(_system) and os.path.realpath(sys.executable) != os.path.realpath(_system):
        os.execv(_system, [_system] + sys.argv)
    raise

import numpy as np  # noqa: E402

import dsp  # noqa: E402
from dsp import SR  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
VOICE_DIR = os.path.join(ROOT, "data", "sound", "voice")

TARGET_LUFS = -19.0
PEAK_CEILING_DB = -3.0
FRAME = 240  # control rate: one frame of pitch, loudness and formants every 5 ms
LEAD, TAIL = 0.06, 0.25  # silence before the first syllable and after the last

SHORT_PAUSE = set("，、；：,;:—─ 　")
LONG_PAUSE = set("。！？!?.\n")
ELLIPSIS = set("…⋯")
LENGTHEN = set("～~ー")

# Formants (Hz) of each vowel quality for an adult male voice, and the mouth shape it shows.
#   X is the unrounded mid vowel of e, Z the buzzed vowel of zi/shi, Y the rounded front vowel,
#   R the curled er; N and G the nasal codas n and ng, hummed with the mouth nearly closed.
FORMANTS = {
    "A": (760, 1250, 2500, 3400),
    "E": (500, 1800, 2500, 3400),
    "X": (480, 1200, 2450, 3300),
    "I": (290, 2200, 2950, 3500),
    "Z": (360, 1450, 2400, 3300),
    "U": (330, 780, 2300, 3300),
    "Y": (300, 1800, 2200, 3300),
    "O": (520, 880, 2400, 3300),
    "R": (480, 1400, 1700, 3200),
    "N": (280, 1500, 2500, 3300),
    "G": (300, 1050, 2400, 3300),
}
BANDWIDTHS = (90.0, 120.0, 170.0, 260.0)
MOUTH = {"A": "A", "E": "E", "X": "E", "I": "I", "Z": "I", "U": "U", "Y": "U", "O": "O", "R": "E"}

INITIALS = ("zh", "ch", "sh", "b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h", "j", "q", "x",
            "r", "z", "c", "s")
# How a syllable opens: the consonant's class, its length, and for noisy ones the band of the hiss.
#   stop: a short silence; aspirated: silence, then a breath; fric: hiss; nasal: a hum; glide: a
#   quick voiced slide.
ONSETS = {
    "b": ("stop", 0.03), "d": ("stop", 0.03), "g": ("stop", 0.035),
    "p": ("aspirated", 0.06), "t": ("aspirated", 0.06), "k": ("aspirated", 0.065),
    "m": ("nasal", 0.05), "n": ("nasal", 0.05),
    "l": ("glide", 0.035), "r": ("glide", 0.04),
    "f": ("fric", 0.06, 900, 4500, 0.05), "h": ("breath", 0.055),
    "s": ("fric", 0.07, 3000, 6000, 0.09), "z": ("fric", 0.045, 3000, 6000, 0.06),
    "c": ("fric", 0.075, 3000, 6000, 0.08), "sh": ("fric", 0.07, 2000, 5000, 0.09),
    "zh": ("fric", 0.045, 2000, 5000, 0.06), "ch": ("fric", 0.075, 2000, 5000, 0.08),
    "x": ("fric", 0.07, 2500, 5500, 0.08), "j": ("fric", 0.045, 2500, 5500, 0.06),
    "q": ("fric", 0.075, 2500, 5500, 0.08),
}
DIGITS = {"0": "ling2", "1": "yi1", "2": "er4", "3": "san1", "4": "si4", "5": "wu3", "6": "liu4",
          "7": "qi1", "8": "ba1", "9": "jiu3"}

_readings = None
_speakers = None


def readings():
    global _readings
    if _readings is None:
        _readings = {}
        with open(os.path.join(VOICE_DIR, "readings.txt"), encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                syllable, chars = line.split()
                for c in chars:
                    _readings.setdefault(c, syllable)
    return _readings


def speakers():
    global _speakers
    if _speakers is None:
        _speakers = dsp.read_literal(os.path.join(VOICE_DIR, "speakers.table"))
    return _speakers


def _code(c):
    return zlib.crc32(c.encode("utf-8"))


def parse_pinyin(syllable):
    """'xiang3' as (initial, [vowel qualities from glide to coda], tone, mouth shape)."""
    tone = int(syllable[-1]) if syllable[-1].isdigit() else 5
    s = syllable.rstrip("012345")
    initial = ""
    if s.startswith("y"):
        rest = s[1:]
        if rest.startswith("u"):
            final = "v" + rest[1:]
        elif rest.startswith("i"):
            final = rest
        else:
            final = "i" + rest
    elif s.startswith("w"):
        rest = s[1:]
        final = rest if rest.startswith("u") else "u" + rest
    else:
        for i in INITIALS:
            if s.startswith(i):
                initial = i
                break
        final = s[len(initial) :]
        if initial in ("j", "q", "x") and final.startswith("u"):
            final = "v" + final[1:]
        final = {"iu": "iou", "ui": "uei", "un": "uen"}.get(final, final)
    if initial in ("z", "c", "s", "zh", "ch", "sh", "r") and final == "i":
        return initial, ["Z"], tone, "I"
    medial = []
    if len(final) > 1 and final[0] in "iuv" and final not in ("in", "ing", "vn"):
        medial = [{"i": "I", "u": "U", "v": "Y"}[final[0]]]
        final = final[1:]
    table = {
        "a": ["A"], "ai": ["A", "I"], "ao": ["A", "U"], "an": ["A", "N"], "ang": ["A", "G"],
        "o": ["O"], "ou": ["O", "U"], "ong": ["U", "G"],
        "e": ["E" if medial else "X"], "ei": ["E", "I"], "en": ["X", "N"], "eng": ["X", "G"],
        "er": ["R"],
        "i": ["I"], "in": ["I", "N"], "ing": ["I", "G"],
        "u": ["U"], "v": ["Y"], "vn": ["Y", "N"],
    }
    if medial and final == "an" and medial[0] in ("I", "Y"):
        parts = ["E", "N"]
    elif medial and final == "ei":
        parts = ["E", "I"]
    else:
        parts = table.get(final)
    if parts is None:
        parts = ["X"]
    vowels = medial + parts
    nucleus = parts[0]
    return initial, vowels, tone, MOUTH.get(nucleus, "E")


def _guess(c):
    """A reading for a character not in the table: stable, and spread like real speech."""
    h = _code(c)
    shapes = "AAAAAEEEEEIIIIUUUOOX"
    nucleus = shapes[h % len(shapes)]
    onsets = ["", "b", "d", "g", "m", "n", "l", "sh", "x", "j", "h", "t", "z", "f"]
    initial = onsets[(h >> 5) % len(onsets)]
    tone = 1 + (h >> 9) % 4
    coda = ["", "", "N", "G", "I"][(h >> 12) % 5]
    vowels = [nucleus] + ([coda] if coda and coda != nucleus else [])
    return initial, vowels, tone, MOUTH.get(nucleus, "E")


def _latin_syllables(word):
    """A run of Latin letters: one syllable per group of vowels."""
    out, i, w = [], 0, word.lower()
    vowel_of = {"a": "A", "e": "E", "i": "I", "y": "I", "o": "O", "u": "U"}
    while i < len(w):
        if w[i] in vowel_of:
            j = i
            while j < len(w) and w[j] in vowel_of:
                j += 1
            v = vowel_of[w[i]]
            onset = "d" if i > 0 and w[i - 1] not in vowel_of else ""
            out.append((onset, [v], 1 + _code(w[i:j]) % 4, MOUTH[v]))
            i = j
        else:
            i += 1
    return out or [("", ["E"], 1, "E")]


def tokens(text):
    """The line as a list of ('syl', initial, vowels, tone, shape), ('pause', 'short'|'long'|
    'dots') and ('hold',)."""
    out = []
    text = unicodedata.normalize("NFKC", text)
    i = 0
    while i < len(text):
        c = text[i]
        if c in LONG_PAUSE:
            out.append(("pause", "long", c))
        elif c in SHORT_PAUSE:
            out.append(("pause", "short", c))
        elif c in ELLIPSIS:
            out.append(("pause", "dots", c))
        elif c in LENGTHEN:
            out.append(("hold",))
        elif c in DIGITS:
            out.append(("syl",) + parse_pinyin(DIGITS[c]))
        elif c.isascii() and c.isalpha():
            j = i
            while j < len(text) and text[j].isascii() and text[j].isalpha():
                j += 1
            out.extend(("syl",) + s for s in _latin_syllables(text[i:j]))
            i = j
            continue
        elif unicodedata.category(c).startswith("L"):
            r = readings().get(c)
            out.append(("syl",) + (parse_pinyin(r) if r else _guess(c)))
        # Anything else (quotes, brackets, symbols) is silent.
        i += 1
    # Two third tones in a row: the first is said as a second tone.
    syl = [k for k, t in enumerate(out) if t[0] == "syl"]
    for a, b in zip(syl, syl[1:]):
        if b == a + 1 and out[a][3] == 3 and out[b][3] == 3:
            out[a] = out[a][:3] + (2,) + out[a][4:]
    return out


def plan(speaker, text):
    """Times every syllable: a list of dicts with start, vowel start, end and what it says,
    grouped into phrases (split at punctuation) with the mark that ends each."""
    sp = speakers()[speaker]
    rng = np.random.default_rng(_code(speaker + "\x00" + text))
    t = LEAD
    phrases, current = [], []

    def close(mark):
        # The last syllable of a phrase is drawn out a little, as speakers do.
        nonlocal t, current
        last = current[-1]
        stretch = 0.35 * (last["end"] - last["vowel"])
        last["end"] += stretch
        t += stretch
        phrases.append((current, mark))
        current = []

    for tok in tokens(text):
        if tok[0] == "syl":
            _, initial, vowels, tone, shape = tok
            base = sp["syllable"] * (0.92 + 0.16 * rng.random())
            if tone == 5:
                base *= 0.65
            onset = ONSETS.get(initial, ("none", 0.0))
            cons = onset[1] * (sp["syllable"] / 0.18) ** 0.5 if sp["kind"] == "voice" else 0.0
            cons = min(cons, 0.35 * base)
            current.append({"start": t, "vowel": t + cons, "end": t + base, "initial": initial,
                            "onset": onset, "vowels": vowels, "tone": tone, "shape": shape})
            t += base
        elif tok[0] == "hold":
            if current:
                current[-1]["end"] += 0.15
                t += 0.15
        else:
            kind, mark = tok[1], tok[2]
            if current:
                close(mark)
            elif kind != "dots":
                continue  # a run of marks pauses once
            t += {"short": sp["short_pause"], "long": sp["long_pause"], "dots": 0.2}[kind]
    if current:
        close("。")
    end = max((s["end"] for syls, _ in phrases for s in syls), default=LEAD)
    return phrases, end + TAIL


# Tone shapes, in steps of a fifth of the speaker's tone range, at the start, middle and end.
TONE_SHAPES = {1: (4, 4, 4), 2: (1, 2.5, 4.5), 3: (1, -1, -0.5), 4: (5, 3, 0), 5: (1.5, 1, 0.8)}


def _frames(duration):
    return int(np.ceil(duration * SR / FRAME)) + 1


def _curves(speaker, phrases, duration):
    """Pitch, loudness, formants and noise, one value per control frame."""
    sp = speakers()[speaker]
    nf = _frames(duration)
    ft = np.arange(nf) * FRAME / SR
    scale = sp["formant_scale"]
    # Keypoints: (time, value) lists, interpolated between.
    f0_pts, amp_pts, form_pts = [(0.0, 0.0)], [(0.0, 0.0)], []
    asp_pts, fric = [(0.0, 0.0)], []
    step = sp["tone_range"] / 5.0
    rng = np.random.default_rng(_code(speaker + "curves" + str(duration)))
    for syls, mark in phrases:
        n = len(syls)
        lift = sp["lift"] if mark in "！!" else 0.0
        for k, s in enumerate(syls):
            a, v, e = s["start"], s["vowel"], s["end"]
            # Declination: a phrase starts higher than it ends.
            drift = sp["declination"] * (0.5 - k / max(n - 1, 1)) + lift
            shape = TONE_SHAPES[s["tone"]]
            if mark in "？?" and k == n - 1:
                shape = (shape[0], shape[1] + 1.5, shape[2] + 4.0)
            mid = v + 0.5 * (e - v)
            for tt, st in ((v, shape[0]), (mid, shape[1]), (e, shape[2])):
                f0_pts.append((tt, drift + st * step))
            onset = s["onset"]
            # Loudness: the vowel swells in and eases off; a stop starts from silence.
            quiet = 0.0 if onset[0] in ("stop", "aspirated") else 0.25
            if onset[0] == "nasal":
                quiet = 0.45
            if k == 0:
                amp_pts.append((a - 0.03, 0.0))  # silent through the pause before the phrase
            amp_pts += [(a, quiet), (v, 0.6 if onset[0] == "nasal" else 0.4), (v + 0.035, 1.0),
                        (v + 0.75 * (e - v), 0.85), (e, 0.35)]
            # Formants: from the consonant's place to the glide, the vowel, and the coda.
            vowels = s["vowels"]
            if onset[0] == "nasal":
                form_pts.append((a, FORMANTS["N"]))
            elif onset[0] == "glide":
                form_pts.append((a, (350, 1100 if s["initial"] == "l" else 1300, 2400, 3300)))
            marks = np.linspace(v, e, len(vowels) + 1)
            for i, q in enumerate(vowels):
                lo, hi = marks[i], marks[i + 1]
                form_pts.append((lo + 0.2 * (hi - lo), FORMANTS[q]))
                form_pts.append((lo + 0.8 * (hi - lo), FORMANTS[q]))
                if q in "NG":
                    amp_pts.append((lo + 0.5 * (hi - lo), 0.55))
            if onset[0] == "fric":
                fric.append((a, v, onset[2], onset[3], onset[4]))
            if onset[0] in ("aspirated", "breath"):
                asp_pts += [(a + 0.3 * (v - a), 0.0), (a + 0.6 * (v - a), 0.35), (v + 0.01, 0.0)]
        last = syls[-1]["end"]
        amp_pts.append((last + 0.06, 0.0))
    f0_pts.append((duration, f0_pts[-1][1] - 1.0))
    amp_pts.append((duration, 0.0))
    if not form_pts:
        form_pts = [(0.0, FORMANTS["X"])]

    def interp(points, default=0.0):
        points = sorted(points, key=lambda p: p[0])
        xs = np.array([p[0] for p in points])
        ys = np.array([p[1] for p in points], dtype=float)
        if ys.ndim == 1:
            return np.interp(ft, xs, ys)
        return np.stack([np.interp(ft, xs, ys[:, i]) for i in range(ys.shape[1])], axis=1)

    semis = interp(f0_pts)
    # A slow wander of a fraction of a semitone keeps the pitch from sounding held by a machine.
    wander = np.cumsum(rng.standard_normal(nf)) * 0.03
    wander -= np.linspace(wander[0], wander[-1], nf)
    semis = _smooth(semis + wander, 9)
    f0 = sp["f0"] * 2.0 ** (semis / 12.0)
    amp = _smooth(np.clip(interp(amp_pts), 0, 1), 3)
    forms = _smooth(interp(form_pts), 5) * scale
    asp = _smooth(interp(asp_pts), 2)
    fr = np.zeros((nf, 3))
    for a, v, lo, hi, level in fric:
        m = (ft >= a) & (ft < v + 0.01)
        w = np.sin(np.pi * np.clip((ft - a) / max(v + 0.01 - a, 1e-3), 0, 1)) ** 2
        fr[m, 0] = np.maximum(fr[m, 0], level * w[m] * 4.0)
        fr[m, 1], fr[m, 2] = lo, hi
    return ft, f0, amp, forms, asp, fr


def _smooth(x, frames):
    """A short moving average along the first axis (in control frames)."""
    if frames <= 1:
        return x
    k = np.hanning(frames + 2)[1:-1]
    k /= k.sum()
    if x.ndim == 1:
        pad = np.concatenate([np.full(frames, x[0]), x, np.full(frames, x[-1])])
        return np.convolve(pad, k, mode="same")[frames:-frames]
    return np.stack([_smooth(x[:, i], frames) for i in range(x.shape[1])], axis=1)


def _tract(f, forms):
    """The vocal tract's gain at frequencies f (frames x harmonics) for formants (frames x 4)."""
    g = np.ones_like(f)
    for i, bw in enumerate(BANDWIDTHS):
        fi = forms[:, i : i + 1]
        g *= fi * fi / np.sqrt((fi * fi - f * f) ** 2 + (f * bw) ** 2)
    return g


def _voiced(speaker, ft, f0, amp, forms, n):
    sp = speakers()[speaker]
    t = np.arange(n) / SR
    f0s = np.interp(t, ft, f0)
    theta = dsp.TWO_PI * np.cumsum(f0s) / SR
    top = 5200.0
    kmax = int(top // f0.min())
    k = np.arange(1, kmax + 1)[None, :]
    fk = f0[:, None] * k
    # The glottal source and the lips together fall by about 6 dB an octave above `brightness`.
    source = 1.0 / np.sqrt(1.0 + (fk / sp["brightness"]) ** 2)
    taper = np.clip((top - fk) / 1200.0, 0.0, 1.0)
    amps = amp[:, None] * source * _tract(fk, forms) * taper
    # Each harmonic gets its own fixed phase: with all of them in step the low voice would be a
    # train of sharp pulses, which sounds pressed and buzzy rather than soft.
    phases = np.random.default_rng(_code(speaker + "phases")).random(kmax) * dsp.TWO_PI
    out = np.zeros(n)
    z1 = np.exp(1j * theta)
    z = z1.copy()
    for i in range(kmax):
        col = amps[:, i]
        if col.max() > 1e-5:
            out += np.interp(t, ft, col) * (z.imag * np.cos(phases[i]) + z.real * np.sin(phases[i]))
        z *= z1
    return out


def _noise(speaker, ft, amp, forms, asp, fr, n, rng):
    """Breath and hiss, shaped frame by frame in the frequency domain and overlap-added."""
    sp = speakers()[speaker]
    size = 4 * FRAME
    win = np.hanning(size)
    freqs = np.fft.rfftfreq(size, 1.0 / SR)
    out = np.zeros(n + size)
    soft = 1.0 / np.sqrt(1.0 + (freqs / 3000.0) ** 4)
    for i in range(len(ft)):
        breath = sp["breath"] * amp[i] + asp[i]
        hiss = fr[i, 0]
        if breath < 1e-4 and hiss < 1e-4:
            continue
        g = breath * _tract(freqs[None, :], forms[i : i + 1])[0] * soft * 0.15
        if hiss > 0:
            g = g + hiss * dsp.bandpass_curve(fr[i, 1], fr[i, 2], 2)(freqs)
        spec = (rng.standard_normal(len(freqs)) + 1j * rng.standard_normal(len(freqs))) * g
        seg = np.fft.irfft(spec, size) * win
        s = i * FRAME - size // 2
        if s < 0:
            seg, s = seg[-s:], 0
        out[s : s + len(seg)] += seg[: len(out) - s]
    return out[:n] * 0.35


def _blips(speaker, phrases, duration, rng):
    """Duda: a soft blip per syllable, its pitch set by the vowel and lilted by the tone."""
    sp = speakers()[speaker]
    n = int(duration * SR)
    out = np.zeros(n)
    lift = {"A": 0, "I": 7, "U": -3, "E": 4, "O": -1}
    for syls, mark in phrases:
        for k, s in enumerate(syls):
            start, end = s["start"], s["end"] - sp["gap"]
            m = int(max(end - start, 0.04) * SR)
            x = np.linspace(0.0, 1.0, m)
            shape = TONE_SHAPES[s["tone"]]
            semis = lift[s["shape"]] + np.interp(x, [0, 0.5, 1], shape) * sp["tone_range"] / 5.0
            if mark in "？?" and k == len(syls) - 1:
                semis = semis + 5.0 * x
            semis = semis + sp["warble"] * np.sin(dsp.TWO_PI * 9.0 * x * m / SR)
            freq = sp["f0"] * 2.0 ** (semis / 12.0)
            theta = dsp.phase_of(freq) + rng.random() * dsp.TWO_PI
            y = dsp.harmonic_stack([1.0, 0.18, 0.05], float(freq.max()), m, theta=theta)
            env = dsp.ramp_in(m, 0.008) * np.exp(-2.2 * x) * dsp.ramp_out(m, 0.03)
            pos = int(start * SR)
            out[pos : pos + m] += (y * env)[: n - pos]
    return out


def synthesize(speaker, text):
    """The murmur of a line as mono samples at 48 kHz, and its vowel track as a list of
    (start_seconds, end_seconds, shape)."""
    if speaker not in speakers():
        raise KeyError(f"no speaker {speaker!r}; there are {', '.join(speakers())}")
    phrases, duration = plan(speaker, text)
    rng = np.random.default_rng(_code(speaker + "\x01" + text))
    n = int(duration * SR)
    if speakers()[speaker]["kind"] == "blips":
        y = _blips(speaker, phrases, duration, rng)
    else:
        ft, f0, amp, forms, asp, fr = _curves(speaker, phrases, duration)
        y = _voiced(speaker, ft, f0, amp, forms, n) + _noise(speaker, ft, amp, forms, asp, fr, n,
                                                             rng)
    y = dsp.spectral_filter(y, lambda f: dsp.lowpass_curve(5500.0, 2)(f) *
                            dsp.highpass_curve(70.0, 2)(f))
    if np.max(np.abs(y)) > 0:
        # To the loudness first, then the few peaks that pass the ceiling are eased down.
        y = y * dsp.undb(TARGET_LUFS - dsp.loudness(y))
        y = dsp.limit(y, PEAK_CEILING_DB - 0.5)
        peak = np.max(np.abs(y))
        if dsp.db(peak) > PEAK_CEILING_DB:
            y *= dsp.undb(PEAK_CEILING_DB) / peak
    y *= dsp.ramp_in(len(y), 0.005) * dsp.ramp_out(len(y), 0.02)
    vowels = [(s["vowel"], s["end"], s["shape"]) for syls, _ in phrases for s in syls]
    return y, vowels


def write_vowels(path, vowels):
    with open(path, "w", encoding="utf-8") as f:
        for start, end, shape in vowels:
            f.write(f"{start:.3f},{end:.3f},{shape}\n")


def write_line(speaker, text, ogg_path, vowels_path):
    y, vowels = synthesize(speaker, text)
    dsp.write_ogg(ogg_path, y, seed=_code(speaker + "\x02" + text))
    write_vowels(vowels_path, vowels)
    return vowels


# Vowel steps a second in the vowel data, as the lip sync reads them.
VOWEL_STEPS = 20
# The folders below Sound/VO/: the two characters', then by the clip's prefix.
CHARACTER_FOLDERS = {"zududi": "01", "duv": "02"}
PREFIX_FOLDERS = {"vop": "03", "vok": "04"}


def lines():
    return dsp.read_literal(os.path.join(VOICE_DIR, "lines.table"))


def folder_of(clip, speaker):
    """Where the game looks for the clip when no character is named with the request."""
    if clip[:3] in PREFIX_FOLDERS:
        return PREFIX_FOLDERS[clip[:3]]
    if speaker not in CHARACTER_FOLDERS:
        raise ValueError(f"{clip}: a line of {speaker} needs a name beginning with vop or vok")
    return CHARACTER_FOLDERS[speaker]


def vowel_steps(speaker, text):
    """The vowel track as steps of 1/20 s over the clip: the shape of the syllable whose open
    vowel holds the step's middle, lower case, or "" between syllables."""
    phrases, duration = plan(speaker, text)
    syllables = [(s["vowel"], s["end"], s["shape"].lower()) for syls, _ in phrases for s in syls]
    steps = []
    for i in range(int(np.ceil(duration * VOWEL_STEPS))):
        mid = (i + 0.5) / VOWEL_STEPS
        steps.append(next((v for a, b, v in syllables if a <= mid < b), ""))
    return steps


def write_clips(out):
    for clip, (speaker, text) in lines().items():
        folder = os.path.join(out, folder_of(clip, speaker))
        os.makedirs(folder, exist_ok=True)
        y, _ = synthesize(speaker, text)
        dsp.write_ogg(os.path.join(folder, clip + ".ogg"), y, seed=_code(speaker + "\x02" + text))


def write_vowel_data(out):
    import nrbf

    os.makedirs(out, exist_ok=True)
    for speaker, folder in CHARACTER_FOLDERS.items():
        entries = [(clip, vowel_steps(sp, text)) for clip, (sp, text) in lines().items()
                   if sp == speaker and folder_of(clip, sp) == folder]
        with open(os.path.join(out, f"VowelData{folder}.bytes"), "wb") as f:
            f.write(nrbf.vowel_data_set(entries))


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--lines", action="store_true", help="the game's lines, from lines.table")
    p.add_argument("--clips", help="with --lines: the folder to write the clips into")
    p.add_argument("--vowel-data", help="with --lines: the folder for the vowel data")
    p.add_argument("--speaker", choices=sorted(speakers()))
    p.add_argument("--text", help="the line, in Traditional Chinese")
    p.add_argument("--out", help="the .ogg to write")
    p.add_argument("--vowels", help="the vowel track to write")
    a = p.parse_args(argv)
    if a.lines:
        if a.clips:
            write_clips(a.clips)
        if a.vowel_data:
            write_vowel_data(a.vowel_data)
        return 0
    if not (a.speaker and a.text and a.out and a.vowels):
        p.error("give --lines, or --speaker, --text, --out and --vowels")
    write_line(a.speaker, a.text, a.out, a.vowels)
    return 0


if __name__ == "__main__":
    sys.exit(main())
