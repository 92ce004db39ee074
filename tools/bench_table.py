#!/usr/bin/env python3
"""Prints the results of several Google Benchmark runs (their JSON files) as one table.

    python3 tools/bench_table.py RESULT.json...
"""

import json
import os
import sys

UNITS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def readable(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def rows(paths):
    for path in paths:
        program = os.path.splitext(os.path.basename(path))[0]
        with open(path, encoding="utf-8") as f:
            report = json.load(f)
        for b in report.get("benchmarks", []):
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "mean":
                continue
            scale = UNITS.get(b.get("time_unit", "ns"), 1.0)
            extra = []
            if "bytes_per_second" in b:
                extra.append(f"{b['bytes_per_second'] / 2**20:.1f} MiB/s")
            if "items_per_second" in b:
                extra.append(f"{b['items_per_second']:.3g} items/s")
            yield [program, b["name"], readable(b["real_time"] * scale),
                   readable(b["cpu_time"] * scale), str(b.get("iterations", "")), ", ".join(extra)]


def main(paths):
    table = [["Program", "Benchmark", "Time", "CPU", "Iterations", "Rate"]] + list(rows(paths))
    widths = [max(len(r[i]) for r in table) for i in range(len(table[0]))]
    for n, row in enumerate(table):
        print("  ".join(cell.ljust(w) if i < 2 else cell.rjust(w)
                        for i, (cell, w) in enumerate(zip(row, widths))).rstrip())
        if n == 0:
            print("  ".join("-" * w for w in widths))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
