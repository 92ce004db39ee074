"""Makes the game's music, ambiences and sound effects as Ogg Vorbis files.

    python3 tools/sound/generate.py --out DIR [--only NAME ...] [--list]

Writes DIR/BGM/NAME.ogg for the music and DIR/SE/NAME.ogg for ambiences and effects, the folders
the game loads them from, and NAME.loop.txt beside each loop: loop_start and loop_end in samples
at 48 kHz; the player repeats [loop_start, loop_end). A split loop (SPLITS) is a piece cut into
parts, BGM/NAME_partK.ogg, that the game joins at run time: each part file holds its stretch of
the loop and then a little of what follows, and BGM/NAME.parts.txt gives each part's length in
samples (the TriggerSamples of its row in the music table). The output is the same bytes on every
run: all randomness is seeded by name, and the encoder's stream serial number is fixed. Needs numpy
and oggenc (vorbis-tools).
"""

import argparse
import os
import sys

try:
    import numpy  # noqa: F401
except ImportError:
    # Debian's numpy belongs to the system interpreter; another python3 first on PATH may lack it.
    _system = "/usr/bin/python3"
    if os.path.exists(_system) and os.path.realpath(sys.executable) != os.path.realpath(_system):
        os.execv(_system, [_system] + sys.argv)
    raise

import numpy as np  # noqa: E402

import ambience  # noqa: E402
import dsp  # noqa: E402
import effects  # noqa: E402
import music  # noqa: E402


# Split loops: name -> (the score it is rendered from, the bars at which its parts begin).
SPLITS = {
    "bgm_loop01": ("bgm_home_evening", [0, 12, 20]),
}

# Samples of what follows a part that its file holds after the part's end, so that the encoder
# codes the end of the stretch as it codes the middle of the piece.
SPLIT_TAIL = dsp.LOOP_PAD


def catalogue():
    """name -> (folder, a function returning (samples, loop points or None))."""
    out = {}
    for name in music.song_names():
        out[name] = ("BGM", lambda n=name: _looped(*music.render(n)))
    for name, fn in ambience.BUILDERS.items():
        out[name] = ("SE", lambda fn=fn: _looped(*fn()))
    for name, fn in effects.BUILDERS.items():
        out[name] = ("SE", lambda fn=fn: (fn(), None))
    for name, fn in effects.LOOPS.items():
        out[name] = ("SE", lambda fn=fn: _looped(*fn()))
    return out


def write_split(out, name):
    """Renders the score of a split loop and writes its parts and their lengths."""
    score, starts = SPLITS[name]
    song = music.load(score)
    x, start, end = music.render(score, song)
    period = dsp.to_pcm16(x, dsp.stable_seed("dither", name))[start:end]
    loop_bars = song["bars"] - song.get("intro", 0)
    cuts = [int(round(len(period) * b / loop_bars)) for b in starts] + [len(period)]
    ring = np.concatenate([period, period[:SPLIT_TAIL]])
    lengths = []
    for k in range(len(starts)):
        a, b = cuts[k], cuts[k + 1]
        part = ring[a : b + SPLIT_TAIL]
        dsp.write_ogg(os.path.join(out, "BGM", f"{name}_part{k + 1}.ogg"), part,
                      dsp.stable_seed("dither", name, k), dsp.QUALITY_LOOP)
        lengths.append(b - a)
    with open(os.path.join(out, "BGM", name + ".parts.txt"), "w", encoding="utf-8") as f:
        for k, n in enumerate(lengths):
            f.write(f"part{k + 1}: {n}\n")


def _looped(x, start, end):
    return x, (start, end)


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--out", required=True, help="folder for the .ogg files")
    p.add_argument("--only", action="append", default=[], metavar="NAME",
                   help="make only this sound (may be repeated)")
    p.add_argument("--list", action="store_true", help="print the names and stop")
    a = p.parse_args(argv)
    cat = catalogue()
    if a.list:
        print("\n".join(list(cat) + list(SPLITS)))
        return 0
    names = a.only or list(cat) + list(SPLITS)
    unknown = [n for n in names if n not in cat and n not in SPLITS]
    if unknown:
        print(f"generate.py: no sound named {', '.join(unknown)}", file=sys.stderr)
        return 2
    for folder in ("BGM", "SE"):
        os.makedirs(os.path.join(a.out, folder), exist_ok=True)
    for name in names:
        if name in SPLITS:
            write_split(a.out, name)
            continue
        folder, make = cat[name]
        x, loop = make()
        base = os.path.join(a.out, folder, name)
        path = base + ".ogg"
        seed = dsp.stable_seed("dither", name)
        quality = dsp.QUALITY_SHORT
        if loop:
            x, start, end = dsp.pad_loop(x, loop[0], loop[1], seed)
            dsp.write_loop_points(base + ".loop.txt", start, end)
            quality = dsp.QUALITY_LOOP
        dsp.write_ogg(path, x, seed, quality)
    return 0


if __name__ == "__main__":
    sys.exit(main())
