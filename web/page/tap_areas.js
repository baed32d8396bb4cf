// Tap areas for fingers: every push button, option button and spin arrow takes a tap
// anywhere in at least TAP_SIZE x TAP_SIZE CSS pixels of the screen, at whatever scale the
// window shows, a spin button's two arrows in TAP_SIZE x 2 TAP_SIZE together. Each
// control's element (the one that carries its role) takes the tap through a
// pseudo-element that covers its area; the element itself takes none, so that the areas
// of two neighbours share no point however their drawn boxes lie. An area grows from
// what is drawn; where two meet, the line between them goes where each keeps what it
// needs (it may cross the empty edge of a neighbour's drawn box); none reaches over a
// plot of another frame, which lies above it.

export const TAP_SIZE = 24;
// The areas are laid out a CSS pixel larger, so that rounding a fractional scale to
// whole layout and device pixels cannot take them below TAP_SIZE.
const TAP_AIM = TAP_SIZE + 1;
// How little an edge moves in a round of laying the areas out, in CSS pixels of the
// screen, when they count as settled.
const SETTLED = 1 / 64;

// How far below and right of a cut frame its outline reaches (controls.js): so far it
// changes no pixel of the plots, where an outline reaching above or left of the frame
// blends their edge rows at a fractional device pixel ratio.
export const CUT_REACH = 32;

const TARGETS = new Set(["push_button", "option_button", "spin_button"]);

// A rectangle as its four edges, [left, top, right, bottom]; the rounds below read them
// by these numbers, as fast as any array, before the page's code has been optimised.
const L = 0;
const T = 1;
const R = 2;
const B = 3;
const edges = (p) => [p.x, p.y, p.x + p.w, p.y + p.h];
const overlap = (a, b) => a[L] < b[R] && b[L] < a[R] && a[T] < b[B] && b[T] < a[B];

// An axis's number (0 across, 1 down) and its two sides.
const AXES = [{ axis: 0, lo: L, hi: R }, { axis: 1, lo: T, hi: B }];
// For each side: its axis, the sides across it, whether it faces away from the origin,
// and the side facing it.
const SIDES = [
  { axis: 0, across0: T, across1: B, outward: false, opposite: R },
  { axis: 1, across0: L, across1: R, outward: false, opposite: B },
  { axis: 0, across0: T, across1: B, outward: true, opposite: L },
  { axis: 1, across0: L, across1: R, outward: true, opposite: T },
];

