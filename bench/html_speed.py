#!/usr/bin/python3
"""The cost of --html: the run of a generated deck with and without the HTML
report, the shortest wall time of several runs and the largest peak memory.

    bench/html_speed.py [--footing PATH] [--gendeck PATH] [--runs N] [SIZE...]

SIZE: problems per deck (default 1000 10000 100000). Each run writes into a
file that does not exist yet, in a scratch directory under $TMPDIR that is
removed at the end; the 100000-problem page is about 1.4 GB. Needs GNU time
(/usr/bin/time, Debian's `time`: scripts/deps.sh bench).
"""

import argparse
import pathlib
import shutil
import subprocess
import tempfile
import time


def run(args, cwd):
    """Wall seconds and peak resident memory (KiB) of one run. The memory is
    measured by GNU time, a small process of its own: a child forked from
    this script would count the script's memory as well."""
    start = time.perf_counter()
    child = subprocess.run(["/usr/bin/time", "-f", "%M"] + args, cwd=cwd,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE)
    wall = time.perf_counter() - start
    if child.returncode != 0:
        raise SystemExit(f"{args}: status {child.returncode}: {child.stderr.decode()}")
    return wall, int(child.stderr.decode().split()[-1])


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--footing", default=str(root / "build/footing"))
    parser.add_argument("--gendeck", default=str(root / "build/bench/gendeck"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("sizes", nargs="*", type=int, default=[1000, 10000, 100000])
    options = parser.parse_args()
    footing = str(pathlib.Path(options.footing).resolve())
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="footing-html-speed-"))
    try:
        print(f"{'problems':>9} {'plain s':>8} {'--html s':>9} {'ratio':>6} "
              f"{'plain MiB':>10} {'--html MiB':>11} {'page MB':>8}")
        for size in options.sizes:
            with open(scratch / "deck.dat", "wb") as deck:
                subprocess.run([options.gendeck, str(size)], stdout=deck, check=True)
            best = {"plain": float("inf"), "html": float("inf")}
            peak = {"plain": 0, "html": 0}
            page_bytes = 0
            for _ in range(options.runs):
                for mode in ("plain", "html"):
                    for name in ("r.rpt", "r.html"):
                        (scratch / name).unlink(missing_ok=True)
                    args = [footing, "deck.dat", "r.rpt"]
                    if mode == "html":
                        args[1:1] = ["--html", "r.html"]
                    wall, rss = run(args, scratch)
                    best[mode] = min(best[mode], wall)
                    peak[mode] = max(peak[mode], rss)
                    if mode == "html":
                        page_bytes = (scratch / "r.html").stat().st_size
            print(f"{size:>9} {best['plain']:>8.3f} {best['html']:>9.3f} "
                  f"{best['html'] / best['plain']:>6.2f} {peak['plain'] / 1024:>10.1f} "
                  f"{peak['html'] / 1024:>11.1f} {page_bytes / 1e6:>8.1f}")
    finally:
        shutil.rmtree(scratch)


if __name__ == "__main__":
    main()
