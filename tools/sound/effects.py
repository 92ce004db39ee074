"""The interface and game sound effects: short, soft, mono.

Tuned effects are played on the music's instruments (a few notes, with a small room around them);
the rest are shaped noise and gliding sines. Every effect is brought to the same loudness, taken as
its loudest 100 ms, so that a tap and a chime sit at one level and the mixer sets the balance.
"""

import numpy as np

import dsp
import instruments
from dsp import SR

TARGET_SHORT_LUFS = -20.0
PEAK_CEILING_DB = -4.0

_room = None


def _ir():
    global _room
    if _room is None:
        _room = dsp.reverb_ir(1.2, 0.7, 0.45, 6000.0, predelay=0.008)[:, 0].copy()
    return _room


def _buf(seconds):
    return np.zeros(int(seconds * SR))


def _put(buf, at, y):
    pos = int(at * SR)
    end = min(len(buf), pos + len(y))
    buf[pos:end] += y[: end - pos]


def _notes(seconds, notes, room=0.25):
    """[(start s, note name, held s, velocity, instrument), ...] played into a clip."""
    buf = _buf(seconds)
    for i, (at, name, held, vel, inst) in enumerate(notes):
        rng = dsp.rng_for("effect", i, name, at)
        y = instruments.render_note(instruments.instrument(inst), dsp.midi_of(name), held, vel, rng)
        _put(buf, at, y)
    return _with_room(buf, room)


def _with_room(x, room):
    if room <= 0:
        return x
    ir = _ir()
    size = dsp.fast_len(len(x) + len(ir))
    wet = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(ir, size), size)[: len(x)]
    y = x + room * wet
    return y * dsp.ramp_out(len(y), min(0.08, len(y) / SR / 4))


def _glide(f0, f1, seconds, glide, decay, harmonics=(1.0,), attack=0.002):
    """A sine (with a few harmonics) sliding from f0 to f1 and dying away."""
    n = int(seconds * SR)
    t = np.arange(n) / SR
    freq = f1 + (f0 - f1) * np.exp(-t / glide)
    theta = dsp.phase_of(freq)
    y = dsp.harmonic_stack(list(harmonics), max(f0, f1), n, theta=theta)
    return y * dsp.exp_decay(n, decay) * dsp.ramp_in(n, attack) * dsp.ramp_out(n, 0.01)


def _noise(seconds, lo, hi, decay, rng, attack=0.001):
    n = int(seconds * SR)
    y = dsp.spectral_filter(rng.standard_normal(n), dsp.bandpass_curve(lo, hi, 3))
    y /= np.std(y) + 1e-12
    return y * dsp.exp_decay(n, decay) * dsp.ramp_in(n, attack) * dsp.ramp_out(n, 0.005)


def _sweep(seconds, f_from, f_to, rng, width=1.6, shape=None):
    """Noise through a band that slides from f_from to f_to: a whoosh. Filtered in short
    overlapping frames, each with its own band."""
    n = int(seconds * SR)
    noise = rng.standard_normal(n + 1024)
    out = np.zeros(n + 1024)
    frame, hop = 1024, 256
    win = np.hanning(frame)
    f = np.fft.rfftfreq(frame, 1.0 / SR)
    for s in range(0, n, hop):
        x = s / max(n - 1, 1)
        centre = f_from * (f_to / f_from) ** x
        g = dsp.bandpass_curve(centre / width, centre * width, 2)(f)
        seg = np.fft.irfft(np.fft.rfft(noise[s : s + frame] * win) * g, frame)
        out[s : s + frame] += seg * win
    out = out[:n]
    out /= np.std(out) + 1e-12
    env = shape if shape is not None else np.sin(np.pi * np.linspace(0, 1, n)) ** 2
    return out * env


def se_tap():
    y = _glide(1500, 1150, 0.07, 0.01, 0.016, (1.0, 0.15))
    y += 0.5 * _glide(420, 330, 0.07, 0.01, 0.01)
    return _with_room(y, 0.12)


def se_decide():
    return _notes(0.7, [(0.0, "A5", 0.12, 0.75, "celesta"), (0.075, "E6", 0.3, 0.8, "celesta")])


def se_cancel():
    return _notes(0.6, [(0.0, "E5", 0.1, 0.7, "felt"), (0.08, "A4", 0.25, 0.65, "felt")])


def se_open():
    rng = dsp.rng_for("se_open")
    buf = _buf(0.45)
    _put(buf, 0.0, 0.35 * _sweep(0.22, 500, 2600, rng))
    _put(buf, 0.06, _notes(0.38, [(0.0, "C6", 0.15, 0.55, "marimba")], room=0.0))
    return _with_room(buf, 0.2)


