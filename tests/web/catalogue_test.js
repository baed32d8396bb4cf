// The module carries no catalogue: a language is set only once its catalogue is handed
// in, and bytes that are no catalogue are refused; either way the window keeps its
// language, and a wrong hand-over never throws.
//
//   node --no-experimental-fetch catalogue_test.js MODULE.js CATALOGUES_DIR
"use strict";

const assert = require("assert");
const fs = require("fs");
const path = require("path");

async function main() {
  const createQuorvel = require(path.resolve(process.argv[2]));
  const catalogues = process.argv[3];
  const module = await createQuorvel();
  const call = (name, args = [], types = args.map(() => "string")) =>
    JSON.parse(module.ccall(name, "string", types, args));
  const provide = (name, bytes) => call("quorvel_provide_catalogue", [name, bytes, bytes.length],
    ["string", "array", "number"]);
  const title = () => call("quorvel_page").texts.title;

  call("quorvel_open", [1, 647, 455], ["number", "number", "number"]);
  const english = title();
  // What each language needs: English none, the others their own file.
  const NEEDS = [["en", "en", ""], ["de-AT,en", "de", "de"], ["pt-BR", "pt-BR", "pt_BR"],
    ["zh-Hans", "zh-CN", "zh_CN"], ["xx", "en", ""]];
  for (const [preferences, language, catalogue] of NEEDS) {
    assert.deepStrictEqual(call("quorvel_language_needs", [preferences]), { language, catalogue },
      preferences);
  }

  // Refused, and the texts stay English: no catalogue yet, then bytes that are none.
  const REFUSED = [
    ["not handed in", () => null],
    ["a server's error page", () => provide("de", Buffer.from("<html>404</html>"))],
    ["cut short", () => provide("de", fs.readFileSync(path.join(catalogues, "de.mo")).subarray(0, 40))],
    ["empty", () => provide("de", Buffer.alloc(0))],
  ];
  for (const [what, handOver] of REFUSED) {
    const taken = handOver();
    if (taken !== null) assert.ok(taken.error, `${what}: ${JSON.stringify(taken)}`);
    assert.ok(call("quorvel_set_language", ["de"]).error, what);
    assert.strictEqual(title(), english, what);
  }

  assert.deepStrictEqual(provide("de", fs.readFileSync(path.join(catalogues, "de.mo"))),
    { catalogue: "de" });
  assert.strictEqual(call("quorvel_set_language", ["de"]).language, "de");
  assert.notStrictEqual(title(), english);
  // English needs nothing handed in to come back.
  assert.strictEqual(call("quorvel_set_language", ["en"]).language, "en");
  assert.strictEqual(title(), english);
  console.log("catalogues: handed in, refused and chosen as expected");
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
