#!/usr/bin/env python3
"""Two builds of the page timed against each other: their plots painted and shown and the
core answering a click (the marks bench.py reads), in alternating rounds of fresh loads
in one headless Chromium, so that both see the machine alike. For a change too small for
bench.py's ratios, whose two pages are timed in rounds of their own.

  compare_builds.py --before TREE/build/web-probe --after build/web-probe [--rounds 8]

Run with PYTHONPATH=tests/drive (the web tests' browser and servers).
"""

import argparse
import os
import statistics
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bench  # noqa: E402
from quorvel_drive import cdp, servers  # noqa: E402

MARKS = ["plots painted", "plots shown", "core ready"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--before", required=True)
    parser.add_argument("--after", required=True)
    parser.add_argument("--rounds", type=int, default=8)
    parser.add_argument("--loads", type=int, default=10)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="quorvel-compare-") as root:
        for name in ("before", "after"):
            os.symlink(os.path.abspath(getattr(args, name)), os.path.join(root, name))
        with servers.preview(root) as served, cdp.chromium() as page:
            bench.prepare_for_loads(page)
            times = {"before": [], "after": []}
            for name in times:  # one warm-up load each
                bench.load_ms(page, f"{served.url}{name}/")
            for r in range(args.rounds):
                for name in ("before", "after") if r % 2 == 0 else ("after", "before"):
                    times[name] += [bench.load_ms(page, f"{served.url}{name}/")
                                    for _ in range(args.loads)]
    print(f"medians of {args.rounds * args.loads} loads each, in ms from navigation:")
    for i, mark in enumerate(MARKS):
        before = statistics.median(t[i] for t in times["before"])
        after = statistics.median(t[i] for t in times["after"])
        print(f"  {mark}: before {before:.1f}, after {after:.1f} ({after - before:+.1f})")


if __name__ == "__main__":
    main()
