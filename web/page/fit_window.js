// Shows the window as large as the viewport allows, centred, scaled up as well as down,
// never reflowing what lies inside a frame. A viewport no wider than it is tall gets the
// window's columns one under another (the core's portrait arrangement), scaled to the
// viewport's width, and scrolls down. The fit depends on the viewport alone: the page's
// width, which quorvel.css keeps whether or not the page scrolls, and its height. The
// surfaces are drawn at the device pixels they cover (device pixel ratio times the
// scale), so they stay crisp at any scale.

// The layout table's rows, each where the arrangement puts it in the window: its corner
// and, for a plot, its uncovered parts, as the description gives them. The same array
// for the same page every time, so that what is worked out for one arrangement (the tap
// areas) is known again.
export function arrangedRows(page, portrait) {
  if (!portrait) return page.rows;
  let rows = uprightRows.get(page);
  if (!rows) {
    rows = page.rows.map((row, index) => {
      const at = page.portrait.rows[index];
      const arranged = { ...row, ...at };
      if (!at.uncovered) delete arranged.uncovered;
      return arranged;
    });
    uprightRows.set(page, rows);
  }
  return rows;
}
const uprightRows = new WeakMap();

// How the window fits a viewport `wide` CSS pixels wide and innerHeight high, touching
// nothing on the page: { portrait, size, rows, scale, fitsWhole }. The page may plan its
// fit before it lays the window out, so that what the plan costs (the tap areas on a
// touch screen) takes a task of its own.
export function planFit(page, reachesTouch, wide) {
  const high = innerHeight;
  const portrait = matchMedia("(orientation: portrait)").matches && page.portrait !== undefined;
  const size = portrait ? page.portrait : page;
  const rows = arrangedRows(page, portrait);
  let scale = wide / size.width;
  let fitsWhole = false;
  if (!portrait) {
    const whole = Math.min(scale, high / size.height);
    fitsWhole = !matchMedia("(any-pointer: coarse)").matches || reachesTouch(rows, whole, size);
    if (fitsWhole) scale = whole;
  }
  return { portrait, size, rows, scale, fitsWhole };
}

// `onFit({ ratio, scale, rows, portrait, size })` runs after every fit; `reachesTouch(rows,
// scale, size)` says whether every control can take a finger's tap at that scale. On a touch
// screen on its side, a window fitted whole that would be too small to tap is fitted to
// the width instead, and the page scrolls down. `width`: the page's width, read before the
// window was built (reading it then lays out a page with nothing in it; read after, it
// lays out the whole window once more than the first frame needs).
export function fitWindow(root, page, onFit, reachesTouch, width) {
  let media = null;
  // As quorvel.css decides whether the page may scroll.
  const coarse = matchMedia("(any-pointer: coarse)");
  let measured = width;
  const fit = () => {
    const wide = measured ?? document.documentElement.clientWidth;
    measured = undefined;
    const high = innerHeight;
    const { portrait, size, rows, scale, fitsWhole } = planFit(page, reachesTouch, wide);
    root.style.width = `${size.width}px`;
    root.style.height = `${size.height}px`;
    for (const row of rows) {
      if (row.container !== page.window_name) continue;
      const element = root.querySelector(`[data-name="${CSS.escape(row.name)}"]`);
      element.style.left = `${row.x}px`;
      element.style.top = `${row.y}px`;
    }
    root.style.transform = scale !== 1 ? `scale(${scale})` : "";
    // Centred, on a whole device pixel: a canvas between two device pixels is blurred.
    const whole = (v) => Math.max(0, Math.floor(v * devicePixelRatio) / devicePixelRatio);
    const left = whole((wide - size.width * scale) / 2);
    const top = whole((high - size.height * scale) / 2);
    root.style.marginLeft = `${left}px`;
    root.style.marginTop = `${top}px`;
    // A window fitted whole takes the viewport's height exactly: rounded up, the scaled
    // height may pass it by a fraction of a pixel and let the page scroll.
    const bottom = fitsWhole ? high : Math.ceil(top + size.height * scale);
    root.parentElement.style.height = `${bottom}px`;
    onFit({ ratio: devicePixelRatio * scale, scale, rows, portrait, size });
  };
  // A zoom or a move to another screen changes the ratio: listen for the next change.
  const watch = () => {
    media?.removeEventListener("change", onChange);
    media = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
    media.addEventListener("change", onChange);
  };
  const onChange = () => {
    watch();
    fit();
  };
  addEventListener("resize", fit);
  // A touch screen attached or taken away changes whether the page may scroll, and with
  // it the page's width.
  coarse.addEventListener("change", fit);
  watch();
  fit();
}
