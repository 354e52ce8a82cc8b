#!/usr/bin/env bash
# Installs the Debian packages a command of the project needs, when they are
# missing; names them before installing, says nothing when all are there.
#
#   scripts/deps.sh [GROUP...]     GROUP: build (the default), test, fuzz, bench, web, html
#
#   build   the program:                cmake g++ make libcli11-dev nlohmann-json3-dev
#   test    build + the tests:          libgtest-dev python3 python3-jsonschema
#                                       python3-html5lib tidy
#   fuzz    build + the fuzzer:         clang libclang-rt-14-dev
#   bench   build + the benchmarks:     libbenchmark-dev time
#   web     the browser build and tests: emscripten chromium nodejs npm
#   html    the HTML report in a browser: chromium nodejs npm poppler-utils
#
# README.md says why each package is there.
set -euo pipefail

build=(cmake g++ make libcli11-dev nlohmann-json3-dev)

packages=()
for group in "${@:-build}"; do
  case "$group" in
    build) packages+=("${build[@]}") ;;
    test)  packages+=("${build[@]}" libgtest-dev python3 python3-jsonschema python3-html5lib tidy) ;;
    fuzz)  packages+=("${build[@]}" clang libclang-rt-14-dev) ;;
    bench) packages+=("${build[@]}" libbenchmark-dev time) ;;
    web)   packages+=(cmake emscripten chromium nodejs npm) ;;
    html)  packages+=(chromium nodejs npm poppler-utils) ;;
    *)
      echo "usage: $0 [build|test|fuzz|bench|web|html]..." >&2
      exit 2
      ;;
  esac
done

# Node.js may come from elsewhere than Debian (NodeSource's nodejs carries its
# own npm, and Debian's npm package cannot be installed beside it): a command
# on the PATH answers for the package that would bring it.
command_of() {
  case "$1" in
    nodejs) echo node ;;
    npm) echo npm ;;
    *) echo "" ;;
  esac
}

missing=()
for p in "${packages[@]}"; do
  [[ " ${missing[*]} " == *" $p "* ]] && continue
  command=$(command_of "$p")
  if [ -n "$command" ] && command -v "$command" >/dev/null 2>&1; then
    continue
  fi
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
