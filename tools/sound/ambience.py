"""The ambient beds: the sea by day and by night, and the quarantine room's air.

Each is built as one period of a loop from the start: its noise is shaped in the frequency domain
over exactly one period, every tone completes a whole number of cycles in it, and every event (a
wave, a gull, a cricket's chirp) that runs past the end is wrapped back onto the start. The
settings live in data/sound/ambience.table.
"""

import os

import numpy as np

import dsp
from dsp import SR

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "data", "sound", "ambience.table")

TARGET_LUFS = -28.0
PEAK_CEILING_DB = -6.0


def _settings(name):
    return dsp.read_literal(TABLE)[name]


def _looped_noise(n, rng, curve):
    """White noise of one loop period, shaped by a gain curve; it repeats without a seam."""
    spec = np.fft.rfft(rng.standard_normal(n))
    spec *= curve(np.fft.rfftfreq(n, 1.0 / SR))
    y = np.fft.irfft(spec, n)
    return y / (np.std(y) + 1e-12)


def _whole_cycles(f, n):
    """The frequency nearest f that fits a whole number of cycles in n samples."""
    return max(1, round(f * n / SR)) * SR / n


def _add_wrapped(buf, pos, y):
    """Adds y into buf starting at pos, wrapping around its end."""
    n = len(buf)
    pos %= n
    while len(y):
        take = min(len(y), n - pos)
        buf[pos : pos + take] += y[:take]
        y = y[take:]
        pos = 0


def _pink(f):
    return 1.0 / np.sqrt(np.maximum(f, 20.0))


def _waves(n, rng, s):
    """Soft waves: a low continuous wash, and swells of brighter foam that rise and fall back."""
    out = np.zeros((n, 2))
    common = _looped_noise(n, rng, lambda f: _pink(f) * dsp.bandpass_curve(60, 700, 2)(f))
    for c in range(2):
        own = _looped_noise(n, rng, lambda f: _pink(f) * dsp.bandpass_curve(60, 700, 2)(f))
        out[:, c] += s["rumble"] * (0.7 * common + 0.3 * own)
    # Each wave: a swell of filtered noise, rising in about a second and a half, then draining.
    period = s["wave_period"]
    count = max(1, int(round(n / SR / period)))
    env = np.zeros((n, 2))
    for i in range(count):
        t0 = (i + 0.25 * (rng.random() - 0.5)) * n / count  # in samples
        rise, fall = s["rise"] * (0.8 + 0.4 * rng.random()), s["fall"] * (0.8 + 0.4 * rng.random())
        m = int((rise + fall * 3) * SR)
        t = np.arange(m) / SR
        shape = np.where(t < rise, np.sin(0.5 * np.pi * t / rise) ** 2, np.exp(-(t - rise) / fall))
        size = 0.6 + 0.4 * rng.random()
        pan = 0.6 * (rng.random() - 0.5)
        for c, g in enumerate((0.5 - 0.5 * pan, 0.5 + 0.5 * pan)):
            column = np.zeros(n)
            _add_wrapped(column, int(t0), size * g * 2 * shape)
            env[:, c] += column
    foam_curve = lambda f: _pink(f) * dsp.bandpass_curve(s["foam_lo"], s["foam_hi"], 2)(f)
    for c in range(2):
        foam = _looped_noise(n, rng, foam_curve)
        out[:, c] += s["foam"] * foam * env[:, c]
    return out


def _gull(rng, s):
    """One distant gull's call: a rise and a falling cry, with a few soft harmonics."""
    dur = s["gull_length"] * (0.8 + 0.4 * rng.random())
    m = int(dur * SR)
    t = np.linspace(0, 1, m)
    base = s["gull_pitch"] * (0.9 + 0.2 * rng.random())
    contour = base * (0.8 + 0.55 * np.sin(np.pi * np.minimum(t * 1.6, 1.0)) - 0.25 * t)
    contour *= 1.0 + 0.01 * np.sin(dsp.TWO_PI * 28.0 * t * dur)
    theta = dsp.phase_of(contour)
    y = dsp.harmonic_stack([1.0, 0.35, 0.15, 0.06], float(contour.max()), m, theta=theta,
                           f_limit=6000.0)
    env = np.sin(np.pi * t) ** 1.5 * (1.0 - 0.3 * t)
    return y * env


