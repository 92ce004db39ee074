#!/usr/bin/env python3
"""Fails when a file in src/ includes a folder that stands below its own in the folder order.

A folder may include itself and the folders above it; everything in engine/ counts as one folder.
Calls down the order go through small interfaces declared by the caller, so an include that points
down is always a mistake. Prints file:line for each offending include.

    python3 tools/check_layers.py [SRC_DIR]
"""

import os
import re
import sys

ORDER = [
    "engine", "platform", "core", "save", "flow", "presentation", "ui", "collections", "progress",
    "story", "phone", "messaging", "monitoring", "adventure", "dream", "gallery", "boot",
    "devtools", "app",
]
RANK = {name: i for i, name in enumerate(ORDER)}
SOURCE_EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def check(src):
    """Answers a list of "path:line: message" strings, one per problem."""
    problems = []
    src = os.path.abspath(src)
    for here, dirs, files in os.walk(src):
        dirs.sort()
        rel_here = os.path.relpath(here, src)
        if rel_here == ".":
            for name in sorted(files):
                if name.endswith(SOURCE_EXTENSIONS):
                    problems.append(f"{display(src, name)}: a source file belongs in a folder")
            for name in dirs:
                if name not in RANK:
                    problems.append(f"{display(src, name)}/: '{name}' is not in the folder order"
                                    f" ({', '.join(ORDER)})")
            dirs[:] = [d for d in dirs if d in RANK]
            continue
        folder = rel_here.split(os.sep)[0]
        for name in sorted(files):
            if name.endswith(SOURCE_EXTENSIONS):
                problems += check_file(src, os.path.join(here, name), folder)
    return problems


def check_file(src, path, folder):
    problems = []
    shown = display(src, os.path.relpath(path, src))
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
    except OSError as e:
        return [f"{shown}: cannot read: {e.strerror}"]
    for number, line in enumerate(lines, start=1):
        m = INCLUDE.match(line)
        if not m:
            continue
        target = target_folder(src, path, m.group(1), m.group(2))
        if target is None or RANK[target] <= RANK[folder]:
            continue
        problems.append(f"{shown}:{number}: {folder}/ may not include {m.group(2)} "
                        f"({target}/ comes after {folder}/ in the folder order)")
    return problems


def target_folder(src, path, kind, included):
    """The folder of src/ that an include names, or None for a header from outside src/."""
    if kind == '"':
        # A quoted path is found beside the including file first; follow "../" out of the folder.
        beside = os.path.normpath(os.path.join(os.path.dirname(path), included))
        if os.path.exists(beside) or included.startswith("."):
            rel = os.path.relpath(beside, src)
            if rel.startswith(".."):
                return None
            first = rel.split(os.sep)[0]
            return first if first in RANK else None
    first = included.split("/")[0]
    return first if first in RANK else None


def display(src, rel):
    return os.path.join(os.path.basename(src), rel)


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    if not os.path.isdir(src):
        print(f"{src}: no such folder", file=sys.stderr)
        return 2
    problems = check(src)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"folder order: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    print("folder order: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
