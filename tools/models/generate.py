#!/usr/bin/env python3
"""Generates the two men and the visiting room as glTF 2.0 with PNG textures.

    python3 tools/models/generate.py --out DIR
    python3 tools/models/generate.py --clips DIR    # the motions as the game's clip files

Reads data/models/*.yaml (the men, the room, the shots) and data/models/motions/*.yaml (key
poses). The output is the same bytes on every run. Nothing it writes is committed.
"""

import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
try:
    import numpy  # noqa: F401
except ImportError:
    # a Python without numpy on the path first (a version manager's, say): use the system one
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != "/usr/bin/python3":
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise
sys.path.insert(0, HERE)

import character  # noqa: E402
import clips  # noqa: E402
import export  # noqa: E402
import motions  # noqa: E402
import room  # noqa: E402
import yamlish  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.dirname(HERE)), "data", "models")
MEN = ("zududi", "duv")


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", help="folder to write the models into")
    ap.add_argument("--clips", help="folder to write the clip files into (instead of models)")
    ap.add_argument("--data", default=DATA, help="folder of the model specs")
    ap.add_argument("--only", choices=MEN + ("room",), help="build one thing (for quick looks)")
    ap.add_argument("--quiet", action="store_true")
    a = ap.parse_args(argv)
    if a.clips:
        return write_clips(a)
    if not a.out:
        ap.error("--out or --clips is needed")
    os.makedirs(a.out, exist_ok=True)
    start = time.time()
    report = []
    for name in MEN:
        if a.only and a.only != name:
            continue
        spec = yamlish.load(os.path.join(a.data, f"{name}.yaml"))
        ch = character.Character(spec).build()
        w = export.Writer(ch)
        clips = []
        w.write(a.out, lambda wr: clips.extend(
            motions.add_animations(wr, os.path.join(a.data, "motions"))))
        counts = ch.triangle_counts()
        report.append(f"{name}: " + ", ".join(f"{k} {v}" for k, v in counts.items())
                      + f"; {len(clips)} clips")
    if not a.only or a.only == "room":
        n = room.build(yamlish.load(os.path.join(a.data, "room.yaml")),
                       yamlish.load(os.path.join(a.data, "shots.yaml")), a.out)
        report.append(f"visit_room: {n} triangles")
        n = room.build_props(yamlish.load(os.path.join(a.data, "room.yaml")), a.out)
        report.append(f"visit_props: {n} triangles")
    if not a.quiet:
        for line in report:
            print(line)
        print(f"generated in {time.time() - start:.1f} s")
    return 0


def write_clips(a):
    men = []
    for name in MEN:
        spec = yamlish.load(os.path.join(a.data, f"{name}.yaml"))
        men.append((spec, character.Character(spec).sk))
    files = clips.write_all(men, os.path.join(a.data, "motions"),
                            yamlish.load(os.path.join(a.data, "shots.yaml")))
    os.makedirs(a.clips, exist_ok=True)
    for name, text in sorted(files.items()):
        with open(os.path.join(a.clips, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    if not a.quiet:
        print(f"{len(files)} clips")
    return 0


if __name__ == "__main__":
    sys.exit(main())
