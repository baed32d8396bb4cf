// How long the tap areas take to work out at the start's scale under node: the first call
// in a fresh process (as a page's first fit makes it, before its code is optimised) and
// the mean of the next fifty (as a resize makes them).
//
//   node bench/web/tap_areas_timing.mjs DESCRIPTION.json [TAP_AREAS.js]
//
// DESCRIPTION.json: the page's description (build/web-cmake/web/page_description.json);
// TAP_AREAS.js: the module to time, web/page/tap_areas.js by default (another tree's, to
// compare).

import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";

const [description, module = new URL("../../web/page/tap_areas.js", import.meta.url).href] =
  process.argv.slice(2);
if (!description) {
  console.error("usage: node tap_areas_timing.mjs DESCRIPTION.json [TAP_AREAS.js]");
  process.exit(2);
}
const { tapAreas } = await import(module.startsWith("file:") ? module : pathToFileURL(module).href);
const page = JSON.parse(readFileSync(description, "utf8"));
const once = () => tapAreas(page.rows, 1, page.width, page.height, page.window_name);

let start = performance.now();
once();
const first = performance.now() - start;
start = performance.now();
for (let i = 0; i < 50; i += 1) once();
const warm = (performance.now() - start) / 50;
console.log(`tap areas at scale 1: first call ${first.toFixed(2)} ms, then ${warm.toFixed(2)} ms each`);
