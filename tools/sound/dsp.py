"""Signal building blocks shared by the music, ambience, effect and voice generators.

Everything here is plain numpy and deterministic: the same call gives the same samples on every run,
so the cooked Ogg files are the same bytes each time.
"""

import ast
import os
import struct
import subprocess
import wave
import zlib

import numpy as np

SR = 48000
TWO_PI = 2.0 * np.pi

# Sines above this are left out of every tone, well under Nyquist, so nothing folds back.
F_LIMIT = 15000.0

NOTE_OFFSETS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def read_literal(path):
    """Reads a data file that holds one Python literal (dicts, lists, strings, numbers, comments)."""
    with open(path, encoding="utf-8") as f:
        return ast.literal_eval(f.read())


def stable_seed(*parts):
    """A seed that depends only on the given names, never on the process (unlike hash())."""
    return zlib.crc32("/".join(str(p) for p in parts).encode("utf-8"))


def rng_for(*parts):
    return np.random.default_rng(stable_seed(*parts))


def midi_of(name):
    """'C4' is 60, 'F#3' is 54, 'Bb5' is 82."""
    letter = name[0].upper()
    if letter not in NOTE_OFFSETS:
        raise ValueError(f"not a note: {name!r}")
    rest = name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        raise ValueError(f"not a note: {name!r}") from None
    return 12 * (octave + 1) + NOTE_OFFSETS[letter] + shift


def hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def db(x):
    return 20.0 * np.log10(np.maximum(x, 1e-12))


def undb(d):
    return 10.0 ** (d / 20.0)


# --- oscillators -----------------------------------------------------------------------------


BLOCK = 16384  # samples per pass: small enough for the working arrays to stay in cache


