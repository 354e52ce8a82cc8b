#!/usr/bin/env python3
"""The JSON results of the real program, against their schema and their report.

    check_results.py FOOTING SOURCE_DIR

1. Every example deck is run as `footing DECK REPORT --json FILE`. Every line
   of FILE must be valid against docs/results.schema.json, the first line the
   header and the others records; the records with an input must be as many
   as the problems of the report (its page headers), those with a result as
   many as its results tables, and their messages must hold every DATA OUT OF
   ORDER and DATA ERROR line of the report; a record has passed exactly when
   it has a result and none of its checks is not ok.
2. For one spread and one pile example, every number the report prints in
   the DESIGN DATA, FOOTING DATA and LOAD DATA echoes, on the FOOTING DESIGN
   LOADS page, in the results table and on the pile line must be the JSON
   value, read as the 32-bit float it stands for, rounded to the report's
   decimals, halves to even (the report prints the exact decimal rounding of
   its floats); every integer and text must be the JSON's.

Needs Debian's python3-jsonschema (scripts/deps.sh test). Exits 1 on any
difference, naming the problem, the line and the field.
"""

import glob
import json
import os
import struct
import subprocess
import sys
import tempfile
from decimal import ROUND_HALF_EVEN, Decimal

import jsonschema

# The report line layouts, after the carriage-control character, as
# (kind, width, decimals): F a real, I an integer, A text, X skipped
# columns (blanks or the layout's own words).
def layout(*items):
    fields = []
    for item in items:
        count, form = item if isinstance(item, tuple) else (1, item)
        kind = form[0] if form[0] in "FIA" else "X"
        if kind == "X":
            width, decimals = int(form[:-1]), 0
        elif "." in form:
            width, decimals = (int(n) for n in form[1:].split("."))
        else:
            width, decimals = int(form[1:]), 0
        fields += [(kind, width, decimals)] * count
    return fields


DESIGN_LINE = layout("1X", "A1", "3X", "A1", "F6.1", (4, "F8.3"), "F7.3", (3, "F8.3"),
                     "F6.2", "F7.2", "F7.3", (2, "F9.3"))
FOOTING_LINE = layout("1X", "A1", "4X", "I2", "F7.3", (5, "F8.3"), "I5", "I3", "F7.3",
                      (4, "F8.3"), (2, "F7.3"))
LOAD_HALF = ["F9.3", "F9.3", "F8.3", "F9.3", "F8.3"]
LOAD_LINE = layout("1X", "A1", "2X", "A4", *LOAD_HALF, *LOAD_HALF)
GOVERNING_LINE = layout("2X", "A1", "1X", "A4", "2X", (2, "F9.3"), "F8.3", "F9.3",
                        (8, "F8.3"), "2X", "A6")
TOP_LINE = layout("F6.3", (2, "F8.3"), "F7.3", "F6.2", "I4", "2X", "I2", "2X", "F6.3", "6X",
                  "A4", (4, "F8.3"), "F7.3")
BOTTOM_LINE = layout("29X", "F6.2", "I4", "2X", "I2", "2X", "F6.3", "6X", "A4", (4, "F8.3"),
                     "F7.3")
PILE_LINE = layout("17X", "I3", "6X", "F6.3", "6X", "F6.3")

DESIGN_NAMES = ["N", "FPC", "FY", "FC", "FS", "WTS", "ASP", "CL", "CP", "PSMIN", "PSMAX", "DPL",
                "P1MAX", "P3MIN"]
FOOTING_NAMES = ["B", "D", "T", "BC", "DC", "HS", "NP", "S", "BP", "DP", "DB", "DD", "DT", "RBD",
                 "RDB"]
LOAD_NAMES = ["PS", "MTS", "VTS", "MLS", "VLS", "PF", "MTF", "VTF", "MLF", "VLF"]
GOVERNING_NAMES = ["P", "MT", "VT", "ML", "VL", "P4", "P3", "P2", "P1", "MTF", "VBF", "VPF"]
LAYER_NAMES = ["AS", "count", "size", "spacing", "direction", "MT", "VB", "VP", "DS", "FC"]

