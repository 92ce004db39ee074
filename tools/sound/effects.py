"""The interface and game sound effects: short, soft, mono.

Tuned effects are played on the music's instruments (a few notes, with a small room around them);
the rest are shaped noise and gliding sines. Every effect is brought to the same loudness, taken as
its loudest 100 ms, so that a tap and a chime sit at one level and the mixer sets the balance.
"""

import numpy as np

import ambience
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


# --- the room, the town and the glass of the visiting window ---------------------------------


def se_knock():
    """Two soft knocks on a door: a muffled knuckle thump with a little wood in it."""
    rng = dsp.rng_for("se_knock")
    buf = _buf(0.55)
    for at in (0.0, 0.2):
        y = _mix(0.8 * _glide(180, 120, 0.14, 0.02, 0.035), 0.25 * _noise(0.05, 300, 2200, 0.012,
                                                                           rng))
        _put(buf, at, y)
    return _with_room(buf, 0.2)


def se_glass():
    """A finger on the thick glass of the visiting window: a dull tap with a faint ring."""
    rng = dsp.rng_for("se_glass")
    y = _mix(0.5 * _noise(0.06, 800, 5000, 0.01, rng), 0.35 * _glide(2300, 2250, 0.35, 0.05, 0.09),
             0.4 * _glide(520, 500, 0.3, 0.05, 0.05), np.zeros(int(0.4 * SR)))
    return _with_room(y, 0.15)


def se_glass_rub():
    """A palm drawn over the glass: a soft high hiss that swells and fades."""
    return 0.6 * _sweep(0.7, 2400, 3600, dsp.rng_for("se_glass_rub"), width=1.3)


def se_tap_soft():
    """A light touch on the forehead through the glass: a small, round tap."""
    return _with_room(_glide(700, 520, 0.12, 0.01, 0.03, (1.0, 0.2)), 0.1)


def se_thud():
    """Something soft meets the floor or a table: a low thump."""
    rng = dsp.rng_for("se_thud")
    y = _mix(_glide(110, 60, 0.3, 0.04, 0.08), 0.2 * _noise(0.08, 120, 900, 0.02, rng))
    return _with_room(y, 0.15)


def se_swish():
    """A movement in the air: wings, a bush, a gust."""
    return _sweep(0.55, 500, 2200, dsp.rng_for("se_swish"))


def se_cloth():
    """Cloth moving as someone stands or turns: two brushes of soft noise."""
    rng = dsp.rng_for("se_cloth")
    buf = _buf(0.5)
    _put(buf, 0.0, 0.7 * _sweep(0.22, 900, 1600, rng, width=2.0))
    _put(buf, 0.2, 0.5 * _sweep(0.25, 1400, 900, rng, width=2.0))
    return buf


def se_snap():
    """A small twig or a tap handle: a short dry crack."""
    rng = dsp.rng_for("se_snap")
    return _with_room(_noise(0.08, 900, 4000, 0.012, rng) + 0.3 * _glide(400, 250, 0.08, 0.01,
                                                                          0.02), 0.12)


def se_bird():
    """A small bird far off: two quick rising chirps."""
    buf = _buf(0.5)
    for at, f in ((0.0, 2600), (0.16, 3000)):
        _put(buf, at, 0.6 * _glide(f * 0.8, f, 0.12, 0.03, 0.05, (1.0, 0.1)))
    return _with_room(buf, 0.2)


def se_cat():
    """A cat's short soft mew: a voice that rises and falls."""
    n = int(0.45 * SR)
    t = np.arange(n) / SR
    freq = 520 + 180 * np.sin(np.pi * np.minimum(t / 0.4, 1.0))
    y = dsp.harmonic_stack([1.0, 0.5, 0.3, 0.15], 700, n, theta=dsp.phase_of(freq))
    env = np.sin(np.pi * np.minimum(t / 0.42, 1.0)) ** 1.5
    return _with_room(y * env, 0.15)


def se_dog():
    """A friendly dog a street away: two short muffled barks."""
    rng = dsp.rng_for("se_dog")
    buf = _buf(0.6)
    for at in (0.0, 0.25):
        y = _glide(420, 300, 0.16, 0.03, 0.06, (1.0, 0.6, 0.3))
        y += 0.2 * _pad_to(_noise(0.1, 300, 1500, 0.04, rng), len(y))
        _put(buf, at, y)
    return _with_room(dsp.spectral_filter(buf, dsp.lowpass_curve(1800, 2)), 0.25)


def se_vibe():
    """The phone vibrating on a table: two short buzzes."""
    buf = _buf(0.75)
    for at in (0.0, 0.4):
        n = int(0.25 * SR)
        y = dsp.harmonic_stack([1.0, 0.3, 0.1], 150, n) * dsp.ramp_in(n, 0.01) * dsp.ramp_out(n,
                                                                                            0.02)
        _put(buf, at, 0.7 * y)
    return buf


