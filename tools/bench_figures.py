#!/usr/bin/env python3
"""Prints the frame figures of the game against the floor's, with the ratio and its target.

    python3 tools/bench_figures.py "FLOOR LINE" "SCREEN LINE" REBUILD_START REBUILD_END \
        ["CHARACTER LINE"]
"""

import sys


def figures(line):
    return {k: float(v) for k, v in (pair.split("=") for pair in line.split())}


def main(floor_line, screen_line, rebuild_start, rebuild_end, character_line=""):
    rebuild = float(rebuild_end) - float(rebuild_start)
    floor, screen = figures(floor_line), figures(screen_line)
    character = figures(character_line) if character_line else {}
    rows = [
        ("floor: a frame of four blended pictures", f"{floor['floor_frame_ms']:.2f} ms", "", ""),
        ("floor: time to its first frame", f"{floor['first_frame_s']:.3f} s", "", ""),
        ("first picture of the game", f"{screen['first_picture_s']:.3f} s",
         f"{screen['first_picture_s'] / floor['first_frame_s']:.2f} x floor", "within 4 x"),
        ("UI screen, 300 nodes, 200 characters: median frame",
         f"{screen['ui_frame_median_ms']:.2f} ms",
         f"{screen['ui_frame_median_ms'] / floor['floor_frame_ms']:.2f} x floor", "within 2 x"),
        ("UI screen: draw calls", f"{screen['ui_draw_calls']:.0f}", "", "20 or fewer"),
        ("picture that does not change: frames drawn in 3 s", f"{screen['static_drawn']:.0f}", "",
         "none"),
        ("picture that does not change: CPU", f"{screen['static_cpu_percent']:.1f} % of a core", "",
         "under 5 %"),
        ("rebuild and link after touching one game file", f"{float(rebuild):.1f} s", "", "15 s"),
    ]
    if character:
        rows += [
            ("room with one talking man: 99th percentile frame",
             f"{character['character_frame_p99_ms']:.2f} ms",
             f"{character['character_frame_p99_ms'] / floor['floor_frame_ms']:.2f} x floor",
             "within 5 x"),
            ("room with one talking man: triangles drawn",
             f"{character['character_triangles']:.0f}", "", ""),
            ("placing a man with a visit's clips", f"{character['character_load_s']:.3f} s", "",
             "under 0.2 s"),
        ]
    widths = [max(len(r[i]) for r in rows) for i in range(4)]
    for r in rows:
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())


if __name__ == "__main__":
    main(*sys.argv[1:6])
