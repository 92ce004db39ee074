"""Measures every generated sound in a folder and fails on what a player would hear as a fault.

    python3 tools/sound/check.py DIR... [--quiet]

For each DIR/*.ogg it decodes the file and reports its peak (dBFS), its loudness (integrated LUFS,
over the loop region for a loop) and its loudest 100 ms (for short effects, whose average is mostly
silence), and, where DIR/NAME.loop.txt exists, how the samples run across the loop's seam.

It fails when a peak reaches -1 dBFS; when a piece of music (bgm_*) is more than 2 dB from the
group's median loudness, or an ambience (amb_*) or effect (se_*) more than 3 dB from its group's
(effects by their loudest 100 ms); when a loop's points fall outside the file; and when the seam
clicks: the step across it stands out from the steps around it, or the 2.5 ms around it hold a
burst of treble that the stretches nearby do not. A split loop (DIR/NAME.parts.txt beside its
parts NAME_part1.ogg, ...) is joined as the game joins it, from the first samples of each part,
and every joint of the ring is held to the same test.
"""

import argparse
import os
import sys

try:
    import numpy  # noqa: F401
except ImportError:
    _system = "/usr/bin/python3"
    if os.path.exists(_system) and os.path.realpath(sys.executable) != os.path.realpath(_system):
        os.execv(_system, [_system] + sys.argv)
    raise

import numpy as np  # noqa: E402

import dsp  # noqa: E402

PEAK_LIMIT_DB = -1.0
GROUPS = {"bgm": 2.0, "amb": 3.0, "se": 3.0}
SEAM_WINDOW = 480  # samples each side of the seam that set the local scale of a step (10 ms)
SEAM_RATIO = 4.0  # the seam's step may be this many times the local rms step
SEAM_FLOOR = 2.0 / 32768  # steps this small are dither, not clicks
BURST = 120  # 2.5 ms: about as short a stretch as the ear sums a click over
BURST_SPAN = 2400  # 50 ms each side, whose bursts set the local level
BURST_LIMIT_DB = 6.0


