#!/usr/bin/env python3
"""Prints the frame figures of the game against the floor's, with the ratio, its target and
whether the target was met, then the targets missed.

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
                     "at least 100 x", ratio >= 100))
        if "story_cpu_s" in story:
            cpu_ratio = story["story_game_s"] / max(story["story_cpu_s"], 1e-9)
            rows.append(("one whole story, headless: game time over CPU time",
                         f"{cpu_ratio:.0f} x", f"{story['story_cpu_s']:.1f} s of CPU",
                         "at least 100 x", cpu_ratio >= 100))
    if not game:
        return rows
    screens = {"title": "the title", "home": "the home", "map": "the map", "event": "an event",
               "visit": "a visit"}
    for key, name in screens.items():
        p99 = game[f"p99_ms_{key}"]
        times = p99 / floor["floor_frame_ms"]
        rows.append((f"{name} at 540 x 960: 99th percentile frame", f"{p99:.2f} ms",
                     f"{times:.2f} x floor, {game[f'frames_{key}']:.0f} frames", "within 5 x",
                     times <= 5))
    rows += [
        ("slowest scene change, apart from its fades", f"{game['change_s']:.3f} s", "",
         "under 0.3 s", game["change_s"] < 0.3),
        ("New Game or Continue, apart from the fades", f"{game['start_s']:.3f} s", "", "under 2 s",
         game["start_s"] < 2),
        ("longest frame of a scene change", f"{game['change_frame_ms']:.1f} ms", "",
         "100 ms or less", game["change_frame_ms"] <= 100),
        ("longest frame of the whole story", f"{game['longest_frame_ms']:.1f} ms", "", ""),
        ("peak memory of the real game over the story", f"{game['peak_rss_mib']:.0f} MiB",
         f"{game['peak_rss_mib'] / floor['rss_mib']:.2f} x floor", "within 2.5 x",
         game["peak_rss_mib"] / floor["rss_mib"] <= 2.5),
    ]
    episodes = sorted(int(k[len("rss_mib_ep"):]) for k in game if k.startswith("rss_mib_ep"))
    if episodes:
        mib = [game[f"rss_mib_ep{e}"] for e in episodes]
        growth = max((b - a for a, b in zip(mib, mib[1:])), default=0)
        rows.append(("memory as each episode opens", " / ".join(f"{m:.0f}" for m in mib) + " MiB",
                     f"at most +{max(growth, 0):.0f} MiB from one to the next", "no growth",
                     None))
    # A screen with an animation on it (a man breathing, a bobbing mascot) draws every frame.
    for key, name in (("title", "on the title"), ("end", "where the story ends")):
        drawn = game.get(f"still_drawn_{key}")
        note = f"{drawn:.0f} of {game['still_frames']:.0f} frames drawn" if drawn is not None else ""
        cpu = game[f"still_cpu_{key}"]
        rows.append((f"screen left alone, {name}: CPU", f"{cpu:.1f} % of a core", note,
                     "under 5 % when still", cpu < 5))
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
         f"{screen['first_picture_s'] / floor['first_frame_s']:.2f} x floor", "within 4 x",
         screen["first_picture_s"] / floor["first_frame_s"] <= 4),
        ("UI screen, 300 nodes, 200 characters: median frame",
         f"{screen['ui_frame_median_ms']:.2f} ms",
         f"{screen['ui_frame_median_ms'] / floor['floor_frame_ms']:.2f} x floor", "within 2 x",
         screen["ui_frame_median_ms"] / floor["floor_frame_ms"] <= 2),
        ("UI screen: draw calls", f"{screen['ui_draw_calls']:.0f}", "", "20 or fewer",
         screen["ui_draw_calls"] <= 20),
        ("picture that does not change: frames drawn in 3 s", f"{screen['static_drawn']:.0f}", "",
         "none", screen["static_drawn"] <= 1),
        ("picture that does not change: CPU", f"{screen['static_cpu_percent']:.1f} % of a core", "",
         "under 5 %", screen["static_cpu_percent"] < 5),
        ("rebuild and link after touching one game file", f"{float(rebuild):.1f} s", "", "15 s",
         rebuild <= 15),
    ]
    if character:
        rows += [
            ("room with one talking man: 99th percentile frame",
             f"{character['character_frame_p99_ms']:.2f} ms",
             f"{character['character_frame_p99_ms'] / floor['floor_frame_ms']:.2f} x floor",
             "within 5 x", character["character_frame_p99_ms"] / floor["floor_frame_ms"] <= 5),
            ("room with one talking man: triangles drawn",
             f"{character['character_triangles']:.0f}", "", ""),
            ("placing a man with a visit's clips", f"{character['character_load_s']:.3f} s", "",
             "under 0.2 s", character["character_load_s"] < 0.2),
        ]
    rows += story_rows(floor, figures(story_line) if story_line else {},
                       figures(game_line) if game_line else {})
    clone = figures(clone_line) if clone_line else {}
    if clone:
        rows.append(("a fresh clone to its first screen, built on 8 cores with no compiler cache",
                     f"{clone['clone_s'] / 60:.1f} min", f"{clone['clone_s']:.0f} s",
                     "under 10 min", clone["clone_s"] < 600))
    # A fifth cell says whether the goal was met; a row with no goal, or none that a single run can
    # judge, has none.
    verdict = {True: "met", False: "MISSED", None: ""}
    table = [r[:4] + (verdict[r[4] if len(r) > 4 else None],) for r in rows]
    widths = [max(len(r[i]) for r in table) for i in range(5)]
    for r in table:
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    missed = [r[0] for r in rows if len(r) > 4 and r[4] is False]
    print("goals missed: " + ("; ".join(missed) if missed else "none"))


if __name__ == "__main__":
    main(*sys.argv[1:9])