def se_close():
    rng = dsp.rng_for("se_close")
    buf = _buf(0.4)
    _put(buf, 0.0, 0.35 * _sweep(0.18, 2400, 500, rng))
    _put(buf, 0.1, _notes(0.3, [(0.0, "G5", 0.1, 0.45, "marimba")], room=0.0))
    return _with_room(buf, 0.2)


def se_page():
    rng = dsp.rng_for("se_page")
    buf = _buf(0.45)
    n = int(0.32 * SR)
    env = np.interp(np.arange(n) / SR, [0, 0.05, 0.2, 0.32], [0, 1, 0.6, 0])
    _put(buf, 0.0, 0.5 * _sweep(0.32, 1200, 3800, rng, width=2.2, shape=env))
    for at in (0.03, 0.11, 0.24):
        _put(buf, at, 0.35 * _noise(0.04, 1800, 6000, 0.008, rng))
    return _with_room(buf, 0.1)


def se_message():
    return _notes(1.3, [(0.0, "G5", 0.3, 0.7, "glass"), (0.13, "D6", 0.6, 0.75, "glass")],
                  room=0.3)


def se_send():
    buf = _buf(0.5)
    _put(buf, 0.0, 0.6 * _glide(480, 1250, 0.2, 0.06, 0.12, (1.0, 0.12), attack=0.02))
    _put(buf, 0.15, _notes(0.3, [(0.0, "C7", 0.1, 0.4, "celesta")], room=0.0))
    return _with_room(buf, 0.2)


def se_notify():
    return _notes(1.4, [(0.0, "C6", 0.2, 0.65, "bell"), (0.1, "E6", 0.2, 0.65, "bell"),
                        (0.2, "G6", 0.5, 0.7, "bell")], room=0.3)


def se_error():
    buf = _buf(0.55)
    for at, f in ((0.0, 330.0), (0.16, 277.0)):
        _put(buf, at, _glide(f * 1.02, f, 0.3, 0.02, 0.09, (1.0, 0.25, 0.06), attack=0.012))
    return _with_room(buf, 0.15)


def se_toggle():
    rng = dsp.rng_for("se_toggle")
    y = _glide(2100, 1900, 0.05, 0.005, 0.007, (1.0, 0.2))
    y += 0.4 * _glide(620, 520, 0.05, 0.008, 0.012)
    y[: int(0.01 * SR)] += 0.1 * _noise(0.01, 2000, 6000, 0.002, rng)
    return _with_room(y, 0.1)


def se_slider_tick():
    return _with_room(_glide(2700, 2500, 0.03, 0.004, 0.0045), 0.05)


def se_startup_00():
    """The phone starts: a low warm chord swells up, with a first soft glass note."""
    buf = _buf(1.9)
    pad = instruments.instrument("pad")
    inst = dict(pad, attack=0.5, release=0.8)
    for i, name in enumerate(("C3", "G3", "C4", "E4")):
        y = instruments.render_note(inst, dsp.midi_of(name), 0.7, 0.6, dsp.rng_for("s0", i))
        _put(buf, 0.0, 0.5 * y)
    _put(buf, 0.25, _notes(1.5, [(0.0, "G5", 0.4, 0.55, "glass")], room=0.0))
    return _with_room(buf * dsp.ramp_out(len(buf), 0.4), 0.3)


def se_startup_01():
    """While it loads: a higher chord, with a slow shimmer of notes turning over it."""
    buf = _buf(2.2)
    inst = dict(instruments.instrument("air_pad"), attack=0.4, release=0.8)
    for i, name in enumerate(("D4", "G4", "A4", "D5")):
        y = instruments.render_note(inst, dsp.midi_of(name), 1.2, 0.55, dsp.rng_for("s1", i))
        _put(buf, 0.0, 0.45 * y)
    notes = [(0.1 + 0.22 * i, name, 0.2, 0.4, "celesta")
             for i, name in enumerate(("G5", "A5", "D6", "G5", "A5", "D6", "E6"))]
    _put(buf, 0.0, _notes(2.2, notes, room=0.0))
    buf *= dsp.ramp_in(len(buf), 0.15) * dsp.ramp_out(len(buf), 0.5)
    return _with_room(buf, 0.35)


