#!/usr/bin/env bash
# Installs what the web page's build and its browser tests need, when it is
# missing: Debian's Emscripten (the engine compiled to WebAssembly) and
# Chromium (the browser of the tests), Node.js with npm, and the npm
# packages of tests/web/package-lock.json (playwright-core, which drives
# Debian's Chromium and downloads no browser of its own).
#   scripts/deps-web.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/deps.sh" web

if [[ ! -f "$root/tests/web/node_modules/.package-lock.json" ]]; then
  echo "installing the npm packages of tests/web"
  npm ci --prefix "$root/tests/web" --no-audit --no-fund
fi
