"""Makes the game's music, ambiences and sound effects as Ogg Vorbis files.

    python3 tools/sound/generate.py --out DIR [--only NAME ...] [--list]

Writes DIR/NAME.ogg for each sound, and DIR/NAME.loop.txt beside each loop (music and ambience):
loop_start and loop_end in samples at 48 kHz; the player repeats [loop_start, loop_end). The
output is the same bytes on every run: all randomness is seeded by name, and the encoder's stream
serial number is fixed. Needs numpy and oggenc (vorbis-tools).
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

import ambience  # noqa: E402
import dsp  # noqa: E402
import effects  # noqa: E402
import music  # noqa: E402


def catalogue():
    """name -> a function returning (samples, loop points or None)."""
    out = {}
    for name in music.song_names():
        out[name] = lambda n=name: _looped(*music.render(n))
    for name, fn in ambience.BUILDERS.items():
        out[name] = lambda fn=fn: _looped(*fn())
    for name, fn in effects.BUILDERS.items():
        out[name] = lambda fn=fn: (fn(), None)
    return out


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
        print("\n".join(cat))
        return 0
    names = a.only or list(cat)
    unknown = [n for n in names if n not in cat]
    if unknown:
        print(f"generate.py: no sound named {', '.join(unknown)}", file=sys.stderr)
        return 2
    os.makedirs(a.out, exist_ok=True)
    for name in names:
        x, loop = cat[name]()
        path = os.path.join(a.out, name + ".ogg")
        seed = dsp.stable_seed("dither", name)
        quality = dsp.QUALITY_SHORT
        if loop:
            x, start, end = dsp.pad_loop(x, loop[0], loop[1], seed)
            dsp.write_loop_points(os.path.join(a.out, name + ".loop.txt"), start, end)
            quality = dsp.QUALITY_LOOP
        dsp.write_ogg(path, x, seed, quality)
    return 0


if __name__ == "__main__":
    sys.exit(main())
