"""Renders a score from data/sound/music/ into a seamless loop.

A score is a Python literal: tempo, metre, bars, an optional intro (bars played once), a chord
progression, and tracks. Each track is a melody ('notes'), held chords ('style': 'pad'), a figure
played on every chord ('style': 'pattern'), or a percussion grid ('style': 'drums').

The loop is made seamless by construction: the notes of the looping part are rendered with their
full release, and everything that sounds past the loop's end is added back onto its start; the
reverb is then applied as a circular convolution, so the loop's start already holds the echoes of
its end. The result is exactly periodic. With an intro, the file is the intro and the first pass
as a listener hears it from silence, until the intro's echoes have died, and from there one full
period of the loop: the loop region starts a few seconds after the intro ends.
"""

import os

import numpy as np

import dsp
import instruments
import score
from dsp import SR

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MUSIC_DIR = os.path.join(ROOT, "data", "sound", "music")

TARGET_LUFS = -20.0
PEAK_CEILING_DB = -3.0  # before encoding; the codec adds a little on top
TAIL_SECONDS = 10.0  # room for the longest release after the last note
INTRO_SETTLE_SECONDS = 4.0  # after the intro, how long until its echoes are gone
# The seam sits this long before a downbeat, in the sustain of the bar before, so that no note
# starts on it; a file that starts there still seems to start on the beat.
SEAM_LEAD_SECONDS = 0.04

DRUM_LEVELS = {"X": 1.0, "x": 0.8, "o": 0.55, ".": 0.3, "-": 0.0}


def song_names():
    return sorted(f[:-6] for f in os.listdir(MUSIC_DIR) if f.endswith(".score"))


def load(name):
    return dsp.read_literal(os.path.join(MUSIC_DIR, name + ".score"))


def _track_notes(song, track, where):
    meter = song["meter"]
    src = track.get("notes_from")
    if src:
        other_name, other_track = src.split(":")
        other = load(other_name) if other_name else song
        text = next(t for t in other["tracks"] if t["name"] == other_track)["notes"]
    else:
        text = track["notes"]
    notes, beats = score.parse_notes(text, meter, where, track.get("transpose", 0))
    return notes, beats


def _pattern_tokens(text):
    out, last = [], 1.0
    for tok in text.split():
        vel = None
        if "@" in tok:
            tok, v = tok.split("@", 1)
            vel = float(v)
        if ":" in tok:
            tok, ln = tok.split(":", 1)
            last = score.length(ln, "pattern")
        out.append((tok.split("+"), last, vel))
    return out


