"""Cooks data/ into the game's data folder.

    python3 tools/cook --data data --out build/debug/data [--scale 1]
"""

import argparse
import os
import shutil
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cooker  # noqa: E402


def main(argv):
    parser = argparse.ArgumentParser(prog="cook", description=__doc__)
    parser.add_argument("--data", required=True, help="the content as authored")
    parser.add_argument("--out", required=True, help="the game's data folder to write")
    parser.add_argument("--work", help="staging tree and manifest (default: beside --out)")
    parser.add_argument("--scale", type=float, default=1.0, help="pixels per SVG unit")
    parser.add_argument("--rsvg-convert", default=shutil.which("rsvg-convert") or "rsvg-convert")
    parser.add_argument("-j", "--jobs", type=int, default=min(4, os.cpu_count() or 1))
    args = parser.parse_args(argv)
    if args.scale <= 0:
        parser.error("--scale must be above 0")
    work = args.work or os.path.join(os.path.dirname(os.path.abspath(args.out)), "cook")
    errors = cooker.Cook(args.data, args.out, work, args.scale, args.rsvg_convert,
                         args.jobs).run()
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    if errors:
        print(f"cook: {len(errors)} error(s); the data folder was left as it was", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
