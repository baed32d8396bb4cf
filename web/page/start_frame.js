// The window's first frame before the core: the example at start is the same on every
// visit, so the build puts the start window into the page (its captions and its surfaces'
// pixels at the common device pixel ratios, as web/tools/start_window.js writes them) and
// the page shows it while the WebAssembly still compiles. The core's first pixels are
// these, so it leaves the plots as they are where they were painted at its own ratio. A
// page that opens on anything else (an exercise or a work link in the address, a state
// kept for the tab), in high contrast, or at a ratio the build did not draw leaves its
// plots blank until the core draws them: never another example's plots, never a
// resampled one.

import { askedHigh } from "./palette.js";

// Once the page's faces have loaded (or failed to): a window laid out first in fallback
// faces and again in these costs several times one layout in these.
export function facesLoaded() {
  return Promise.all([...document.fonts].map((face) => face.load().catch(() => null)));
}

// Once the next frame has been drawn: a module compiled by then would otherwise run the
// core in the same task, and hold the first frame back until it had.
// A hidden tab draws no frames: there it waits a tenth of a second at most.
export function afterNextFrame() {
  return new Promise((resolve) => {
    setTimeout(resolve, 100);
    requestAnimationFrame(() => setTimeout(resolve));
  });
}

// Whether the page opens on the start example, in the program's own colours.
export function opensOnStart() {
  if (/^#(exercise|work)=/.test(location.hash)) return false;
  if (askedHigh()) return false;
  try {
    for (let i = 0; i < sessionStorage.length; i += 1) {
      if (sessionStorage.key(i)?.startsWith("quorvel")) return false;
    }
  } catch {
    // No storage for this page: nothing can have been kept in it.
  }
  return true;
}

// Shows the start captions and paints every surface's start pixels drawn at `ratio` on
// its control; false, painting no surface, when the page holds none at that ratio.
export function paintStartFrame(controls, ratio) {
  const source = document.getElementById("start-window");
  if (!source) return false;
  const start = JSON.parse(source.textContent);
  for (const [row, caption, visible] of start.labels) controls[row]?.set?.(caption, visible);
  for (const [row, selected] of start.options) controls[row]?.set?.(selected);
  const surfaces = start.surfaces[String(ratio)];
  if (!surfaces) return false;
  const pictures = Object.entries(surfaces).map(([row, encoded]) => [row, spans(...encoded)]);
  if (pictures.some(([row, picture]) => !picture || !controls[row]?.size)) return false;
  for (const [row, { width, height, fills }] of pictures) {
    controls[row].size(width, height, ratio);
    const context = controls[row].canvas.getContext("2d");
    for (const [colour, left, top, right, bottom] of fills) {
      context.fillStyle = colour;
      context.fillRect(left, top, right - left, bottom - top);
    }
  }
  return true;
}

// [width, height, colours, runs] as start_window.js encodes a surface, as the rectangles
// that paint it: {width, height, fills: [[colour, left, top, right, bottom]]}, a run along
// the rows being at most three (its first row's part, whole rows, its last row's part).
// The colours are opaque, so each rectangle fills its pixels exactly. Null for runs that do
// not fill the surface.
export function spans(width, height, colours, runs) {
  const palette = colours.match(/.{8}/g)?.map((rgba) => `#${rgba}`) ?? [];
  const bytes = atob(runs);
  const fills = [];
  let out = 0;
  for (let at = 0; at < bytes.length;) {
    const colour = palette[bytes.charCodeAt(at)];
    at += 1;
    let run = 0;
    for (let shift = 0; ; shift += 7) {
      if (at >= bytes.length) return null;
      const byte = bytes.charCodeAt(at);
      at += 1;
      run += (byte & 0x7f) * 2 ** shift;
      if (byte < 0x80) break;
    }
    if (colour === undefined || out + run > width * height) return null;
    for (let from = out, end = out + run; from < end;) {
      const top = Math.floor(from / width);
      const left = from % width;
      if (left === 0 && end - from >= width) {
        const rows = Math.floor((end - from) / width);
        fills.push([colour, 0, top, width, top + rows]);
        from += rows * width;
      } else {
        const right = Math.min(width, left + end - from);
        fills.push([colour, left, top, right, top + 1]);
        from += right - left;
      }
    }
    out += run;
  }
  return out === width * height ? { width, height, fills } : null;
}