// Computes every control's tap area, in the window's own pixels, for a scale (CSS pixels
// of the screen per pixel of the window). Answers the areas by row name and the smallest
// width and height found, in CSS pixels of the screen (a spin button's height per arrow).
// `windowName`: the window's name in the page description, the container of its frames.
export function tapAreas(rows, scale, width, height, windowName) {
  const need = TAP_AIM / scale;
  // Each row where the arrangement puts it in the window, with the frame it lies in.
  const all = rows.map((row) => ({
    row, frame: row.frame, shown: row.shown, x: row.x, y: row.y, w: row.width, h: row.height,
  }));
  // A frame that leaves parts of another frame's plot uncovered is cut to an outline from
  // a pixel above and left of it to CUT_REACH pixels below and right of it (controls.js),
  // and so is every tap area in it; any other area may reach anywhere in the window.
  // A frame's limits: [[least x, most x], [least y, most y]].
  const whole = [[0, width], [0, height]];
  const frames = new Map(all.filter((p) => p.row.container === windowName)
    .map((p) => [p.row.name, edges(p)]));
  const uncovering = new Set(rows.flatMap((row) => row.uncovered ?? [])
    .map((part) => part.frame));
  const limits = new Map([...frames].map(([name, box]) => {
    const cut = uncovering.has(name);
    return [name, cut ? [[Math.max(0, box[L] - 1), Math.min(width, box[R] + CUT_REACH)],
      [Math.max(0, box[T] - 1), Math.min(height, box[B] + CUT_REACH)]] : whole];
  }));
  const cells = all.filter((p) => p.shown && TARGETS.has(p.row.kind)).map((p) => {
    const drawn = edges(p);
    // A spin button's arrows meet at a fixed line; each needs its own height above or
    // below it.
    const split = p.row.kind === "spin_button" ? p.y + p.row.arrows.down.top : null;
    return { p, drawn, hit: drawn.slice(), split, frame: p.frame, limits: limits.get(p.frame) };
  });
  const plots = all.filter((p) => p.shown && p.row.kind === "picture")
    .map((p) => ({ drawn: edges(p), frame: p.frame }));

  // How far a cell must reach on each side of an axis to be tall or wide enough: into
  // `short.before` and `short.after`.
  const short = { before: 0, after: 0 };
  const measureShort = (cell, { axis, lo, hi }) => {
    const { hit } = cell;
    if (axis === 1 && cell.split !== null) {
      const above = need - (cell.split - hit[T]);
      const below = need - (hit[B] - cell.split);
      short.before = Math.max(0, above);
      short.after = Math.max(0, below);
      return;
    }
    const missing = Math.max(0, need - (hit[hi] - hit[lo]));
    short.before = missing / 2;
    short.after = missing / 2;
  };
  const grow = (cell) => {
    const { hit } = cell;
    for (const along of AXES) {
      const { axis, lo, hi } = along;
      measureShort(cell, along);
      const { before, after } = short;
      const [min, max] = cell.limits[axis];
      let down = Math.min(before, hit[lo] - min);
      let up = Math.min(after, max - hit[hi]);
      // What the window's edge takes from one side, the other side gives, where it can.
      if (cell.split === null || axis === 0) {
        up = Math.min(max - hit[hi], up + (before - down));
        down = Math.min(hit[lo] - min, down + (after - up));
      }
      hit[lo] -= down;
      hit[hi] += up;
    }
  };
  // The axis along which two drawn boxes lie farthest apart, and which comes first on it:
  // into `apart`.
  const apart = { lo: L, hi: R, aFirst: true };
  const measureApart = (a, b) => {
    const gapX = Math.max(b[L] - a[R], a[L] - b[R]);
    const gapY = Math.max(b[T] - a[B], a[T] - b[B]);
    const { lo, hi } = gapX >= gapY ? AXES[0] : AXES[1];
    apart.lo = lo;
    apart.hi = hi;
    apart.aFirst = a[lo] + a[hi] <= b[lo] + b[hi];
  };
  // Where two areas meet: between the drawn boxes, moved so that each keeps what it
  // needs where both can.
  const cut = (a, b) => {
    measureApart(a.drawn, b.drawn);
    const { lo, hi, aFirst } = apart;
    const y = lo === T;
    const first = aFirst ? a : b;
    const second = aFirst ? b : a;
    const least = y && first.split !== null ? first.split + need : first.hit[lo] + need;
    const most = y && second.split !== null ? second.split - need : second.hit[hi] - need;
    let at = (first.drawn[hi] + second.drawn[lo]) / 2;
    at = least <= most ? Math.min(Math.max(at, least), most) : (least + most) / 2;
    // Never across a spin button's own line between its arrows.
    if (y && first.split !== null) at = Math.max(at, first.split + 1);
    if (y && second.split !== null) at = Math.min(at, second.split - 1);
    first.hit[hi] = Math.min(first.hit[hi], at);
    second.hit[lo] = Math.max(second.hit[lo], at);
  };
  // A plot of another frame lies above: an area stops at its edge.
  const stop = (cell, plot) => {
    measureApart(cell.drawn, plot);
    const { lo, hi, aFirst } = apart;
    const { hit } = cell;
    if (aFirst) hit[hi] = Math.max(hit[lo], Math.min(hit[hi], plot[lo]));
    else hit[lo] = Math.min(hit[hi], Math.max(hit[lo], plot[hi]));
  };
  // Indexed loops: these run before the page's code is optimised, where `for ... of`
  // makes an object for every step.
  const separate = () => {
    for (let i = 0; i < cells.length; i += 1) {
      for (let j = i + 1; j < cells.length; j += 1) {
        if (overlap(cells[i].hit, cells[j].hit)) cut(cells[i], cells[j]);
      }
      for (let k = 0; k < plots.length; k += 1) {
        const plot = plots[k];
        if (plot.frame !== cells[i].frame && overlap(cells[i].hit, plot.drawn)) {
          stop(cells[i], plot.drawn);
        }
      }
    }
  };
  // How far a side of a cell may move out before it meets another area, a plot of
  // another frame or the window's edge.
  const room = (cell, side) => {
    const { axis, across0, across1, outward, opposite } = SIDES[side];
    const { hit, against } = cell;
    const range = cell.limits[axis];
    let free = outward ? range[1] - hit[side] : hit[side] - range[0];
    for (let i = 0; i < against.length; i += 1) {
      const other = against[i];
      if (other[across1] <= hit[across0] || other[across0] >= hit[across1]) continue;
      const gap = outward ? other[opposite] - hit[side] : hit[side] - other[opposite];
      if (gap >= 0) free = Math.min(free, gap);
    }
    return free;
  };
  // With no room left, a cell presses on its neighbours, and the next parting settles
  // where the line between them goes.
  const press = (cell, { axis, lo, hi }, side, by) => {
    const range = cell.limits[axis];
    if (side === lo) cell.hit[lo] = Math.max(range[0], cell.hit[lo] - by);
    else cell.hit[hi] = Math.min(range[1], cell.hit[hi] + by);
  };
  // A cell still short reaches out where there is room, the roomier side first.
  const regrow = (cell) => {
    for (let a = 0; a < AXES.length; a += 1) {
      const along = AXES[a];
      const { lo, hi } = along;
      measureShort(cell, along);
      const { before, after } = short;
      if (cell.split !== null && lo === T) {
        const up = Math.min(before, room(cell, T));
        const down = Math.min(after, room(cell, B));
        press(cell, along, T, up + (before - up) / 2);
        press(cell, along, B, down + (after - down) / 2);
        continue;
      }
      let missing = before + after;
      const loFirst = room(cell, lo) >= room(cell, hi);
      for (let k = 0; k < 2; k += 1) {
        const side = (k === 0) === loFirst ? lo : hi;
        const step = Math.min(missing, room(cell, side));
        press(cell, along, side, step);
        missing -= step;
      }
      if (missing > 0) {
        press(cell, along, lo, missing / 2);
        press(cell, along, hi, missing / 2);
      }
    }
  };
  // Grown, parted; then, round by round, what is still short reaches into the room the
  // parting left, and the parting moves towards the neighbour with room to give.
  // What each cell may not grow into: the other cells' hit boxes (the same arrays, which
  // the rounds move) and the other frames' plots.
  for (const cell of cells) {
    cell.against = [...cells.filter((c) => c !== cell).map((c) => c.hit),
      ...plots.filter((plot) => plot.frame !== cell.frame).map((plot) => plot.drawn)];
  }
  for (const cell of cells) grow(cell);
  separate();
  // Each round moves the edges about half as far as the one before, towards where they
  // settle; once no edge moves SETTLED CSS pixels, what is left of the way is less than
  // that again, far inside the pixel the areas are laid out larger by.
  const before = new Float64Array(cells.length * 4);
  const keep = () => cells.forEach(({ hit }, i) => before.set(hit, i * 4));
  const movedSince = () => cells.reduce((most, { hit }, i) => Math.max(most,
    ...hit.map((edge, side) => Math.abs(edge - before[i * 4 + side]))), 0);
  keep();
  for (let round = 0; round < 32; round += 1) {
    for (let i = 0; i < cells.length; i += 1) regrow(cells[i]);
    separate();
    if (movedSince() * scale < SETTLED) break;
    keep();
  }

  const areas = new Map();
  let smallest = { w: Infinity, h: Infinity };
  for (const cell of cells) {
    const { hit, p } = cell;
    areas.set(p.row.name,
      { x: hit[L] - p.x, y: hit[T] - p.y, w: hit[R] - hit[L], h: hit[B] - hit[T] });
    const tall = cell.split === null ? hit[B] - hit[T]
      : Math.min(cell.split - hit[T], hit[B] - cell.split);
    smallest = {
      w: Math.min(smallest.w, (hit[R] - hit[L]) * scale),
      h: Math.min(smallest.h, tall * scale),
    };
  }
  return { areas, smallest };
}