PAGE_HEADER = "KESTLAN DEPARTMENT OF TRANSPORTATION"
RESULTS_TABLE = "FOOTING ANALYSIS/DESIGN RESULTS"

failures = []
compared = 0  # printed fields compared with their JSON values


def fail(where, message):
    failures.append(f"{where}: {message}")


def fields_of(line, fields):
    """The values of a report line (its carriage control dropped), skips left out."""
    values, column = [], 1
    for kind, width, decimals in fields:
        text = line[column:column + width]
        column += width
        if kind != "X":
            values.append((kind, text, decimals))
    return values


def as_float32(value):
    """The 32-bit float a JSON number stands for, exactly (as a Python float)."""
    return struct.unpack("<f", struct.pack("<f", value))[0]


def same(where, printed, value):
    """A printed field against its JSON value."""
    global compared
    compared += 1
    kind, text, decimals = printed
    if kind == "A":
        if text.rstrip() != (value or "").rstrip():
            fail(where, f"report prints {text!r}, JSON has {value!r}")
        return
    if value is None:
        fail(where, f"report prints {text.strip()!r}, JSON has null")
        return
    if kind == "I":
        if int(text) != value:
            fail(where, f"report prints {text.strip()}, JSON has {value}")
        return
    exact = Decimal(as_float32(value))
    rounded = exact.quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_EVEN)
    if rounded == 0:
        rounded = abs(rounded)  # the report prints no negative zero
    if "*" in text:
        if len(f"{rounded:.{decimals}f}".lstrip("0")) <= len(text):
            fail(where, f"report prints {text}, but {rounded} fits its field")
        return
    if Decimal(text.strip()) != rounded:
        fail(where, f"report prints {text.strip()}, JSON {value} rounds to {rounded}")


def run(footing, deck, directory):
    report = os.path.join(directory, "report.rpt")
    results = os.path.join(directory, "results.jsonl")
    done = subprocess.run([footing, "-f", deck, report, "--json", results],
                          stdin=subprocess.DEVNULL, capture_output=True, text=True)
    if done.returncode != 0:
        fail(deck, f"exit status {done.returncode}: {done.stderr}")
    with open(report, encoding="latin-1") as f:
        report_lines = f.read().split("\n")
    with open(results, encoding="ascii") as f:
        records = [json.loads(line) for line in f]
    return report_lines, records


def check_schema(name, lines, records, validator):
    if not records or "footing-results" not in records[0]:
        fail(name, "the first line is not the header")
        return
    for number, record in enumerate(records, start=1):
        for error in validator.iter_errors(record):
            fail(f"{name}: line {number}", f"{error.message} at {list(error.absolute_path)}")
    problems = [r for r in records[1:] if r["input"] is not None]
    pages = sum(1 for line in lines if PAGE_HEADER in line)
    if len(problems) != pages:
        fail(name, f"{len(problems)} problem records for {pages} problems in the report")
    tables = sum(1 for line in lines if RESULTS_TABLE in line)
    with_result = sum(1 for r in records[1:] if r["result"] is not None)
    if with_result != tables:
        fail(name, f"{with_result} results for {tables} results tables in the report")
    deck_messages = [line[1:] for line in lines if line[1:].startswith(("DATA OUT OF ORDER",
                                                                        "DATA ERROR IN LINE"))]
    json_messages = [m for r in records[1:] for m in r["messages"]
                     if m.startswith(("DATA OUT OF ORDER", "DATA ERROR IN LINE"))]
    if deck_messages != json_messages:
        fail(name, f"report messages {deck_messages} but JSON messages {json_messages}")
    for r in records[1:]:
        passed = r["result"] is not None and all(c["ok"] is not False for c in r["checks"])
        if r["passed"] != passed:
            fail(name, f"problem {r['problem']}: passed {r['passed']}, but its checks say {passed}")


