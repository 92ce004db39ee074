"""The instruments that the music is played on, each a small additive or FM recipe made of sines.

An instrument is a dict of settings (data/sound/instruments.table) whose 'kind' picks the recipe
below; render_note() turns one note into mono samples, its release included. Every partial stays
under dsp.F_LIMIT, so nothing aliases.
"""

import os

import numpy as np

import dsp
from dsp import SR

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "data", "sound", "instruments.table")

_table = None


def instrument(name):
    global _table
    if _table is None:
        _table = dsp.read_literal(TABLE)
    if name not in _table:
        raise KeyError(f"no instrument {name!r} in instruments.table")
    return _table[name]


def render_note(inst, midi, seconds, vel, rng):
    """One note: `seconds` is how long the key is held; the release follows it."""
    kind = inst["kind"]
    f = dsp.hz(midi)
    if kind == "struck":
        return _struck(inst, f, seconds, vel, rng)
    if kind == "pad":
        return _pad(inst, f, seconds, vel, rng)
    if kind == "lead":
        return _lead(inst, f, seconds, vel, rng)
    if kind == "bell":
        return _bell(inst, f, seconds, vel)
    if kind == "noise":
        return _noise_hit(inst, seconds, vel, rng)
    if kind == "drum":
        return _drum(inst, vel, rng)
    raise ValueError(f"unknown instrument kind {kind!r}")


def _struck(inst, f, seconds, vel, rng):
    """A struck or plucked tone: harmonics whose upper partials die away faster, as on a string.

    Settings: body (seconds for the fundamental to fall by 1/e, at middle C; lower notes ring
    longer), upper (0..1: how much faster each higher harmonic decays), tilt (harmonic k has
    amplitude k^-tilt, steeper when played softly by vel_soften), harmonics (how many), fmax (Hz, a
    soft top), attack and release (seconds), detune (cents: a second string beating with the first),
    partials (extra inharmonic [ratio, amplitude, decay seconds] triples, as on bars and bells).
    """
    body = inst.get("body", 2.0) * (261.6 / f) ** inst.get("body_slope", 0.35)
    upper = inst.get("upper", 0.4)
    rate = 1.0 / (body * SR)
    tail = min(body * 7.0, seconds + inst.get("release", 0.2) + 0.05)
    n = int(tail * SR) + 1
    tilt = inst.get("tilt", 1.5) + inst.get("vel_soften", 0.8) * (1.0 - vel)
    nh = inst.get("harmonics", 16)
    k = np.arange(1, nh + 1)
    fmax = inst.get("fmax", 8000.0)
    amps = k ** (-tilt) / np.sqrt(1.0 + (k * f / fmax) ** 4)
    # Harmonic k decays at rate (1 - upper) + k * upper (in units of the fundamental's rate).
    r = np.exp(-upper * rate)
    y = dsp.harmonic_stack(amps, f, n, rng.random() * dsp.TWO_PI, decay=r)
    cents = inst.get("detune", 0.0)
    if cents:
        f2 = f * 2 ** (cents / 1200.0)
        y = 0.5 * (y + dsp.harmonic_stack(amps, f2, n, rng.random() * dsp.TWO_PI, decay=r))
    y *= np.exp(-(1.0 - upper) * rate * np.arange(n))
    for ratio, amp, dec in inst.get("partials", []):
        fp = f * ratio
        if fp < dsp.F_LIMIT:
            y += amp * np.sin(dsp.phase_of(fp, n)) * dsp.exp_decay(n, dec)
    hammer = inst.get("hammer", 0.0)
    if hammer:
        # A little felt noise at the strike, low-passed near the note.
        m = int(0.03 * SR)
        noise = rng.standard_normal(m) * dsp.exp_decay(m, 0.006)
        noise = dsp.spectral_filter(noise, dsp.bandpass_curve(f * 0.8, f * 4.0, 1))
        y[:m] += hammer * vel * noise
    y *= dsp.ramp_in(n, inst.get("attack", 0.003))
    rel = inst.get("release", 0.2)
    gate = int(seconds * SR)
    if gate < n:
        m = n - gate
        y[gate:] *= 0.5 + 0.5 * np.cos(np.pi * np.minimum(np.arange(m) / max(rel * SR, 1), 1.0))
    return y * vel ** inst.get("vel_curve", 1.4)


def _pad(inst, f, seconds, vel, rng):
    """A soft sustained tone: a few slightly detuned copies of a dark harmonic stack, swelling in
    and out, with a slow stir of brightness so that a long chord does not sound frozen."""
    attack, release = inst.get("attack", 0.8), inst.get("release", 1.5)
    n = int((seconds + release) * SR) + 1
    nh = inst.get("harmonics", 10)
    k = np.arange(1, nh + 1)
    cut = inst.get("cut", 1500.0)
    amps = k ** (-inst.get("tilt", 1.2)) / np.sqrt(1.0 + (k * f / cut) ** 4)
    voices = inst.get("voices", 3)
    spread = inst.get("spread", 6.0)
    y = np.zeros(n)
    table = dsp.wavetable(amps, f * 1.01)
    for v in range(voices):
        cents = spread * (v - (voices - 1) / 2.0) / max((voices - 1) / 2.0, 1.0)
        fv = f * 2 ** (cents / 1200.0)
        y += dsp.table_osc(table, fv, n, rng.random() * dsp.TWO_PI)
    y /= voices
    stir = inst.get("stir", 0.15)
    if stir:
        t = np.arange(n) / SR
        y *= 1.0 + stir * np.sin(dsp.TWO_PI * inst.get("stir_rate", 0.23) * t + rng.random() * 6.0)
    y *= dsp.adsr(n, attack, 0.0, 1.0, release, seconds)
    return y * vel


