// Prints the page's own texts in every language the reader may choose, as the core gives
// them: {code: {"name", "direction", "texts"}}, English first. The build writes from it
// what must be read before any script runs or without the page: the message shown
// without script and the installed app's names.
// The module carries no catalogue: each is handed in from CATALOGUES, the build's folder
// of compiled ones, as the page hands in the file it fetched.
// Usage: node page_languages.js path/to/quorvel.js CATALOGUES
"use strict";

const fs = require("fs");
const path = require("path");
const createQuorvel = require(path.resolve(process.argv[2]));
const catalogues = process.argv[3];

createQuorvel().then((module) => {
  const call = (name, args, types) => JSON.parse(module.ccall(name, "string", types, args));
  const checked = (reply) => {
    if (reply.error) throw new Error(reply.error);
    return reply;
  };
  call("quorvel_open", [1, 647, 455], ["number", "number", "number"]);
  const out = {};
  for (const language of call("quorvel_page", [], []).languages) {
    const { catalogue } = call("quorvel_language_needs", [language.code], ["string"]);
    if (catalogue !== "") {
      const bytes = fs.readFileSync(path.join(catalogues, `${catalogue}.mo`));
      checked(call("quorvel_provide_catalogue", [catalogue, bytes, bytes.length],
        ["string", "array", "number"]));
    }
    checked(call("quorvel_set_language", [language.code], ["string"]));
    out[language.code] = { name: language.name, direction: language.direction,
      texts: call("quorvel_page", [], []).texts };
  }
  process.stdout.write(JSON.stringify(out));
});