def problem_sections(lines):
    """The report lines of each problem, from one page header to the next."""
    starts = [i for i, line in enumerate(lines) if PAGE_HEADER in line] + [len(lines)]
    return [lines[a:b] for a, b in zip(starts, starts[1:])]


def line_after(section, heading):
    for i, line in enumerate(section):
        if line.startswith(heading):
            return i + 1
    return None


def check_numbers(name, lines, records):
    problems = [r for r in records[1:] if r["input"] is not None]
    for section, record in zip(problem_sections(lines), problems):
        where = f"{name}: problem {record['problem']}"
        data = record["input"]
        i = line_after(section, " I/D S/L")
        values = fields_of(section[i], DESIGN_LINE)
        for field, key in zip(values[2:], DESIGN_NAMES):
            same(f"{where} DESIGN DATA {key}", field, data[key])
        i = line_after(section, " S/P  NLC")
        values = fields_of(section[i], FOOTING_LINE)
        same(f"{where} FOOTING DATA NLC", values[1], len(data["loads"]))
        for field, key in zip(values[2:], FOOTING_NAMES):
            same(f"{where} FOOTING DATA {key}", field, data[key])
        i = line_after(section, " GR. LDID")
        for n, case in enumerate(data["loads"]):
            values = fields_of(section[i + n], LOAD_LINE)
            same(f"{where} LOAD DATA {n + 1} GR.", values[0], case["group"])
            same(f"{where} LOAD DATA {n + 1} LDID", values[1], case["id"])
            for field, key in zip(values[2:], LOAD_NAMES):
                same(f"{where} LOAD DATA {n + 1} {key}", field, case[key])
        if record["result"] is None:
            continue
        i = line_after(section, "0  G LDID")
        for n, row in enumerate(record["governing"]):
            values = fields_of(section[i + n], GOVERNING_LINE)
            label = row["label"]
            same(f"{where} {label} G", values[0], row["group"])
            same(f"{where} {label} LDID", values[1], row["id"])
            for field, key in zip(values[2:14], GOVERNING_NAMES):
                same(f"{where} {label} {key}", field, row[key])
            same(f"{where} {label} LOAD", values[14], label)
        result = record["result"]
        i = line_after(section, "0   B       D       T    P1/PA")
        top = fields_of(section[i], TOP_LINE)
        for field, key in zip(top[:4], ["B", "D", "T", "P1/PA"]):
            same(f"{where} results {key}", field, result[key])
        for field, key in zip(top[4:], LAYER_NAMES):
            same(f"{where} results TOP {key}", field, result["upper"][key])
        bottom = fields_of(section[i + 1], BOTTOM_LINE)
        for field, key in zip(bottom, LAYER_NAMES):
            same(f"{where} results BOT. {key}", field, result["lower"][key])
        if record["kind"] == "pile":
            i = line_after(section, "0NUMBER OF PILES =") - 1
            for field, key in zip(fields_of(section[i], PILE_LINE), ["NP", "BP", "DP"]):
                same(f"{where} pile line {key}", field, result[key])


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    footing, source = sys.argv[1], sys.argv[2]
    with open(os.path.join(source, "docs", "results.schema.json")) as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    decks = sorted(glob.glob(os.path.join(source, "examples", "*.dat")))
    with_numbers = {"spread_design.dat", "pile_design.dat"}
    for deck in decks:
        name = os.path.basename(deck)
        with tempfile.TemporaryDirectory() as directory:
            lines, records = run(footing, deck, directory)
            check_schema(name, lines, records, validator)
            if name in with_numbers:
                check_numbers(name, lines, records)
    for failure in failures:
        print(failure)
    print(f"{len(decks)} example decks, {compared} printed fields compared: "
          f"{len(failures)} differences")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