def amb_day():
    s = _settings("amb_day")
    rng = dsp.rng_for("amb_day")
    n = dsp.loop_length_near(int(s["seconds"] * SR))
    bed = _waves(n, rng, s)
    dry = np.zeros((n, 2))
    send = np.zeros((n, 2))
    for t0, calls, pan in s["gulls"]:
        pos = int(t0 * SR)
        for k in range(calls):
            y = _gull(rng, s)
            y = dsp.spectral_filter(y, dsp.lowpass_curve(3200, 2)) * s["gull_level"]
            for c, g in enumerate((np.cos((pan + 1) * np.pi / 4), np.sin((pan + 1) * np.pi / 4))):
                col = np.zeros(n)
                _add_wrapped(col, pos, g * y)
                dry[:, c] += 0.4 * col
                send[:, c] += col
            pos += int((len(y) / SR + 0.12 + 0.2 * rng.random()) * SR)
    ir = dsp.reverb_ir(2.5, 0.8, 0.5, 4000.0)
    birds = dsp.mix_with_reverb(dry, send, ir, 0.6, circular=True)
    return _finish(bed + birds)


def _crickets(n, rng, s):
    out = np.zeros((n, 2))
    for pitch, rate, pulses, level, pan in s["crickets"]:
        f = _whole_cycles(pitch, n)
        chirp_every = int(SR / rate)
        count = n // chirp_every
        step = n / count
        pulse_n = int(0.012 * SR)
        pulse = np.sin(np.pi * np.arange(pulse_n) / pulse_n) ** 2
        track = np.zeros(n)
        for i in range(count):
            start = int(i * step + 0.03 * SR * (rng.random() - 0.5))
            strength = 0.7 + 0.3 * rng.random()
            for p in range(pulses):
                _add_wrapped(track, start + p * int(0.028 * SR), strength * pulse)
        # A slow swell, as if the cricket paused and went on.
        slow = _whole_cycles(0.07 + 0.05 * rng.random(), n)
        swell = 0.65 + 0.35 * np.sin(dsp.TWO_PI * slow * np.arange(n) / SR + rng.random() * 6)
        tone = np.sin(dsp.TWO_PI * f * np.arange(n) / SR) * track * swell * level
        for c, g in enumerate((np.cos((pan + 1) * np.pi / 4), np.sin((pan + 1) * np.pi / 4))):
            out[:, c] += g * tone
    return out


def amb_night():
    s = _settings("amb_night")
    rng = dsp.rng_for("amb_night")
    n = dsp.loop_length_near(int(s["seconds"] * SR))
    bed = _waves(n, rng, s)
    bugs = _crickets(n, rng, s)
    ir = dsp.reverb_ir(2.0, 0.78, 0.5, 5000.0)
    bugs = dsp.mix_with_reverb(0.5 * bugs, bugs, ir, 0.5, circular=True)
    return _finish(bed + bugs)


def amb_room():
    """The quarantine room: the hush of filtered ventilation, a faint low hum, a slow breath of
    the air handler rising and falling."""
    s = _settings("amb_room")
    rng = dsp.rng_for("amb_room")
    n = dsp.loop_length_near(int(s["seconds"] * SR))
    t = np.arange(n) / SR
    out = np.zeros((n, 2))
    air_curve = lambda f: _pink(f) * dsp.bandpass_curve(80, s["air_top"], 2)(f)
    common = _looped_noise(n, rng, air_curve)
    breath_f = _whole_cycles(s["breath_rate"], n)
    breath = 1.0 + s["breath_depth"] * np.sin(dsp.TWO_PI * breath_f * t)
    for c in range(2):
        own = _looped_noise(n, rng, air_curve)
        out[:, c] += s["air"] * (0.6 * common + 0.4 * own) * breath
    hum = np.zeros(n)
    for f, level in s["hum"]:
        hum += level * np.sin(dsp.TWO_PI * _whole_cycles(f, n) * t + rng.random() * 6)
    out += hum[:, None]
    # The fan's blades: a soft low rumble that pulses with their turning.
    rumble = _looped_noise(n, rng, dsp.bandpass_curve(40, 160, 2))
    blade_f = _whole_cycles(s["blade_rate"], n)
    out += (s["rumble"] * rumble * (1.0 + 0.3 * np.sin(dsp.TWO_PI * blade_f * t)))[:, None]
    return _finish(out)


def _finish(x):
    gain = dsp.undb(TARGET_LUFS - dsp.loudness(x))
    peak = np.max(np.abs(x)) * gain
    if dsp.db(peak) > PEAK_CEILING_DB:
        gain *= dsp.undb(PEAK_CEILING_DB) / peak
    return x * gain, 0, len(x)


BUILDERS = {"amb_day": amb_day, "amb_night": amb_night, "amb_room": amb_room}