def se_chime():
    """A door chime or a distant clock: two bell notes, a fourth apart."""
    return _notes(1.6, [(0.0, "E5", 0.6, 0.6, "bell"), (0.35, "B4", 0.8, 0.55, "bell")], 0.3)


def se_heartbeat():
    """A heartbeat heard close: lub-dub."""
    buf = _buf(0.7)
    _put(buf, 0.0, _glide(70, 50, 0.18, 0.03, 0.05))
    _put(buf, 0.18, 0.7 * _glide(65, 48, 0.16, 0.03, 0.045))
    return buf


def se_breath():
    """A slow breath of someone asleep: air drawn in and let out."""
    rng = dsp.rng_for("se_breath")
    n = int(2.4 * SR)
    t = np.arange(n) / SR
    env = np.where(t < 1.0, np.sin(0.5 * np.pi * t / 1.0) ** 2, np.exp(-(t - 1.0) / 0.45))
    y = dsp.spectral_filter(rng.standard_normal(n), dsp.bandpass_curve(250, 1800, 2))
    return 0.5 * y / (np.std(y) + 1e-12) * env


def se_thunder():
    """Thunder far over the sea: a low roll that swells and dies away."""
    rng = dsp.rng_for("se_thunder")
    n = int(3.0 * SR)
    t = np.arange(n) / SR
    env = np.minimum(t / 0.3, 1.0) * np.exp(-t / 0.9)
    y = dsp.spectral_filter(rng.standard_normal(n), dsp.bandpass_curve(30, 260, 2))
    return y / (np.std(y) + 1e-12) * env


def se_hangup():
    """The line goes quiet: two low falling tones."""
    return _notes(0.7, [(0.0, "D5", 0.12, 0.6, "felt"), (0.14, "G4", 0.2, 0.55, "felt")])


def se_good():
    """Well done: a bright rising pair."""
    return _notes(0.8, [(0.0, "C6", 0.1, 0.7, "celesta"), (0.09, "G6", 0.3, 0.75, "celesta")])


def se_start():
    """Ready, go: three rising notes on the marimba."""
    return _notes(1.0, [(0.0, "G4", 0.1, 0.7, "marimba"), (0.12, "C5", 0.1, 0.7, "marimba"),
                        (0.24, "E5", 0.35, 0.8, "marimba")])


def se_duda():
    """Duda, the phone's mascot, chirps a reply: three small round blips."""
    buf = _buf(0.5)
    for i, (at, f) in enumerate(((0.0, 880), (0.11, 1050), (0.22, 960))):
        _put(buf, at, 0.7 * _glide(f * 0.9, f, 0.09, 0.02, 0.03, (1.0, 0.25)))
    return _with_room(buf, 0.12)


def se_duda_low():
    """Duda, puzzled: one low blip that sinks."""
    return _with_room(0.8 * _glide(620, 420, 0.25, 0.08, 0.08, (1.0, 0.25)), 0.12)


def se_duda_boing():
    """Duda bounces: a soft springy glide up and back."""
    n = int(0.4 * SR)
    t = np.arange(n) / SR
    freq = 500 + 400 * np.sin(2 * np.pi * 3.0 * t) * np.exp(-t / 0.2)
    y = dsp.harmonic_stack([1.0, 0.2], 900, n, theta=dsp.phase_of(freq))
    return _with_room(y * dsp.exp_decay(n, 0.15) * dsp.ramp_in(n, 0.003), 0.12)


def _pad_to(y, n):
    return np.concatenate([y, np.zeros(max(0, n - len(y)))])[:n]


def _mix(*ys):
    """The sum of sounds of different lengths, all starting together."""
    n = max(len(y) for y in ys)
    return sum(_pad_to(y, n) for y in ys)


# --- looped effects: each an exact period, so that it repeats without a seam ------------------


def _period(seconds):
    return dsp.loop_length_near(int(seconds * SR))


def _wrapped(n, events):
    """[(start seconds, samples)] added into one period of n samples, wrapping past its end. The
    events sit a quarter second late, so that none begins right at the seam."""
    buf = np.zeros(n)
    for at, y in events:
        pos = int((at + 0.25) * SR) % n
        while len(y):
            take = min(len(y), n - pos)
            buf[pos : pos + take] += y[:take]
            y = y[take:]
            pos = 0
    return buf


def _periodic_noise(n, rng, curve):
    y = np.fft.irfft(np.fft.rfft(rng.standard_normal(n)) * curve(np.fft.rfftfreq(n, 1.0 / SR)), n)
    return y / (np.std(y) + 1e-12)


def loop_amb_rain():
    """Steady rain on the roof and the window: soft wide noise with drops in it."""
    rng = dsp.rng_for("amb_rain")
    n = _period(12.0)
    bed = _periodic_noise(n, rng, lambda f: dsp.bandpass_curve(300, 6000, 2)(f) / np.sqrt(
        np.maximum(f, 50.0)) * 30)
    drops = [(rng.random() * n / SR, 0.15 * _glide(3000 + 2000 * rng.random(), 2500, 0.03, 0.01,
                                                   0.008)) for _ in range(160)]
    return 0.5 * bed + _wrapped(n, drops)


