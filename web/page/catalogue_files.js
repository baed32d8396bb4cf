// The catalogues of the page's languages, which the module does not carry: files beside
// the served page under content-hashed names, or base64 text in the single file, as the
// build lists them in the page by their po names. Only the language a reader chooses is
// fetched, the first time they choose it; English needs none.

import { fromBase64 } from "./load_core.js";

function listed() {
  return JSON.parse(document.getElementById("catalogue-files")?.textContent || "{}");
}

// The compiled catalogue `poName` ("pt_BR") as bytes; throws with what went wrong.
export async function catalogueBytes(poName) {
  const entry = listed()[poName];
  if (!entry) throw new Error(`the page lists no catalogue ${poName}`);
  if (entry.base64 !== undefined) return fromBase64(entry.base64);
  const response = await fetch(entry.href);
  if (!response.ok) throw new Error(`${entry.href}: ${response.status} ${response.statusText}`);
  return new Uint8Array(await response.arrayBuffer());
}
