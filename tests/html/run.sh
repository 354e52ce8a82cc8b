#!/usr/bin/env bash
# The browser test of the HTML report (render.test.mjs): installs its one
# package (playwright-core, from package-lock.json) when missing, then
# renders the page of every example deck in Debian's Chromium.
#
#   tests/html/run.sh FOOTING ARTIFACTS
#
# Exits 77, which CTest counts as skipped, when Chromium, Node.js, npm or the
# PDF tools (poppler-utils) are not installed (scripts/deps.sh html).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
footing="$(realpath "$1")"
artifacts="$(realpath -m "$2")"

skip() {
  echo "HTML browser test SKIPPED: $1 (scripts/deps.sh html installs what it needs)"
  exit 77
}
[[ -x /usr/bin/chromium ]] || skip "Chromium (/usr/bin/chromium) not found"
command -v node >/dev/null || skip "Node.js not found"
command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null || skip "pdfinfo/pdftotext not found"

if [[ ! -f "$here/node_modules/.package-lock.json" ||
      "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]]; then
  command -v npm >/dev/null || skip "npm not found"
  echo "== installing the test package (tests/html/package-lock.json)"
  npm ci --prefix "$here" --no-audit --no-fund || skip "npm ci failed"
fi

rm -rf "$artifacts"
mkdir -p "$artifacts"
cd "$here"
FOOTING="$footing" FOOTING_ROOT="$root" FOOTING_ARTIFACTS="$artifacts" \
  node --test --test-concurrency=1 render.test.mjs
echo "pages, screenshots and PDFs in $artifacts"
