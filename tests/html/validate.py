#!/usr/bin/python3
"""The HTML report and the calculation are valid HTML5, whatever the deck.

Runs the program with --html and --calc (its title block given text that
would end a CSS string or the style element) on every deck named, and on decks of the
generator's edge and hostile profiles (titles and identifiers of any bytes,
values at the limits, runs that stop on a field), then parses each page
with html5lib (any parse error fails) and checks it with tidy (any error
fails; tidy's warnings are shown, not failed); and writes the pictures of
the pile patterns and parses each as XML.

    validate.py FOOTING SCRATCH [--gendeck GENDECK] DECK...

Debian's python3-html5lib and tidy (scripts/deps.sh test); exits 77, which
CTest counts as skipped, without them.
"""

import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

try:
    import html5lib
except ImportError:
    print("HTML validation SKIPPED: python3-html5lib is not installed (scripts/deps.sh test)")
    sys.exit(77)

# A fixed run date, so that pages of the same deck are the same bytes.
EPOCH = "1204726079"
# Problems in each generated deck, and the seed they are drawn from.
GENERATED_PROBLEMS = "120"
GENERATED_SEED = "7"


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, env={**os.environ, "SOURCE_DATE_EPOCH": EPOCH},
                          **kwargs)


def check_page(page):
    """The parse errors of html5lib and the errors of tidy, as lines."""
    faults = []
    data = page.read_bytes()
    parser = html5lib.HTMLParser(strict=False, namespaceHTMLElements=False)
    parser.parse(data)
    for position, code, data_vars in parser.errors:
        faults.append(f"{page}:{position[0]}:{position[1]}: html5lib: {code} {data_vars}")
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as e:
        faults.append(f"{page}: not UTF-8: {e}")
    tidy = subprocess.run(["tidy", "-q", "-e", "--show-warnings", "yes", str(page)],
                          capture_output=True, text=True)
    # tidy: 0 clean, 1 warnings, 2 errors.
    if tidy.returncode >= 2:
        faults.append(f"{page}: tidy: {tidy.stderr.strip()}")
    elif tidy.stderr.strip():
        print(f"{page}: tidy warnings:\n{tidy.stderr.strip()}")
    return faults


# Title-block text that would break out of a CSS string or the page's markup
# if it were not escaped.
HOSTILE_TITLE = ["--project", '</style><b>"x"\\', "--job", "J&7 <1>", "--designer", "A\n'B'"]


def check_deck(job):
    """The pages of one deck, made by the program and checked: their faults."""
    footing, scratch, deck = job
    name = pathlib.Path(deck).stem
    page = scratch / f"{name}.html"
    calc = scratch / f"{name}.calc.html"
    result = run([footing, "-f", "--html", str(page), "--calc", str(calc), *HOSTILE_TITLE, deck,
                  str(scratch / f"{name}.rpt")])
    # A deck whose field cannot be read stops the run (status 3): its page
    # holds the problems before it and must be as valid as any other.
    if result.returncode not in (0, 3) or not page.exists() or not calc.exists():
        return [f"{deck}: status {result.returncode}: {result.stderr.decode()}"]
    faults = check_page(page) + check_page(calc)
    if b"</style><b>" in calc.read_bytes():
        faults.append(f"{calc}: the title text ends the style element")
    print(f"{page}, {calc}: {page.stat().st_size + calc.stat().st_size} bytes checked",
          flush=True)
    return faults


def main():
    footing, scratch, decks = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    if shutil.which("tidy") is None:
        print("HTML validation SKIPPED: tidy is not installed (scripts/deps.sh test)")
        return 77
    scratch.mkdir(parents=True, exist_ok=True)
    if len(decks) >= 2 and decks[0] == "--gendeck":
        gendeck, decks = decks[1], decks[2:]
        for profile in ("edge", "hostile"):
            deck = scratch / f"generated_{profile}.dat"
            deck.write_bytes(subprocess.run(
                [gendeck, "--profile", profile, GENERATED_PROBLEMS, GENERATED_SEED],
                capture_output=True, check=True).stdout)
            decks.append(str(deck))
    # The pages are made and parsed one process per core.
    with concurrent.futures.ProcessPoolExecutor() as pool:
        checked = list(pool.map(check_deck, [(footing, scratch, deck) for deck in decks]))
    faults = [fault for deck_faults in checked for fault in deck_faults]

    patterns = scratch / "patterns"
    result = run([footing, "patterns", "--svg", str(patterns)])
    pictures = sorted(patterns.glob("pattern-*.svg"))
    if result.returncode != 0 or len(pictures) != 22:
        faults.append(f"patterns: status {result.returncode}, {len(pictures)} pictures")
    for picture in pictures:
        try:
            root = ElementTree.parse(picture).getroot()
            if root.tag != "{http://www.w3.org/2000/svg}svg":
                faults.append(f"{picture}: root element {root.tag}")
        except ElementTree.ParseError as e:
            faults.append(f"{picture}: {e}")

    for fault in faults:
        print(fault)
    print(f"{len(decks) + len(pictures) - len(faults)} passed, {len(faults)} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