def loop_se_water():
    """Running water from a tap or a shower."""
    rng = dsp.rng_for("se_water")
    n = _period(6.0)
    return _periodic_noise(n, rng, lambda f: dsp.bandpass_curve(400, 5000, 2)(f))


def loop_se_rumble():
    """A car climbing on its rail: a low rumble with a slow rattle."""
    rng = dsp.rng_for("se_rumble")
    n = _period(4.0)
    y = _periodic_noise(n, rng, lambda f: dsp.bandpass_curve(40, 400, 2)(f))
    t = np.arange(n) / SR
    rate = round(6.0 * n / SR) * SR / n
    return y * (0.7 + 0.3 * np.sin(2 * np.pi * rate * t))


def loop_se_hornet():
    """A hornet circling: a buzz that comes and goes."""
    n = _period(4.0)
    t = np.arange(n) / SR
    f = round(210.0 * n / SR) * SR / n
    wobble = round(1.0 * n / SR) * SR / n
    y = dsp.harmonic_stack([1.0, 0.5, 0.3, 0.2, 0.1], 1100, n,
                           theta=2 * np.pi * f * t + 3.0 * np.sin(2 * np.pi * wobble * t))
    return 0.6 * y * (0.6 + 0.4 * np.sin(2 * np.pi * wobble * t))


def loop_se_clock():
    """A wall clock: one soft tick a second."""
    n = _period(2.0)
    return _wrapped(n, [(0.0, 0.7 * _glide(2600, 2400, 0.05, 0.005, 0.008)),
                        (1.0, 0.55 * _glide(2200, 2000, 0.05, 0.005, 0.008))])


def loop_se_callphone():
    """An incoming call: a gentle two-note ring, then a pause."""
    n = _period(3.0)
    ring = _notes(1.4, [(0.0, "E5", 0.15, 0.6, "glass"), (0.18, "G#5", 0.15, 0.6, "glass"),
                        (0.36, "E5", 0.15, 0.6, "glass"), (0.54, "G#5", 0.3, 0.6, "glass")], 0.2)
    return _wrapped(n, [(0.0, ring)])


def loop_se_music_box():
    """A carousel far off: a small music-box waltz."""
    n = _period(4.5)
    tune = [("C6", 0), ("E6", 0.5), ("G6", 1.0), ("E6", 1.5), ("F6", 2.25), ("D6", 2.75),
            ("B5", 3.25), ("G5", 3.75)]
    events = []
    for i, (note, at) in enumerate(tune):
        rng = dsp.rng_for("music_box", i)
        y = instruments.render_note(instruments.instrument("celesta"), dsp.midi_of(note), 0.4,
                                    0.6, rng)
        events.append((at, y))
    return _wrapped(n, events)


def loop_se_timepass():
    """Time passing: a slow shimmer of high notes turning over."""
    n = _period(4.0)
    events = []
    for i, (note, at) in enumerate((("E6", 0.0), ("B5", 1.0), ("G#5", 2.0), ("C#6", 3.0))):
        rng = dsp.rng_for("timepass", i)
        events.append((at, 0.6 * instruments.render_note(instruments.instrument("glass"),
                                                         dsp.midi_of(note), 0.8, 0.5, rng)))
    return _wrapped(n, events)


def loop_se_timeup():
    """The last seconds of a game: a soft beep twice a second."""
    n = _period(1.0)
    beep = 0.6 * _glide(1320, 1320, 0.12, 0.01, 0.04, (1.0, 0.2))
    return _wrapped(n, [(0.0, beep), (0.5, beep)])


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

# Loops are brought to the level of the effects' loudest 100 ms, a little below: they go on.
TARGET_LOOP_LUFS = -21.0


def _finished_loop(name, fn):
    # A loop keeps its ends as they are, so that it repeats without a seam. An ambience (amb_)
    # sits at the level of the other beds.
    def build():
        y = fn()
        if name.startswith("amb_"):
            y = y * dsp.undb(ambience.TARGET_LUFS - dsp.loudness(y))
        else:
            y = y * dsp.undb(TARGET_LOOP_LUFS - dsp.short_loudness(y))
        peak = np.max(np.abs(y))
        if dsp.db(peak) > PEAK_CEILING_DB:
            y *= dsp.undb(PEAK_CEILING_DB) / peak
        return y, 0, len(y)

    return build


# Looped effects: name -> a function returning (one period, 0, its length).
LOOPS = {
    name[len("loop_"):]: _finished_loop(name[len("loop_"):], fn)
    for name, fn in sorted(globals().items())
    if name.startswith("loop_") and callable(fn)
}
