#!/usr/bin/env python3
"""Prints the frame figures of the game against the floor's, with the ratio and its target.

    python3 tools/bench_figures.py "FLOOR LINE" "SCREEN LINE" REBUILD_START REBUILD_END \
        ["CHARACTER LINE" ["STORY LINE" "GAME LINE" ["CLONE LINE"]]]
"""

import sys


def figures(text):
    """The name=value pairs of a benchmark's output; the lines the driver's player says between
    them (where it passed, which ending it took) are not figures."""
    return {k: float(v) for k, v in (pair.split("=", 1) for pair in text.split() if "=" in pair)}


def story_rows(floor, story, game):
    """The real game through a whole story: headless (`story`) and drawn at 540 x 960 (`game`)."""
    rows = []
    if story:
        ratio = story["story_game_s"] / max(story["story_wall_s"], 1e-9)
        rows.append(("one whole story, headless: game time over wall time",
                     f"{ratio:.0f} x real time",
                     f"{story['story_game_s']:.0f} s in {story['story_wall_s']:.1f} s",
                     "at least 100 x"))
        if "story_cpu_s" in story:
            rows.append(("one whole story, headless: game time over CPU time",
                         f"{story['story_game_s'] / max(story['story_cpu_s'], 1e-9):.0f} x",
                         f"{story['story_cpu_s']:.1f} s of CPU", "at least 100 x"))
    if not game:
        return rows
    screens = {"title": "the title", "home": "the home", "map": "the map", "event": "an event",
               "visit": "a visit"}
    for key, name in screens.items():
        p99 = game[f"p99_ms_{key}"]
        rows.append((f"{name} at 540 x 960: 99th percentile frame", f"{p99:.2f} ms",
                     f"{p99 / floor['floor_frame_ms']:.2f} x floor, {game[f'frames_{key}']:.0f} "
                     "frames", "within 5 x"))
    rows += [
        ("slowest scene change, apart from its fades", f"{game['change_s']:.3f} s", "",
         "under 0.3 s"),
        ("New Game or Continue, apart from the fades", f"{game['start_s']:.3f} s", "", "under 2 s"),
        ("longest frame of a scene change", f"{game['change_frame_ms']:.1f} ms", "",
         "100 ms or less"),
        ("longest frame of the whole story", f"{game['longest_frame_ms']:.1f} ms", "", ""),
        ("peak memory of the real game over the story", f"{game['peak_rss_mib']:.0f} MiB",
         f"{game['peak_rss_mib'] / floor['rss_mib']:.2f} x floor", "within 2.5 x"),
    ]
    episodes = sorted(int(k[len("rss_mib_ep"):]) for k in game if k.startswith("rss_mib_ep"))
    if episodes:
        mib = [game[f"rss_mib_ep{e}"] for e in episodes]
        growth = max((b - a for a, b in zip(mib, mib[1:])), default=0)
        rows.append(("memory as each episode opens", " / ".join(f"{m:.0f}" for m in mib) + " MiB",
                     f"at most +{max(growth, 0):.0f} MiB from one to the next", "no growth"))
    # A screen with an animation on it (a man breathing, a bobbing mascot) draws every frame.
    for key, name in (("title", "on the title"), ("end", "where the story ends")):
        drawn = game.get(f"still_drawn_{key}")
        note = f"{drawn:.0f} of {game['still_frames']:.0f} frames drawn" if drawn is not None else ""
        rows.append((f"screen left alone, {name}: CPU", f"{game[f'still_cpu_{key}']:.1f} % of a core",
                     note, "under 5 % when still"))
    return rows


def main(floor_line, screen_line, rebuild_start, rebuild_end, character_line="", story_line="",
         game_line="", clone_line=""):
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
    rows += story_rows(floor, figures(story_line) if story_line else {},
                       figures(game_line) if game_line else {})
    clone = figures(clone_line) if clone_line else {}
    if clone:
        rows.append(("a fresh clone to its first screen, built on 8 cores with no compiler cache",
                     f"{clone['clone_s'] / 60:.1f} min", f"{clone['clone_s']:.0f} s",
                     "under 10 min"))
    widths = [max(len(r[i]) for r in rows) for i in range(4)]
    for r in rows:
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())


if __name__ == "__main__":
    main(*sys.argv[1:9])