def _lead(inst, f, seconds, vel, rng):
    """A breathy flute-like line: a few harmonics, a vibrato that comes in late, a soft breath."""
    attack, release = inst.get("attack", 0.04), inst.get("release", 0.15)
    n = int((seconds + release) * SR) + 1
    t = np.arange(n) / SR
    depth = inst.get("vibrato", 12.0) / 1200.0
    onset = np.clip((t - inst.get("vibrato_delay", 0.25)) / 0.3, 0.0, 1.0)
    rate = inst.get("vibrato_rate", 5.0)
    freq = f * 2 ** (depth * onset * np.sin(dsp.TWO_PI * rate * t + rng.random() * 6.0))
    theta = dsp.phase_of(freq) + rng.random() * dsp.TWO_PI
    amps = np.array(inst.get("harmonic_amps", [1.0, 0.25, 0.1, 0.04]))
    y = dsp.harmonic_stack(amps, f * 1.01, n, theta=theta)
    breath = inst.get("breath", 0.03)
    if breath:
        noise = rng.standard_normal(n)
        noise = dsp.spectral_filter(noise, dsp.bandpass_curve(f * 0.9, f * 3.0, 2))
        y += breath * noise / (np.std(noise) + 1e-9)
    y *= dsp.adsr(n, attack, 0.3, inst.get("sustain", 0.85), release, seconds)
    return y * vel


def _bell(inst, f, seconds, vel):
    """A soft FM bell: the modulator's depth dies away faster than the tone, so it mellows."""
    dec = inst.get("decay", 2.0) * (523.0 / f) ** 0.3
    n = int(min(dec * 6.0, seconds + inst.get("release", 1.0)) * SR) + 1
    ratio = inst.get("ratio", 3.5)
    index = inst.get("index", 1.2) * (0.5 + 0.5 * vel)
    fm = f * ratio
    # Keep the upper sidebands (about (index + 2) * fm above the carrier) under the limit.
    while f + (index + 2) * fm > dsp.F_LIMIT and index > 0.1:
        index *= 0.7
    idx = index * dsp.exp_decay(n, inst.get("index_decay", 0.4))
    mod = idx * np.sin(dsp.phase_of(fm, n))
    y = np.sin(dsp.phase_of(f, n) + mod)
    y += inst.get("octave", 0.0) * np.sin(dsp.phase_of(2 * f, n)) * dsp.exp_decay(n, dec * 0.5)
    y *= dsp.exp_decay(n, dec) * dsp.ramp_in(n, inst.get("attack", 0.004))
    y *= dsp.ramp_out(n, min(0.3, n / SR / 3))
    return y * vel ** 1.3


def _noise_hit(inst, seconds, vel, rng):
    """A shaker or brush: band-limited noise with a short rise and an exponential fall."""
    dec = inst.get("decay", 0.05)
    n = int(dec * 8 * SR) + 1
    noise = rng.standard_normal(n)
    noise = dsp.spectral_filter(noise, dsp.bandpass_curve(inst.get("lo", 3000), inst.get("hi", 7000)))
    noise /= np.std(noise) + 1e-9
    y = noise * dsp.exp_decay(n, dec) * dsp.ramp_in(n, inst.get("attack", 0.004))
    y *= dsp.ramp_out(n, n / SR / 4)
    return y * vel * 0.3


def _drum(inst, vel, rng):
    """A soft drum or wood tone: sines that glide down in pitch and die away, plus a little noise."""
    n = int(inst.get("length", 0.4) * SR)
    y = np.zeros(n)
    t = np.arange(n) / SR
    for f_start, f_end, glide, amp, dec in inst.get("tones", []):
        freq = f_end + (f_start - f_end) * np.exp(-t / glide)
        y += amp * np.sin(dsp.phase_of(freq)) * dsp.exp_decay(n, dec)
    click = inst.get("click", 0.0)
    if click:
        m = int(0.02 * SR)
        noise = rng.standard_normal(m) * dsp.exp_decay(m, 0.004)
        noise = dsp.spectral_filter(noise, dsp.bandpass_curve(inst.get("click_lo", 800),
                                                              inst.get("click_hi", 4000)))
        y[:m] += click * noise
    y *= dsp.ramp_in(n, inst.get("attack", 0.002)) * dsp.ramp_out(n, 0.05)
    return y * vel