def se_startup_02():
    """Arrival: the chord opens out to C major with a rising harp and a bell on top."""
    notes = [(0.03 * i, name, 0.8, 0.55, "harp")
             for i, name in enumerate(("C4", "G4", "C5", "E5", "G5", "B5", "D6"))]
    notes += [(0.22, "G6", 1.0, 0.5, "bell"), (0.22, "C6", 1.0, 0.45, "glass")]
    buf = _notes(2.6, notes, room=0.0)
    inst = dict(instruments.instrument("pad"), attack=0.05, release=1.4)
    for i, name in enumerate(("C3", "G3", "E4", "B4")):
        y = instruments.render_note(inst, dsp.midi_of(name), 0.6, 0.5, dsp.rng_for("s2", i))
        _put(buf, 0.0, 0.35 * y)
    return _with_room(buf * dsp.ramp_out(len(buf), 0.5), 0.35)


def se_item():
    notes = [(0.055 * i, name, 0.15, 0.6, "celesta")
             for i, name in enumerate(("G5", "B5", "D6", "G6"))]
    notes.append((0.24, "B6", 0.5, 0.5, "glass"))
    return _notes(1.2, notes, room=0.3)


def se_camera():
    rng = dsp.rng_for("se_camera")
    buf = _buf(0.2)
    for at, lo, level in ((0.0, 1500, 0.4), (0.05, 1100, 0.3)):
        _put(buf, at, level * _noise(0.04, lo, 6000, 0.006, rng, attack=0.0008))
        _put(buf, at, 0.5 * level * _glide(900, 700, 0.05, 0.005, 0.012))
    _put(buf, 0.0, 0.3 * _glide(180, 120, 0.1, 0.01, 0.03))
    return _with_room(buf, 0.1)


def se_door():
    """The quarantine room's door: a soft slide, then it settles closed with a muffled latch."""
    rng = dsp.rng_for("se_door")
    buf = _buf(1.0)
    n = int(0.55 * SR)
    env = np.interp(np.arange(n) / SR, [0, 0.15, 0.45, 0.55], [0, 1, 0.7, 0])
    slide = _noise(0.55, 150, 900, 10.0, rng) * env
    _put(buf, 0.0, 0.25 * slide)
    _put(buf, 0.5, 0.8 * _glide(95, 70, 0.25, 0.02, 0.06, (1.0, 0.3)))
    _put(buf, 0.5, 0.3 * _noise(0.1, 120, 1200, 0.02, rng))
    _put(buf, 0.56, 0.12 * _noise(0.03, 1200, 4500, 0.004, rng))
    return _with_room(buf, 0.2)


def se_footsteps():
    """Four soft steps on a tiled floor, each a little different."""
    rng = dsp.rng_for("se_footsteps")
    buf = _buf(2.0)
    for i in range(4):
        at = 0.05 + 0.46 * i + 0.02 * (rng.random() - 0.5)
        level = 0.85 + 0.15 * rng.random()
        _put(buf, at, level * _noise(0.12, 90, 700, 0.025, rng, attack=0.004))
        _put(buf, at + 0.01, 0.18 * level * _noise(0.1, 900, 3500, 0.03, rng, attack=0.008))
    return _with_room(buf, 0.15)


def se_heart():
    """A touch answered: a warm rising tone, and a small sparkle above it."""
    buf = _buf(0.8)
    _put(buf, 0.0, 0.7 * _glide(380, 700, 0.35, 0.08, 0.14, (1.0, 0.3, 0.08), attack=0.015))
    _put(buf, 0.09, _notes(0.7, [(0.0, "E6", 0.2, 0.5, "glass")], room=0.0))
    return _with_room(buf, 0.25)


def se_result():
    notes = [(0.12 * i, name, 0.14, 0.7, "marimba")
             for i, name in enumerate(("C5", "E5", "G5", "C6", "D6", "E6"))]
    notes += [(0.75, "C6", 1.2, 0.6, "bell"), (0.75, "E6", 1.2, 0.55, "bell"),
              (0.75, "G6", 1.2, 0.5, "bell")]
    notes += [(0.75 + 0.04 * i, name, 1.0, 0.45, "harp")
              for i, name in enumerate(("C4", "G4", "C5", "E5"))]
    return _notes(2.8, notes, room=0.3)


def _finished(fn):
    def build():
        y = fn()
        gain = dsp.undb(TARGET_SHORT_LUFS - dsp.short_loudness(y))
        peak = np.max(np.abs(y)) * gain
        if dsp.db(peak) > PEAK_CEILING_DB:
            gain *= dsp.undb(PEAK_CEILING_DB) / peak
        # No sound starts or ends on a step.
        return y * gain * dsp.ramp_in(len(y), 0.0005) * dsp.ramp_out(len(y), 0.005)

    return build


BUILDERS = {
    name: _finished(fn)
    for name, fn in sorted(globals().items())
    if name.startswith("se_") and callable(fn)
}
