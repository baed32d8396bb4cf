#!/usr/bin/env python3
"""The page's long tasks on load (over 50 ms) in headless Chromium with its CPU slowed
down four times, as Lighthouse's phone is: a 'longtask' observer installed before the
page's first script lists them, with where each began, until two seconds after the page
is ready. Then, on the last load, the phone's interactions: a tap on CALC and an arrow
held for a second, each one's interaction to next paint (the Event Timing API's
duration, from the touch to the frame that shows its answer) and the longest task while
the arrow repeats.

  long_tasks.py --site build/web-probe [--loads 5]

Run with PYTHONPATH=tests/drive (the web tests' browser and servers).
"""

import argparse
import statistics
import sys

sys.dont_write_bytecode = True
from quorvel_drive import cdp, servers  # noqa: E402

OBSERVE = """
globalThis.longTasks = [];
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) longTasks.push([entry.startTime, entry.duration]);
}).observe({ type: "longtask", buffered: true });
globalThis.interactions = [];
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) {
    if (entry.interactionId) interactions.push([entry.name, entry.interactionId, entry.duration]);
  }
}).observe({ type: "event", durationThreshold: 16, buffered: true });
"""
# Lighthouse's phone: its screen in CSS pixels and its device pixel ratio.
PHONE = {"width": 412, "height": 823, "deviceScaleFactor": 1.75, "mobile": True}
# A control's centre, or the middle of a spin button's upper arrow, in CSS pixels of the
# viewport, once it is scrolled into view.
WHERE = """((id, arrow) => {
  const element = document.getElementById(id);
  element.scrollIntoView({ block: "center" });
  const box = element.getBoundingClientRect();
  return [box.x + box.width / 2, box.y + (arrow ? box.height / 4 : box.height / 2)];
})"""
MARKS = """Object.fromEntries(["plots-painted", "core-ready"].map(
  (name) => [name, performance.getEntriesByName(name)[0]?.startTime ?? null]))"""


def touch(page, kind, at=None):
    points = [] if at is None else [{"x": at[0], "y": at[1]}]
    page.send("Input.dispatchTouchEvent", type=kind, touchPoints=points)


def interaction_ms(page, name):
    """The longest interaction since the last call, in ms (what INP takes from one)."""
    page.wait_for(f"performance.now() > {page.evaluate('performance.now()') + 500}",
                  timeout=30, poll=0.1)
    seen = page.evaluate("interactions.splice(0)")
    if not seen:
        return None
    print(f"  {name}: " + ", ".join(f"{event} {duration:.0f} ms" for event, _, duration in seen))
    return max(duration for _, _, duration in seen)


def interactions(page):
    """A tap on CALC and an arrow held, on the page as it stands."""
    page.evaluate("longTasks.splice(0)")
    touch(page, "touchStart", page.evaluate(f"{WHERE}('c-Command3', false)"))
    touch(page, "touchEnd")
    calc = interaction_ms(page, "CALC tapped")
    page.evaluate("longTasks.splice(0)")
    a1 = "document.getElementById('c-Spin_a1').getAttribute('aria-valuenow')"
    a1_before = page.evaluate(a1)
    touch(page, "touchStart", page.evaluate(f"{WHERE}('c-Spin_a1', true)"))
    page.wait_for(f"performance.now() > {page.evaluate('performance.now()') + 1000}",
                  timeout=30, poll=0.1)
    touch(page, "touchEnd")
    held = interaction_ms(page, "arrow held")
    print(f"  a1 went from {a1_before} to {page.evaluate(a1)} while the arrow was held")
    repeating = max((d for _, d in page.evaluate("longTasks")), default=0)

    def shown(ms):
        return "none over 16 ms" if ms is None else f"{ms:.0f} ms"
    print(f"interaction to next paint: CALC {shown(calc)}, held arrow {shown(held)}; "
          f"longest task while the arrow repeats {repeating:.0f} ms")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--loads", type=int, default=5)
    parser.add_argument("--slowdown", type=float, default=4)
    args = parser.parse_args()
    longest = []
    with servers.preview(args.site) as served, cdp.chromium() as page:
        page.send("Page.enable")
        page.send("Network.enable")
        page.send("Network.setCacheDisabled", cacheDisabled=True)
        page.send("Network.setBypassServiceWorker", bypass=True)
        page.send("Emulation.setCPUThrottlingRate", rate=args.slowdown)
        page.send("Emulation.setDeviceMetricsOverride", **PHONE)
        page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.send("Page.addScriptToEvaluateOnNewDocument", source=OBSERVE)
        for load in range(args.loads):
            page.send("Page.navigate", url=served.url)
            page.wait_for("globalThis.quorvel && quorvel.painted", timeout=120)
            ready = page.evaluate("performance.now()")
            page.wait_for(f"performance.now() > {ready + 2000}", timeout=30, poll=0.2)
            tasks = page.evaluate("longTasks")
            marks = page.evaluate(MARKS)
            longest.append(max((d for _, d in tasks), default=0))
            print(f"load {load + 1}: marks " + ", ".join(
                f"{k} {v:.0f} ms" for k, v in marks.items() if v is not None)
                + "; long tasks " + (", ".join(f"{d:.0f} ms at {s:.0f}" for s, d in tasks)
                                     or "none"))
        print(f"longest task, median of {args.loads} loads at {args.slowdown:g}x slower CPU: "
              f"{statistics.median(longest):.0f} ms")
        interactions(page)


if __name__ == "__main__":
    main()