def _chord_events(song, track, where):
    """Notes for a 'pad' or 'pattern' track, from the song's (or the track's) progression."""
    meter = song["meter"]
    chords, beats = score.parse_chords(track.get("chords", song.get("chords", "")), meter, where,
                                       track.get("transpose", 0))
    lo, hi = (dsp.midi_of(x) for x in track.get("range", ("G3", "E5")))
    blo, bhi = (dsp.midi_of(x) for x in track.get("bass_range", ("E1", "E3")))
    size = track.get("voices", 4)
    vel = track.get("velocity", 0.7)
    style = track["style"]
    gate = track.get("gate", 1.0)
    events, prev, prev_bass = [], None, None
    pattern = _pattern_tokens(track.get("pattern", "")) if style == "pattern" else None
    for start, length, chord in chords:
        if chord is None:
            continue
        voicing = score.voice_chord(chord, lo, hi, prev, size)
        prev = voicing
        root, iv, bass_pc = chord
        bass = score.place_bass(bass_pc, blo, bhi, prev_bass)
        prev_bass = bass
        if style == "pad":
            for m in voicing:
                events.append([start, length * gate, m, vel])
            continue
        degree = {"R": bass, "8": bass + 12}
        for name, step in (("3", 1), ("5", 2), ("7", 3)):
            if step < len(iv):
                degree[name] = score.place_bass((root + iv[step]) % 12, bass, bass + 11, bass)
        t = 0.0
        while t < length - 1e-6:
            for parts, step_len, v in pattern:
                if t >= length - 1e-6:
                    break
                held = min(step_len * gate, length - t + (step_len * gate - step_len))
                for p in parts:
                    if p == "-":
                        continue
                    if p == "C":
                        ms = voicing
                    elif p in degree:
                        ms = [degree[p]]
                    elif p.startswith("v"):
                        i = int(p[1:])
                        ms = [voicing[i % len(voicing)] + 12 * (i // len(voicing))]
                    else:
                        raise score.ScoreError(f"{where}: unknown pattern step {p!r}")
                    for m in ms:
                        events.append([start + t, held, m, vel if v is None else v])
                t += step_len
    return events, beats


def _drum_events(song, track, where):
    meter, bars = song["meter"], song["bars"]
    grid = track.get("grid", 4 * meter)
    bars_text = [b.strip() for b in track["pattern"].split("|") if b.strip()]
    events = []
    for bar in range(bars):
        cells = bars_text[bar % len(bars_text)].replace(" ", "")
        if len(cells) != grid:
            raise score.ScoreError(f"{where}: a drum bar needs {grid} cells, not {len(cells)}")
        for i, c in enumerate(cells):
            level = DRUM_LEVELS.get(c)
            if level is None:
                raise score.ScoreError(f"{where}: unknown drum cell {c!r}")
            if level:
                events.append([bar * meter + i * meter / grid, meter / grid, 0, level])
    return events, bars * meter


def events_of(song, name):
    """Every note of the song as (start_beat, held_beats, midi, velocity, track)."""
    total = song["bars"] * song["meter"]
    out = []
    for track in song["tracks"]:
        where = f"{name}.score, track {track['name']}"
        if "notes" in track or "notes_from" in track:
            evs, beats = _track_notes(song, track, where)
        elif track.get("style") in ("pad", "pattern"):
            evs, beats = _chord_events(song, track, where)
        elif track.get("style") == "drums":
            evs, beats = _drum_events(song, track, where)
        else:
            raise score.ScoreError(f"{where}: a track needs notes, chords or drums")
        if abs(beats - total) > 1e-6:
            raise score.ScoreError(f"{where}: {beats:g} beats, but the song has {total:g}")
        only = track.get("only")
        meter = song["meter"]
        for e in evs:
            bar = int(e[0] // meter) + 1
            if only and not any(a <= bar <= b for a, b in only):
                continue
            out.append((e[0], e[1], e[2], e[3], track))
    return out


def _pan_gains(pan):
    a = (pan + 1.0) * np.pi / 4.0
    return np.cos(a), np.sin(a)


def render(name, song=None, normalise=True):
    """Returns (samples of shape (n, 2), loop_start, loop_end)."""
    song = song or load(name)
    meter = song["meter"]
    intro_beats = song.get("intro", 0) * meter
    total_beats = song["bars"] * meter
    loop_n = dsp.loop_length_near(int(round((total_beats - intro_beats) * 60.0 / song["tempo"] * SR)))
    spb = loop_n / SR / (total_beats - intro_beats)  # the tempo, nudged to fit the period
    intro_n = int(round(intro_beats * spb * SR))
    tail_n = int(TAIL_SECONDS * SR)

    # Intro notes are placed from the file's start; loop notes from the loop's start.
    dry = {k: np.zeros((size, 2)) for k, size in (("intro", intro_n + tail_n),
                                                   ("loop", loop_n + tail_n))}
    send = {k: np.zeros_like(v) for k, v in dry.items()}
    for start, held, midi, vel, track in events_of(song, name):
        inst = dict(instruments.instrument(track["inst"]))
        inst.update(track.get("set", {}))
        rng = dsp.rng_for(name, track["name"], start, midi)
        jitter = track.get("humanize", 0.006)
        t = start * spb + (rng.random() - 0.5) * 2 * jitter
        v = float(np.clip(vel * (1.0 + (rng.random() - 0.5) * 0.1), 0.05, 1.0))
        y = instruments.render_note(inst, midi, held * spb, v, rng)
        y *= dsp.undb(track.get("gain", 0.0))
        pan = track.get("pan", 0.0)
        width = track.get("width", 0.0)
        if width:
            pan += width * ((midi % 7) / 3.0 - 1.0)
        gl, gr = _pan_gains(float(np.clip(pan, -1, 1)))
        part = "intro" if start < intro_beats - 1e-6 else "loop"
        pos = int(round(t * SR)) - (0 if part == "intro" else intro_n)
        pos = max(pos, 0)
        end = min(pos + len(y), len(dry[part]))
        seg = y[: end - pos]
        for buf, g in ((dry[part], 1.0), (send[part], track.get("send", 0.25))):
            buf[pos:end, 0] += g * gl * seg
            buf[pos:end, 1] += g * gr * seg

    rv = song.get("reverb", {})
    ir = dsp.reverb_ir(rv.get("seconds", 3.0), rv.get("size", 0.82), rv.get("damp", 0.35),
                       rv.get("tone", 7000.0))
    wet_level = rv.get("level", 1.0)

    periodic = dsp.mix_with_reverb(dsp.fold(dry["loop"], loop_n), dsp.fold(send["loop"], loop_n),
                                   ir, wet_level, circular=True)

    lead = int(SEAM_LEAD_SECONDS * SR)
    if intro_n == 0:
        out, loop_start = np.roll(periodic, lead, axis=0), 0
    else:
        settle = int(round(np.ceil(INTRO_SETTLE_SECONDS / spb) * spb * SR)) - lead
        first_n = intro_n + settle
        lin_dry = np.zeros((first_n + len(ir), 2))
        lin_send = np.zeros_like(lin_dry)
        for src, dst in ((dry, lin_dry), (send, lin_send)):
            a = src["intro"][: len(dst)]
            dst[: len(a)] += a
            b = src["loop"][: len(dst) - intro_n]
            dst[intro_n : intro_n + len(b)] += b
        first = dsp.mix_with_reverb(lin_dry, lin_send, ir, wet_level)[:first_n]
        # From the end of the first pass on, one period of the loop, starting at the same phase.
        rolled = np.roll(periodic, -settle, axis=0)
        fade = int(0.05 * SR)
        w = (0.5 - 0.5 * np.cos(np.pi * (np.arange(fade) + 0.5) / fade))[:, None]
        # Within the fade the first pass and the loop differ only by echoes long since faded.
        # The fade ends well before the loop starts, so that the loop's own end leads into it.
        head = first.copy()
        a = first_n - dsp.LOOP_PAD - fade
        head[a : a + fade] = (1 - w) * first[a : a + fade] + w * rolled[loop_n - fade - dsp.LOOP_PAD :
                                                                   loop_n - dsp.LOOP_PAD]
        head[a + fade :] = rolled[loop_n - dsp.LOOP_PAD :]
        out = np.concatenate([head, rolled])
        loop_start = first_n
    loop_end = loop_start + loop_n

    if not normalise:
        return out, loop_start, loop_end
    gain = dsp.undb(TARGET_LUFS - dsp.loudness(periodic))
    peak = np.max(np.abs(out)) * gain
    if dsp.db(peak) > PEAK_CEILING_DB:
        gain *= dsp.undb(PEAK_CEILING_DB) / peak
    return out * gain, loop_start, loop_end