// Whether every control can take a tap of TAP_SIZE with the areas tapAreas() found.
export function reachesTap({ smallest }) {
  return smallest.w >= TAP_SIZE - 0.01 && smallest.h >= TAP_SIZE - 0.01;
}

// Puts the areas on the page: each element's pseudo-element covers its area, given in
// the element's own pixels; the element keeps it for its own use (a spin button's arrows).
export function applyTapAreas(root, areas) {
  const placed = [...areas].map(([name, area]) =>
    [root.querySelector(`[data-name="${CSS.escape(name)}"]`), area]);
  // Every border read before any box changes: reading one between the changes would lay
  // the whole window out again for each control. A border snaps to device pixels, so it
  // is read again at another ratio.
  for (const [element] of placed) {
    if (element.border?.ratio === devicePixelRatio) continue;
    element.border = { ratio: devicePixelRatio, left: element.clientLeft, top: element.clientTop };
  }
  for (const [element, area] of placed) {
    element.classList.add("tap");
    element.tapArea = area;
    const box = growBox(element, area);
    // The pseudo-element lies inside the element's border (a push button's) and padding.
    element.style.setProperty("--tap-x", `${area.x - box.x}px`);
    element.style.setProperty("--tap-y", `${area.y - box.y}px`);
    element.style.setProperty("--tap-w", `${area.w}px`);
    element.style.setProperty("--tap-h", `${area.h}px`);
  }
}