def harmonic_stack(amps, f0, n, phase=0.0, decay=None, theta=None, f_limit=F_LIMIT, floor=1e-5):
    """Sums amps[k-1] * r**(k t) * sin(k * theta) for k = 1..len(amps), over n samples.

    theta is the running phase of the fundamental: f0 Hz from `phase` unless an array is given
    (for vibrato). With decay = r (per sample), harmonic k dies away k times as fast as the
    fundamental, much as a struck string's upper partials do. The Chebyshev recurrence
    s[k+1] = 2 r cos(theta) s[k] - r^2 s[k-1] gives every harmonic from one cosine and one sine.
    Harmonics above f_limit (k * f0, f0 being the highest fundamental) are left out.
    """
    out = np.zeros(n)
    kmax = max(1, int(f_limit // max(f0, 1.0)))
    amps = list(amps[:kmax])
    if n == 0 or not amps:
        return out
    alive = [n] * len(amps)
    if decay is not None and decay < 1.0:
        # Cut each harmonic where it has died away, which also keeps denormals out.
        alive = [min(n, int(np.log(floor) / (k * np.log(decay))) + 1) for k in range(1, len(amps) + 1)]
    if theta is None:
        w = TWO_PI * f0 / SR
        base = np.exp(1j * w * np.arange(min(BLOCK, n)))
    for s in range(0, n, BLOCK):
        e = min(s + BLOCK, n)
        if alive[0] <= s:
            break
        if theta is None:
            z = base[: e - s] * np.exp(1j * (w * s + phase))
            c, sn = z.real, z.imag
        else:
            c, sn = np.cos(theta[s:e]), np.sin(theta[s:e])
        if decay is None:
            c2 = 2.0 * c
            rr = None
            s_cur = sn
        else:
            r = np.exp(np.log(decay) * np.arange(s, e))
            c2 = 2.0 * r * c
            rr = r * r
            s_cur = r * sn
        s_prev = np.zeros(e - s)
        for k, a in enumerate(amps, start=1):
            length = min(e, alive[k - 1]) - s
            if length <= 0:
                break
            out[s : s + length] += a * s_cur[:length]
            if k == len(amps):
                break
            s_next = c2 * s_cur
            if rr is None:
                s_next -= s_prev
            else:
                s_next -= rr * s_prev
            s_prev, s_cur = s_cur, s_next
    return out


TABLE_SIZE = 4096


def wavetable(amps, f0, f_limit=F_LIMIT):
    """One cycle of sum(amps[k-1] sin(k x)), harmonics above f_limit left out, for table_osc."""
    kmax = max(1, int(f_limit // max(f0, 1.0)))
    x = TWO_PI * np.arange(TABLE_SIZE + 1) / TABLE_SIZE
    table = np.zeros(TABLE_SIZE + 1)
    for k, a in enumerate(amps[:kmax], start=1):
        table += a * np.sin(k * x)
    return table


def table_osc(table, f, n, phase=0.0):
    """Reads a wavetable at a steady f Hz, with linear interpolation, over n samples.

    Far cheaper than summing the sines again for a long steady tone; with a 4096-point cycle and a
    few dozen harmonics the interpolation error stays some 80 dB down. The phase is a 32-bit
    fixed-point accumulator, so no floating-point modulo is needed.
    """
    inc = int(round(f / SR * 2**32))
    start = int(phase / TWO_PI * 2**32) & 0xFFFFFFFF
    out = np.empty(n)
    shift = 32 - 12  # 4096 = 2^12 entries
    scale = 1.0 / (1 << shift)
    for s in range(0, n, BLOCK):
        e = min(s + BLOCK, n)
        ph = (np.arange(s, e, dtype=np.int64) * inc + start) & 0xFFFFFFFF
        i = ph >> shift
        frac = (ph & ((1 << shift) - 1)) * scale
        lo = table[i]
        out[s:e] = lo + frac * (table[i + 1] - lo)
    return out


def phase_of(freq, n=None):
    """Running phase for a frequency in Hz, a constant or an array per sample."""
    if np.isscalar(freq):
        return TWO_PI * freq * np.arange(n) / SR
    return TWO_PI * np.cumsum(freq) / SR


def ramp_in(n, seconds):
    """A raised-cosine rise over the first `seconds` of n samples, 1 after it."""
    m = min(n, max(1, int(seconds * SR)))
    e = np.ones(n)
    e[:m] = 0.5 - 0.5 * np.cos(np.pi * (np.arange(m) + 0.5) / m)
    return e


def ramp_out(n, seconds):
    m = min(n, max(1, int(seconds * SR)))
    e = np.ones(n)
    e[n - m :] = 0.5 + 0.5 * np.cos(np.pi * (np.arange(m) + 0.5) / m)
    return e


def adsr(n, attack, decay, sustain, release, gate):
    """Attack, decay to sustain, hold until gate seconds, then a release that reaches zero."""
    e = np.ones(n)
    a_n = max(1, int(attack * SR))
    g_n = min(n, max(0, int(gate * SR)))
    m = min(a_n, n)
    e[:m] = 0.5 - 0.5 * np.cos(np.pi * (np.arange(m) + 0.5) / a_n)
    if decay > 0 and a_n < n:
        k = np.arange(n - a_n) / (decay * SR)
        e[a_n:] = sustain + (1.0 - sustain) * np.exp(-3.0 * k)
    if g_n < n:
        level = e[g_n - 1] if g_n > 0 else 0.0
        r_n = max(1, int(release * SR))
        m = min(r_n, n - g_n)
        e[g_n : g_n + m] = level * (0.5 + 0.5 * np.cos(np.pi * np.arange(m) / r_n))
        e[g_n + m :] = 0.0
    return e


def exp_decay(n, seconds):
    return np.exp(-np.arange(n) / (seconds * SR))


# --- filters ---------------------------------------------------------------------------------


def spectral_filter(x, gain_of_freq, circular=False):
    """Filters by shaping the spectrum with a real gain curve (zero phase).

    With circular=True the signal is treated as one period of a loop, so the result loops too;
    otherwise it is padded so that nothing wraps.
    """
    n = len(x)
    size = n if circular else fast_len(n + SR // 10)
    spec = np.fft.rfft(x, size)
    f = np.fft.rfftfreq(size, 1.0 / SR)
    spec *= gain_of_freq(f)
    y = np.fft.irfft(spec, size)
    return y[:n]


def lowpass_curve(cut, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (f / cut) ** (2 * order))


def highpass_curve(cut, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (cut / np.maximum(f, 1e-3)) ** (2 * order))


def bandpass_curve(lo, hi, order=2):
    lp, hp = lowpass_curve(hi, order), highpass_curve(lo, order)
    return lambda f: lp(f) * hp(f)


# --- loops -----------------------------------------------------------------------------------

CODEC_BLOCK = 1024  # the encoder's long-block hop at 48 kHz
LOOP_PAD = 8192  # samples of the loop copied before its start and after its end in the file


def loop_length_near(n):
    """The loop period to use for a wanted length of n samples.

    It is a multiple of the codec's block hop, so that the encoder meets the same samples on the
    same block grid at both ends of the loop and codes them alike (see pad_loop), and its other
    factors are 2, 3, 5 and 7, so that the FFT over one period is quick. Moving a minute-long loop
    by a few hundred samples changes its tempo by far less than anyone can hear.
    """
    m = n / CODEC_BLOCK
    best = None
    p7 = 1
    while p7 <= 2 * m:
        p57 = p7
        while p57 <= 2 * m:
            p357 = p57
            while p357 <= 2 * m:
                lo = p357
                while lo * 2 <= m:
                    lo *= 2
                for c in (lo, lo * 2):
                    if best is None or abs(c - m) < abs(best - m):
                        best = c
                p357 *= 3
            p57 *= 5
        p7 *= 7
    return best * CODEC_BLOCK


def pad_loop(x, start, end, seed):
    """Quantises a looped sound to 16 bits and surrounds its loop with copies of itself.

    x[start:end] is one period. The period is quantised once, dither included, and LOOP_PAD
    samples of its end are placed just before start, and of its beginning just after end. The
    encoder then codes the samples around both ends of the loop from identical surroundings, so
    the decoded file runs on across the seam as smoothly as anywhere else; without this the coding
    noise on the two sides would differ, and the difference is a faint click at every repeat.
    Returns the samples, with the new start and end.
    """
    q = to_pcm16(x, seed)
    period = q[start:end]
    head = q[:start]
    if len(head) < LOOP_PAD:
        head = np.concatenate([period[len(period) - (LOOP_PAD - len(head)) :], head])
    head = head.copy()
    head[len(head) - LOOP_PAD :] = period[len(period) - LOOP_PAD :]
    out = np.concatenate([head, period, period[:LOOP_PAD]])
    return out, len(head), len(head) + len(period)


# --- FFT lengths ----------------------------------------------------------------------------------


def fast_len(n):
    """The next length of the form 2^a 3^b 5^c, which the FFT handles quickly."""
    best = 1 << int(np.ceil(np.log2(max(n, 1))))
    p5 = 1
    while p5 < best:
        p35 = p5
        while p35 < best:
            p = p35
            while p < n:
                p *= 2
            best = min(best, p)
            p35 *= 3
        p5 *= 5
    return best


# --- reverb ----------------------------------------------------------------------------------

# Delay lengths (samples at 48 kHz) of the comb and allpass network; mutually prime-ish, so that
# their echoes do not pile up on one another.
COMBS = (1213, 1291, 1389, 1471, 1549, 1621, 1697, 1759)
ALLPASSES = (607, 479, 373, 241)
STEREO_SPREAD = 29


def _comb(x, delay, feedback, damp):
    """y[n] = x[n] + feedback * ((1-damp) y[n-D] + damp y[n-D-1]).

    The damping is a two-tap average inside the loop, so each pass loses a little treble. As every
    tap reaches at least D samples back, the loop runs in blocks of D samples at a time.
    """
    n = len(x)
    pad = delay + 2
    y = np.zeros(n + pad)
    y[pad:] = x
    a, b = feedback * (1.0 - damp), feedback * damp
    for s in range(pad, n + pad, delay):
        e = min(s + delay, n + pad)
        y[s:e] += a * y[s - delay : e - delay] + b * y[s - delay - 1 : e - delay - 1]
    return y[pad:]


def _allpass(x, delay, g):
    """y[n] = -g x[n] + x[n-D] + g y[n-D], in blocks of D samples."""
    n = len(x)
    xp = np.concatenate([np.zeros(delay), x])
    y = np.zeros(n + delay)
    for s in range(delay, n + delay, delay):
        e = min(s + delay, n + delay)
        y[s:e] = -g * xp[s:e] + xp[s - delay : e - delay] + g * y[s - delay : e - delay]
    return y[delay:]


def reverb_ir(seconds=3.0, size=0.82, damp=0.35, tone=7000.0, predelay=0.018):
    """The stereo impulse response of a comb/allpass room, as an array of shape (n, 2).

    It is applied by convolution, so that a loop can be reverberated around its own seam (see
    mix_with_reverb). Its energy is one on each side: the send level alone sets how wet a part sounds.
    """
    n = int(seconds * SR)
    lead = int(predelay * SR)
    imp = np.zeros(n)
    imp[lead] = 1.0
    sides = []
    for side in range(2):
        spread = STEREO_SPREAD * side
        acc = np.zeros(n)
        for d in COMBS:
            acc += _comb(imp, d + spread, size, damp)
        for d in ALLPASSES:
            acc = _allpass(acc, d + spread, 0.5)
        # A gentle treble roll-off, and a fade to silence at the end of the response.
        acc = spectral_filter(acc, lowpass_curve(tone, 1))
        acc *= ramp_out(n, seconds * 0.3)
        acc /= np.sqrt(np.sum(acc * acc))
        sides.append(acc)
    return np.stack(sides, axis=1)


def fold(x, period):
    """Adds everything past `period` back onto the start, as a loop that plays on would hear it."""
    out = np.zeros((period,) + x.shape[1:])
    for s in range(0, len(x), period):
        chunk = x[s : s + period]
        out[: len(chunk)] += chunk
    return out


def mix_with_reverb(dry, send, ir, wet, low_cut=35.0, circular=False):
    """dry + wet * (send convolved with ir), with rumble under low_cut removed, in one FFT pass.

    circular=True treats dry and send as one period of a loop that has been playing forever, so
    the start already holds the echoes of the end (the response is folded onto the period).
    Otherwise the result is as long as dry, and the echoes past its end are cut off.
    """
    n = len(dry)
    size = n if circular else fast_len(n + len(ir))
    irf = fold(ir, n) if circular else ir
    f = np.fft.rfftfreq(size, 1.0 / SR)
    hp = highpass_curve(low_cut, 2)(f)
    out = np.empty((n, 2))
    for c in range(2):
        spec = np.fft.rfft(dry[:, c], size) + wet * np.fft.rfft(send[:, c], size) * np.fft.rfft(
            irf[:, c], size
        )
        out[:, c] = np.fft.irfft(spec * hp, size)[:n]
    return out


def limit(x, ceiling_db, seconds=0.004):
    """Turns down the few peaks above ceiling_db, smoothly, leaving the rest alone.

    The gain is the lowest needed within `seconds` either side, averaged over `seconds`, so that
    it falls before a peak arrives and comes back after it without a step.
    """
    c = undb(ceiling_db)
    mag = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    need = np.minimum(1.0, c / np.maximum(mag, 1e-12))
    m = max(2, int(seconds * SR))
    padded = np.concatenate([np.ones(m), need, np.ones(m)])
    g = np.lib.stride_tricks.sliding_window_view(padded, 2 * m + 1).min(axis=1)
    k = np.ones(m) / m
    g = np.convolve(np.pad(g, m, mode="edge"), k, mode="same")[m:-m]
    return x * (g if x.ndim == 1 else g[:, None])


# --- loudness --------------------------------------------------------------------------------


def k_weight_gain(f):
    """The magnitude of the broadcast loudness weighting (a high shelf and a low cut)."""
    f = np.maximum(f, 1e-3)
    # High shelf of about +4 dB above 2 kHz.
    shelf = np.sqrt((1.0 + (f / 1681.0) ** 2 * 10 ** (4.0 / 10)) / (1.0 + (f / 1681.0) ** 2))
    # Second-order high pass at 38 Hz.
    hp = 1.0 / np.sqrt(1.0 + (38.0 / f) ** 4)
    return shelf * hp


def weighted(x):
    """The weighted signal, channels as columns; periodic, which suits loops and short clips alike."""
    if x.ndim == 1:
        x = x[:, None]
    n = len(x)
    size = fast_len(n + SR // 20)
    f = np.fft.rfftfreq(size, 1.0 / SR)
    g = k_weight_gain(f)
    return np.stack(
        [np.fft.irfft(np.fft.rfft(x[:, c], size) * g, size)[:n] for c in range(x.shape[1])], axis=1
    )


def loudness(x):
    """Integrated loudness in LUFS with the usual 400 ms blocks and gates; approximate but steady."""
    w = weighted(x)
    power = np.sum(w * w, axis=1)
    block, hop = int(0.4 * SR), int(0.1 * SR)
    if len(power) < block:
        blocks = np.array([np.mean(power)])
    else:
        c = np.concatenate([[0.0], np.cumsum(power)])
        starts = np.arange(0, len(power) - block + 1, hop)
        blocks = (c[starts + block] - c[starts]) / block
    lk = -0.691 + 10 * np.log10(np.maximum(blocks, 1e-20))
    blocks = blocks[lk > -70]
    if len(blocks) == 0:
        return -70.0
    rel = -0.691 + 10 * np.log10(np.mean(blocks)) - 10
    lk = -0.691 + 10 * np.log10(np.maximum(blocks, 1e-20))
    kept = blocks[lk > rel]
    return float(-0.691 + 10 * np.log10(np.mean(kept)))


def short_loudness(x, window=0.1):
    """The loudest weighted window of a short clip, in LUFS-like units: how loud a click or chime
    feels is its strongest moment rather than its average over silence."""
    w = weighted(x)
    power = np.sum(w * w, axis=1)
    m = max(1, int(window * SR))
    if len(power) <= m:
        # A clip shorter than the window is heard as that much sound in a window of silence.
        return float(-0.691 + 10 * np.log10(max(np.sum(power) / m, 1e-20)))
    c = np.concatenate([[0.0], np.cumsum(power)])
    best = np.max(c[m:] - c[:-m]) / m
    return float(-0.691 + 10 * np.log10(max(best, 1e-20)))


def peak_db(x):
    return float(db(np.max(np.abs(x))))


# --- files -----------------------------------------------------------------------------------


def to_pcm16(x, seed):
    """Float samples to 16-bit with a fixed-seed triangular dither, channels interleaved."""
    if x.ndim == 1:
        x = x[:, None]
    rng = np.random.default_rng(seed)
    d = (rng.random(x.shape) - rng.random(x.shape)) / 32768.0
    q = np.clip(np.round((x + d) * 32767.0), -32767, 32767).astype("<i2")
    return q


def write_wav(path, x, seed=0):
    """Writes float samples (quantised here) or int16 ones, mono or (n, channels)."""
    q = x if x.dtype == np.int16 else to_pcm16(x, seed)
    if q.ndim == 1:
        q = q[:, None]
    with wave.open(path, "wb") as w:
        w.setnchannels(q.shape[1])
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(q.tobytes())


def read_wav(path):
    """A 16-bit WAV as float samples of shape (n, channels), and its rate."""
    with wave.open(path, "rb") as w:
        ch, width, rate = w.getnchannels(), w.getsampwidth(), w.getframerate()
        data = w.readframes(w.getnframes())
    if width != 2:
        raise ValueError(f"{path}: expected 16-bit samples")
    q = np.frombuffer(data, dtype="<i2").reshape(-1, ch)
    return q.astype(np.float64) / 32768.0, rate


# Fixed encoder settings. The stream serial number is pinned, or every run would differ in it.
OGGENC = ["oggenc", "--quiet", "--serial", "1"]
# Loops are coded at quality 6: below it the encoder's stereo coupling carries state over long
# stretches, so the two ends of a loop are coded differently even from identical samples (see
# pad_loop), and the seam ticks. Short effects and voices need less.
QUALITY_LOOP = 6
QUALITY_SHORT = 4


def write_ogg(path, x, seed=0, quality=QUALITY_SHORT):
    """Encodes samples (float or int16, mono or (n, 2)) to Ogg Vorbis at 48 kHz via a WAV."""
    tmp = path + ".tmp.wav"
    try:
        write_wav(tmp, x, seed)
        subprocess.run(OGGENC + ["--quality", str(quality), "--output", path, tmp], check=True)
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)


def read_ogg(path):
    """Decodes with oggdec into memory; returns float samples of shape (n, channels) and the rate."""
    res = subprocess.run(["oggdec", "--quiet", "--output", "-", path], check=True,
                         capture_output=True)
    data = res.stdout
    # Parse the RIFF header by hand: oggdec streams it with unknown sizes to a pipe.
    if data[:4] != b"RIFF":
        raise ValueError(f"{path}: oggdec gave no WAV")
    pos = 12
    ch = rate = bits = None
    while pos + 8 <= len(data):
        tag, size = data[pos : pos + 4], struct.unpack("<I", data[pos + 4 : pos + 8])[0]
        if tag == b"fmt ":
            _, ch, rate, _, _, bits = struct.unpack("<HHIIHH", data[pos + 8 : pos + 24])
        if tag == b"data":
            body = data[pos + 8 :]
            break
        pos += 8 + size
    else:
        raise ValueError(f"{path}: no data chunk")
    if bits != 16:
        raise ValueError(f"{path}: expected 16-bit output")
    body = body[: len(body) - len(body) % (2 * ch)]
    q = np.frombuffer(body, dtype="<i2").reshape(-1, ch)
    return q.astype(np.float64) / 32768.0, rate


def write_loop_points(path, start, end):
    """The side file of a loop: sample positions, the region [loop_start, loop_end) repeats."""
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"loop_start: {start}\nloop_end: {end}\n")


def read_loop_points(path):
    points = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if ":" in line:
                key, value = line.split(":", 1)
                points[key.strip()] = int(value)
    return points["loop_start"], points["loop_end"]
