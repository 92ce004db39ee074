"""Draws a sound as a PNG: its waveform on top and a log-frequency spectrogram below.

    python3 tools/sound/spectrogram.py IN.ogg OUT.png [--seconds A B] [--width W]

Meant for looking at what the generators make: clicks show as vertical lines, harshness as bright
energy high up, a loop's seam as a step at the edges.
"""

import argparse
import struct
import sys
import zlib

import numpy as np

import dsp


def write_png(path, rgb):
    """Writes an (h, w, 3) uint8 array as a PNG with zlib and struct only."""
    h, w, _ = rgb.shape
    raw = b"".join(b"\x00" + rgb[y].tobytes() for y in range(h))

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def _colour(v):
    """0..1 to a dark-blue, teal, gold ramp."""
    stops = np.array([[16, 23, 51], [31, 158, 154], [246, 195, 91], [251, 247, 240]], float)
    x = np.clip(v, 0, 1) * (len(stops) - 1)
    i = np.minimum(x.astype(int), len(stops) - 2)
    f = (x - i)[..., None]
    return (stops[i] * (1 - f) + stops[i + 1] * f).astype(np.uint8)


def picture(x, width=1200, wave_h=160, spec_h=360, fmin=40.0, fmax=20000.0, marks=()):
    mono = x.mean(axis=1) if x.ndim == 2 else x
    n = len(mono)
    img = np.zeros((wave_h + spec_h, width, 3), np.uint8)
    img[:] = (16, 23, 51)
    # Waveform: min and max per column.
    edges = np.linspace(0, n, width + 1).astype(int)
    mid = wave_h // 2
    for c in range(width):
        seg = mono[edges[c] : max(edges[c + 1], edges[c] + 1)]
        lo, hi = seg.min(), seg.max()
        y0 = int(mid - hi * (mid - 4))
        y1 = int(mid - lo * (mid - 4))
        img[max(y0, 0) : min(y1 + 1, wave_h), c] = (135, 148, 179)
    # Lines at -1 dBFS, so that anything too loud stands out.
    for level in (dsp.undb(-1.0), -dsp.undb(-1.0)):
        img[int(mid - level * (mid - 4)), :] = (242, 112, 91)
    # Spectrogram: Hann frames, log frequency rows, 80 dB range.
    size = 4096
    hop = max(1, n // width)
    win = np.hanning(size)
    padded = np.concatenate([np.zeros(size // 2), mono, np.zeros(size)])
    freqs = np.fft.rfftfreq(size, 1.0 / dsp.SR)
    rows = np.geomspace(fmin, min(fmax, dsp.SR / 2), spec_h)[::-1]
    bins = np.clip(np.searchsorted(freqs, rows), 0, len(freqs) - 1)
    cols = np.empty((spec_h, width))
    for c in range(width):
        s = c * hop
        frame = padded[s : s + size] * win
        mag = np.abs(np.fft.rfft(frame)) / (size / 4)
        cols[:, c] = dsp.db(mag[bins])
    img[wave_h:] = _colour((cols + 90.0) / 80.0)
    for m in marks:
        c = int(m / n * width)
        if 0 <= c < width:
            img[:, c] = (242, 112, 91)
    return img


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("input")
    p.add_argument("output")
    p.add_argument("--seconds", nargs=2, type=float)
    p.add_argument("--width", type=int, default=1200)
    a = p.parse_args(argv)
    if a.input.endswith(".ogg"):
        x, _ = dsp.read_ogg(a.input)
    else:
        x, _ = dsp.read_wav(a.input)
    if a.seconds:
        x = x[int(a.seconds[0] * dsp.SR) : int(a.seconds[1] * dsp.SR)]
    write_png(a.output, picture(x, a.width))
    return 0


if __name__ == "__main__":
    sys.exit(main())