// Each control's own box reaches out to its tap area: padding that draws nothing (an
// option button's background stays on its content; a push button's face and a spin
// button's arrows are placed on what is drawn by quorvel.css, from --pad-*) and a margin
// as large the other way, so what it draws stays where it was. Audits and assistive
// technology, which measure an element's box and not its pseudo-elements, then see the
// area too. Where the area is narrower than what is drawn, the box keeps what is drawn.
// Returns where the box's inside (within a push button's border) now starts, from where
// the element is placed.
function growBox(element, area) {
  // What is drawn, as placed; the box is sized afresh at every fit.
  element.drawnSize ??= {
    width: parseFloat(element.style.width),
    height: parseFloat(element.style.height),
  };
  const { width, height } = element.drawnSize;
  const pad = {
    left: Math.max(0, -area.x),
    top: Math.max(0, -area.y),
    right: Math.max(0, area.x + area.w - width),
    bottom: Math.max(0, area.y + area.h - height),
  };
  element.style.padding = `${pad.top}px ${pad.right}px ${pad.bottom}px ${pad.left}px`;
  element.style.margin = `${-pad.top}px 0 0 ${-pad.left}px`;
  // The box is measured border to border: the padding comes on top of what is drawn.
  element.style.width = `${width + pad.left + pad.right}px`;
  element.style.height = `${height + pad.top + pad.bottom}px`;
  element.style.backgroundClip = "content-box";
  for (const [side, px] of Object.entries(pad)) {
    element.style.setProperty(`--pad-${side}`, `${px}px`);
  }
  return { x: element.border.left - pad.left, y: element.border.top - pad.top };
}