def seam_figures(x, start, end):
    """How the samples run across the seam, joined as the player will play them.

    'step': the largest sample-to-sample step across the seam, and the rms step around it.
    'burst': the treble energy (of the second difference) in the 2.5 ms around the seam, in dB
    above the median of such stretches within 50 ms. A click is a step that stands out, or a burst
    of treble that the ear hears as a tick even where each step alone is small.
    """
    k = max(SEAM_WINDOW, BURST_SPAN)
    before = x[max(end - k, 0) : end]
    after = x[start : start + k]
    joined = np.concatenate([before, after])
    j = len(before)  # the first sample after the seam
    d1 = np.diff(joined, axis=0)
    seam = float(np.max(np.abs(d1[j - 1])))
    near = np.concatenate([d1[j - 1 - SEAM_WINDOW : j - 3], d1[j + 2 : j + SEAM_WINDOW]])
    local = float(np.sqrt(np.mean(near**2)))
    d2 = np.sum(np.diff(joined, n=2, axis=0) ** 2, axis=1)
    c = np.concatenate([[0.0], np.cumsum(d2)])
    starts = np.arange(0, len(d2) - BURST, BURST // 4)
    energy = c[starts + BURST] - c[starts]
    centre = j - 1 - BURST // 2
    at = float(c[centre + BURST] - c[centre])
    burst = float(10 * np.log10((at + 1e-20) / (np.median(energy) + 1e-20)))
    return {"step": (seam, local), "burst": burst}


def measure(path):
    x, rate = dsp.read_ogg(path)
    name = os.path.basename(path)[:-4]
    r = {"name": name, "rate": rate, "channels": x.shape[1], "seconds": len(x) / rate,
         "peak": dsp.peak_db(x), "problems": []}
    loop_path = path[:-4] + ".loop.txt"
    body = x
    if os.path.exists(loop_path):
        start, end = dsp.read_loop_points(loop_path)
        r["loop"] = (start, end)
        if not (0 <= start < end <= len(x)):
            r["problems"].append(f"loop points {start}..{end} outside the file ({len(x)} samples)")
        else:
            body = x[start:end]
            seam = seam_figures(x, start, end)
            r["seam"] = seam
            jump, local = seam["step"]
            if jump > SEAM_FLOOR and jump > SEAM_RATIO * local:
                r["problems"].append(f"seam step {jump:.5f} against a local {local:.5f} (a click)")
            if seam["burst"] > BURST_LIMIT_DB:
                r["problems"].append(f"seam treble burst {seam['burst']:+.1f} dB (a tick)")
    r["lufs"] = dsp.loudness(body)
    r["short"] = dsp.short_loudness(x)
    if rate != dsp.SR:
        r["problems"].append(f"rate {rate}, not {dsp.SR}")
    if r["peak"] >= PEAK_LIMIT_DB:
        r["problems"].append(f"peak {r['peak']:.2f} dBFS reaches {PEAK_LIMIT_DB} dBFS")
    return r


def read_parts(path):
    """The lengths of a split loop's parts, in order: [(part name, samples), ...]."""
    parts = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if ":" in line:
                key, value = line.split(":", 1)
                parts.append((key.strip(), int(value)))
    return parts


def measure_split(folder, name):
    """Joins a split loop's parts and measures each joint of the ring as a seam."""
    r = {"name": name + " (joined)", "problems": [], "joints": []}
    pieces = []
    for part, n in read_parts(os.path.join(folder, name + ".parts.txt")):
        path = os.path.join(folder, f"{name}_{part}.ogg")
        if not os.path.exists(path):
            r["problems"].append(f"no part {path}")
            return r
        x, _ = dsp.read_ogg(path)
        if n > len(x):
            r["problems"].append(f"{part} is {len(x)} samples, shorter than its {n}")
            return r
        pieces.append(x[:n])
    if len({p.shape[1] for p in pieces}) != 1:
        r["problems"].append("the parts have different channel counts")
        return r
    x = np.concatenate(pieces)
    joints = np.cumsum([len(p) for p in pieces])[:-1].tolist()
    for at in joints + [0]:
        seam = seam_figures(x, at, at if at else len(x))
        jump, local = seam["step"]
        r["joints"].append((at, jump, local, seam["burst"]))
        if jump > SEAM_FLOOR and jump > SEAM_RATIO * local:
            r["problems"].append(f"joint at {at}: step {jump:.5f} against a local {local:.5f}")
        if seam["burst"] > BURST_LIMIT_DB:
            r["problems"].append(f"joint at {at}: treble burst {seam['burst']:+.1f} dB")
    r["peak"] = dsp.peak_db(x)
    r["lufs"] = dsp.loudness(x)
    return r


def group_of(name):
    return name.split("_", 1)[0] if name.split("_", 1)[0] in GROUPS else None


def check(folder, quiet=False):
    files = sorted(f for f in os.listdir(folder) if f.endswith(".ogg"))
    results = [measure(os.path.join(folder, f)) for f in files]
    for g, tolerance in GROUPS.items():
        members = [r for r in results if group_of(r["name"]) == g]
        if not members:
            continue
        key = "short" if g == "se" else "lufs"
        median = float(np.median([r[key] for r in members]))
        for r in members:
            r["spread"] = r[key] - median
            if abs(r["spread"]) > tolerance:
                r["problems"].append(f"loudness {r[key]:.1f} is {r['spread']:+.1f} dB from the "
                                     f"{g} median {median:.1f} (allowed {tolerance:g})")
    failed = 0
    print(f"{'name':24s} {'sec':>6s} {'ch':>2s} {'peak':>6s} {'LUFS':>6s} {'100ms':>6s} "
          f"{'off':>5s}  seam step/local  burst dB")
    for r in results:
        seam = ""
        if "seam" in r:
            s, b = r["seam"]["step"], r["seam"]["burst"]
            seam = f"{s[0]:.4f}/{s[1]:.4f}  {b:+5.1f}"
        off = f"{r['spread']:+.1f}" if "spread" in r else ""
        if not quiet or r["problems"]:
            print(f"{r['name']:24s} {r['seconds']:6.2f} {r['channels']:2d} {r['peak']:6.1f} "
                  f"{r['lufs']:6.1f} {r['short']:6.1f} {off:>5s}  {seam}")
        for p in r["problems"]:
            print(f"    FAIL {r['name']}: {p}")
        failed += bool(r["problems"])
    for f in sorted(f for f in os.listdir(folder) if f.endswith(".parts.txt")):
        r = measure_split(folder, f[: -len(".parts.txt")])
        for at, jump, local, burst in r["joints"]:
            if not quiet or r["problems"]:
                print(f"{r['name']:24s} joint {at:9d}  {jump:.4f}/{local:.4f}  {burst:+5.1f}")
        for p in r["problems"]:
            print(f"    FAIL {r['name']}: {p}")
        failed += bool(r["problems"])
        results.append(r)
    print(f"{len(results)} sounds checked: {len(results) - failed} fine, {failed} with faults")
    return failed


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("folder", nargs="+")
    p.add_argument("--quiet", action="store_true", help="print only the sounds that fail")
    a = p.parse_args(argv)
    failed = 0
    for folder in a.folder:
        failed += check(folder, a.quiet)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
