// The window's colours: the program's own, or high contrast, which the browser asks for
// with prefers-contrast: more and the user switches with the context menu or its key.
// The core redraws the plots in the palette; the form is not touched.

import { recolour } from "./controls.js";

// The browser's wish for high contrast.
const ASKED_HIGH = "(prefers-contrast: more)";

// Whether the browser asks for high contrast.
export function askedHigh() {
  return matchMedia(ASKED_HIGH).matches;
}

// `apply` shows a reply of the core (the surfaces it drew afresh); `drawnHigh`: whether the
// plots on the screen are already in high contrast.
export function makePalette(root, page, core, apply, drawnHigh) {
  const asked = matchMedia(ASKED_HIGH);
  let chosen = null;  // null: as the browser asks
  let shownHigh = drawnHigh;
  const high = () => chosen ?? asked.matches;
  const show = () => {
    if (high() === shownHigh && root.dataset.palette) return;
    const changed = high() !== shownHigh;
    shownHigh = high();
    recolour(root, page, shownHigh ? "high-contrast" : "seed");
    // The plots are drawn again only in other colours: at start they are on the screen
    // in the colours asked for.
    if (changed) apply(core.setPalette(shownHigh));
  };
  asked.addEventListener("change", show);
  show();
  return {
    isHigh: () => shownHigh,
    toggle() {
      chosen = !shownHigh;
      show();
    },
  };
}
