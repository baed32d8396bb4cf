"""A held arrow's repeats, as the times the page raised them: the first repeat first_ms
after the press, then one every interval_ms (400 and 60, the page description's `repeat`).
A browser's timers fire late under load, and the next may then come sooner than the
interval (Firefox on a loaded machine: gaps of 102 then 49 ms), so a single gap says little;
the pace does. A first timer may also fire a little early by the page's clock (WebKit on a
loaded run: 392 ms), while a first repeat that skipped its wait would come 60 ms after the
press or sooner."""

import statistics

# A first repeat this long after the press at least, then repeats this far apart on average.
FIRST_MS = 380
INTERVAL_MS = 57


def gaps(times):
    return [b - a for a, b in zip(times, times[1:])]


def too_soon(times):
    """Whether the repeats came sooner than the arrow repeats."""
    between = gaps(times)
    return between[0] < FIRST_MS or statistics.fmean(between[1:]) < INTERVAL_MS
