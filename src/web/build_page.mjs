// Assembles the web page in its output folder from the sources beside this
// script:
//
//   index.html   the template, with
//                  @@EXAMPLE_NAME@@   the file name of the example deck,
//                  @@EXAMPLE_DECK@@   its text, escaped for the editor,
//                  @@PAGE_SCRIPT@@    page.js, inline,
//                  @@SCRIPT_HASH@@    the hash of that inline script, which the
//                                     Content-Security-Policy allows by name;
//   footing.css, favicon.svg   copied as they are.
//
// The page script is inline because a browser runs a module script from a
// file:// page only when it is written in the page: a separate module file
// is refused there. The example deck must be plain text (printable ASCII,
// line ends): the editor shows it as it is.
//
//   node build_page.mjs SOURCE_DIR EXAMPLE_DECK OUT_DIR

import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';

function fail(message) {
  console.error(`build_page: ${message}`);
  process.exit(1);
}

function escapeHtml(text) {
  return text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;')
    .replaceAll('"', '&quot;');
}

function readExample(path) {
  const bytes = readFileSync(path);
  const bad = bytes.findIndex((b) => !(b === 0x0a || b === 0x0d || (b >= 0x20 && b <= 0x7e)));
  if (bad >= 0) fail(`${path}: byte ${bad} is not plain text; the example must be printable ASCII`);
  return bytes.toString('latin1');
}

function fill(template, values) {
  return template.replace(/@@([A-Z_]+)@@/g, (token, name) => {
    if (!(name in values)) fail(`index.html: unknown placeholder ${token}`);
    return values[name];
  });
}

const [sourceDir, examplePath, outDir] = process.argv.slice(2);
if (!outDir) fail('usage: node build_page.mjs SOURCE_DIR EXAMPLE_DECK OUT_DIR');

const script = readFileSync(join(sourceDir, 'page.js'), 'utf8');
if (script.includes('</script')) fail('page.js may not contain "</script": it is written inline');
const scriptHash = createHash('sha256').update(script, 'utf8').digest('base64');

const page = fill(readFileSync(join(sourceDir, 'index.html'), 'utf8'), {
  EXAMPLE_NAME: escapeHtml(basename(examplePath)),
  // The parser drops one line feed right after <textarea>: the template puts
  // one there, so a deck that begins with an empty line keeps it.
  EXAMPLE_DECK: escapeHtml(readExample(examplePath)),
  PAGE_SCRIPT: script,
  SCRIPT_HASH: `sha256-${scriptHash}`,
});

mkdirSync(outDir, { recursive: true });
writeFileSync(join(outDir, 'index.html'), page);
for (const file of ['footing.css', 'favicon.svg']) copyFileSync(join(sourceDir, file), join(outDir, file));
