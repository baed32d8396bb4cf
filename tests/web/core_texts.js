// Prints the window's description and the help in a language, straight from the module,
// with its catalogue handed in from the site's own file as the page hands it in.
//
//   node --no-experimental-fetch core_texts.js SITE CODE
"use strict";

const fs = require("fs");
const path = require("path");

const [site, code] = process.argv.slice(2);
const html = fs.readFileSync(path.join(site, "index.html"), "utf8");
const listed = JSON.parse(
  html.match(/<script type="application\/json" id="catalogue-files">(.*?)<\/script>/s)[1]);

require(path.resolve(site, "quorvel.js"))().then((module) => {
  const call = (name, types, args) => JSON.parse(module.ccall(name, "string", types, args));
  const checked = (reply) => {
    if (reply.error) throw new Error(reply.error);
    return reply;
  };
  call("quorvel_open", ["number", "number", "number"], [1, 647, 455]);
  const { catalogue } = call("quorvel_language_needs", ["string"], [code]);
  if (catalogue !== "") {
    const bytes = fs.readFileSync(path.join(site, listed[catalogue].href));
    checked(call("quorvel_provide_catalogue", ["string", "array", "number"],
      [catalogue, bytes, bytes.length]));
  }
  checked(call("quorvel_set_language", ["string"], [code]));
  process.stdout.write(JSON.stringify({ page: call("quorvel_page", [], []),
    help: call("quorvel_help", [], []) }));
});
