#!/usr/bin/env python3
"""The derivations of the examples, worked again without the program.

    check_derivation.py FOOTING SOURCE_DIR

Every example deck is run as `footing DECK REPORT --json FILE
--json-derivation`. For every record with a derivation:

1. Every step with a formula is evaluated again here, from the inputs the
   step names, in 32-bit floats: each number of the formula and each result
   of +, -, *, /, sqrt, min, max, abs, ceil and trunc rounded to the nearest
   32-bit float, operators of one level taken from the left (as the program's
   C++ takes them). The result must be the step's value, bit for bit. (One
   operation of two 32-bit floats done in Python's 64-bit floats and rounded
   once to 32 bits gives the correctly rounded 32-bit result: 53 >= 2 x 24 +
   2.)
2. An input of a step that an earlier step of the derivation computed or took
   as given must hold that step's latest value: the chain of the calculation
   is unbroken.
3. The final values of the derivation equal the report's printed numbers at
   their precision: the corner pressures and section forces of each
   governing row (the last value of P1 ... P4, FMT/FML, FVT/FVL and FVP in
   the load case's block), the bars of each layer (AS, count, size, spacing,
   MT., VB, VP, DS) and P1/PA, each rounded to the report's decimals as the
   report rounds (the exact decimal value of the float, halves to even), are
   the texts of the report's governing table and results table.
4. Every record is valid against docs/results.schema.json, its derivation
   included.
5. Every step names a section docs/method.md has.
6. The derivation lists no faults (a governing row, bar or depth the program's
   evaluation again did not reproduce).

Exits 1 on any difference, naming the deck, the problem and the step.
"""

import glob
import json
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
from decimal import ROUND_HALF_EVEN, Decimal

import jsonschema

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_results as report_layout  # noqa: E402  the report's line layouts

failures = []
counts = {"formulas": 0, "chained": 0, "printed": 0}


def fail(where, message):
    failures.append(f"{where}: {message}")


def f32(x):
    """x rounded to the nearest 32-bit float (overflow to infinity)."""
    try:
        return struct.unpack("<f", struct.pack("<f", x))[0]
    except OverflowError:
        return math.copysign(math.inf, x)


TOKEN = re.compile(r"\s*(?:(\d+\.?\d*|\.\d+)|([A-Za-z_][A-Za-z_0-9]*)|(.))")


class Formula:
    """A recursive-descent evaluator of the formula syntax, in 32-bit floats."""

    FUNCTIONS = {
        "sqrt": lambda a: f32(math.sqrt(a)) if a >= 0 else math.nan,
        "min": lambda a, b: b if b < a else a,
        "max": lambda a, b: b if b > a else a,
        "abs": abs,
        "ceil": lambda a: f32(math.ceil(a)),
        "trunc": lambda a: f32(math.trunc(a)),
    }

    def __init__(self, text, inputs):
        self.tokens = []
        for number, name, other in TOKEN.findall(text):
            if number or name or other.strip():
                self.tokens.append((number, name, other))
        self.at = 0
        self.inputs = inputs

    def peek(self):
        return self.tokens[self.at] if self.at < len(self.tokens) else ("", "", "")

    def take(self, char):
        if self.peek()[2] == char:
            self.at += 1
            return True
        return False

    def value(self):
        v = self.sum()
        if self.at != len(self.tokens):
            raise ValueError(f"text after the formula at token {self.at}")
        return v

    def sum(self):
        v = self.product()
        while True:
            if self.take("+"):
                v = f32(v + self.product())
            elif self.take("-"):
                v = f32(v - self.product())
            else:
                return v

    def product(self):
        v = self.unary()
        while True:
            if self.take("*"):
                v = f32(v * self.unary())
            elif self.take("/"):
                d = self.unary()
                v = f32(v / d) if d != 0 else (math.copysign(math.inf, v) if v else math.nan)
            else:
                return v

    def unary(self):
        if self.take("-"):
            return -self.unary()
        return self.primary()

    def primary(self):
        if self.take("("):
            v = self.sum()
            if not self.take(")"):
                raise ValueError("a parenthesis not closed")
            return v
        number, name, other = self.peek()
        self.at += 1
        if number:
            return f32(float(number))
        if not name:
            raise ValueError(f"unexpected {other!r}")
        if name in self.FUNCTIONS:
            if not self.take("("):
                raise ValueError(f"{name} without its parenthesis")
            args = [self.sum()]
            while self.take(","):
                args.append(self.sum())
            if not self.take(")"):
                raise ValueError(f"{name}( not closed")
            return self.FUNCTIONS[name](*args)
        if name not in self.inputs:
            raise ValueError(f"the name {name} is not among the inputs")
        value = self.inputs[name]
        return math.nan if value is None else f32(value)


def same_float(a, b):
    if a is None or b is None:
        return a is None and b is None
    return f32(a) == f32(b) or (math.isnan(a) and math.isnan(b))


SECTIONS = set()  # the numbered sections of docs/method.md: "4.2", "11"


def check_steps(where, derivation):
    latest = {}  # the last value of each name computed or given so far
    for block in derivation["blocks"]:
        for step in block["steps"]:
            if "name" not in step:
                continue
            name, value = step["name"], step["value"]
            at = f"{where}, {block['title']}, {name}"
            if step["section"] not in SECTIONS:
                fail(at, f"section {step['section']} is not one of docs/method.md")
            if "formula" in step:
                counts["formulas"] += 1
                try:
                    got = Formula(step["formula"], step["inputs"]).value()
                except (ValueError, KeyError) as e:
                    fail(at, f"the formula {step['formula']!r} cannot be evaluated: {e}")
                    got = None
                if got is not None and value is not None and not same_float(got, value):
                    fail(at, f"{step['formula']} with {step['inputs']} gives {got!r}, "
                             f"the derivation says {value!r}")
                for input_name, input_value in step["inputs"].items():
                    if input_name in latest and input_name != name:
                        counts["chained"] += 1
                        if not same_float(latest[input_name], input_value):
                            fail(at, f"takes {input_name} = {input_value!r}, but the step "
                                     f"before gave {latest[input_name]!r}")
            latest[name] = value
    for fault in derivation["faults"]:
        fail(where, f"the derivation lists a fault: {fault}")


def last_values(steps):
    values = {}
    for step in steps:
        if "name" in step:
            values[step["name"]] = step["value"]
    return values


def same_printed(where, printed, value):
    """A printed field against a derived value, at the field's precision."""
    counts["printed"] += 1
    kind, text, decimals = printed
    if kind == "I":
        if value is None or int(text) != value:
            fail(where, f"report prints {text.strip()}, the derivation gives {value}")
        return
    if value is None or "*" in text:
        fail(where, f"report prints {text.strip()}, the derivation gives {value}")
        return
    rounded = Decimal(f32(value)).quantize(Decimal(1).scaleb(-decimals), ROUND_HALF_EVEN)
    if rounded == 0:
        rounded = abs(rounded)
    if Decimal(text.strip()) != rounded:
        fail(where, f"report prints {text.strip()}, the derivation's {value!r} rounds to {rounded}")


# The governing-table columns the case blocks give, by the row's direction.
CORNERS = ["P4", "P3", "P2", "P1"]
FORCES_T = ["FMT", "FVT", "FVP"]
FORCES_L = ["FML", "FVL", "FVP"]


def governing_rows(derivation):
    """The derived values of each governing row, by label."""
    rows = {}
    for block in derivation["blocks"]:
        if block["kind"] != "case":
            continue
        values = last_values(block["steps"])
        for label in block["rows"]:
            along_l = label.endswith(("ML", "VL"))
            names = CORNERS + (FORCES_L if along_l else FORCES_T)
            rows[label] = [values.get(n) for n in names]
    return rows


def layers(derivation):
    """The derived values of each layer of bars (LONG, TRAN), in the results
    table's order (AS, count, size, spacing, MT., VB, VP, DS)."""
    out = {}
    for block in derivation["blocks"]:
        if block["kind"] != "bars":
            continue
        current, steps = None, {}
        for step in block["steps"]:
            heading = step.get("heading", "")
            for direction in ("LONG", "TRAN"):
                if heading.startswith(direction + " bars"):
                    current = direction
                    steps[current] = []
            if current and "name" in step:
                steps[current].append(step)
        for direction, layer_steps in steps.items():
            v = last_values(layer_steps)
            out[direction] = [v.get(n) for n in
                              ("AS", "NBAR", "NSIZE", "SPAC", "MTCAP", "VBCAP", "VPCAP", "DS")]
    return out


def check_printed(where, section, record):
    derivation = record["derivation"]
    rows = governing_rows(derivation)
    i = report_layout.line_after(section, "0  G LDID")
    for n, row in enumerate(record["governing"]):
        label = row["label"]
        values = report_layout.fields_of(section[i + n], report_layout.GOVERNING_LINE)
        if label not in rows:
            if any(c in (values[6][1] + values[7][1]) for c in "0123456789"):
                fail(f"{where} {label}", "a printed governing row the derivation does not give")
            continue
        for field, value, name in zip(values[7:14], rows[label],
                                      ["P4", "P3", "P2", "P1", "MTF", "VBF", "VPF"]):
            same_printed(f"{where} {label} {name}", field, value)
    i = report_layout.line_after(section, "0   B       D       T    P1/PA")
    top = report_layout.fields_of(section[i], report_layout.TOP_LINE)
    bottom = report_layout.fields_of(section[i + 1], report_layout.BOTTOM_LINE)
    by_direction = layers(derivation)
    ratio = [last_values(b["steps"]).get("RATIO") for b in derivation["blocks"]
             if b["kind"] == "check" and b["check"] in ("soil-pressure", "pile-load")]
    if ratio and ratio[0] is not None:
        same_printed(f"{where} P1/PA", top[3], ratio[0])
    for printed, name in ((top[4:], "TOP"), (bottom, "BOT.")):
        direction = printed[4][1].strip()
        if direction not in by_direction:
            fail(f"{where} {name}", f"no derivation of the {direction} bars")
            continue
        fields = [printed[k] for k in (0, 1, 2, 3, 5, 6, 7, 8)]
        derived = by_direction[direction]
        layer = [l for l in (record["result"]["lower"], record["result"]["upper"])
                 if l["direction"] == direction][0]
        if layer["note"] is not None or derived[1] is None:
            # A layer without bars (no depth, no moment): the derivation says
            # why and chooses none; the report prints zeros for its steel and
            # the capacities of that steel.
            derived = [0 if v is None else v for v in derived]
        for field, value, key in zip(fields, derived,
                                     ["AS", "count", "size", "spacing", "MT", "VB", "VP", "DS"]):
            if field[0] == "I" and value is not None:
                value = int(value)
            same_printed(f"{where} {name} {key}", field, value)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    footing, source = sys.argv[1], sys.argv[2]
    decks = sorted(glob.glob(os.path.join(source, "examples", "*.dat")))
    with open(os.path.join(source, "docs", "results.schema.json")) as f:
        validator = jsonschema.Draft202012Validator(json.load(f))
    with open(os.path.join(source, "docs", "method.md"), encoding="utf-8") as f:
        SECTIONS.update(re.findall(r"^#+ §([0-9.]+) ", f.read(), re.M))
    derived = 0
    for deck in decks:
        name = os.path.basename(deck)
        with tempfile.TemporaryDirectory() as directory:
            report = os.path.join(directory, "report.rpt")
            results = os.path.join(directory, "results.jsonl")
            done = subprocess.run([footing, "-fq", deck, report, "--json", results,
                                   "--json-derivation"], stdin=subprocess.DEVNULL,
                                  capture_output=True, text=True)
            if done.returncode not in (0, 6):
                fail(name, f"exit status {done.returncode}: {done.stderr}")
                continue
            with open(report, encoding="latin-1") as f:
                lines = f.read().split("\n")
            with open(results, encoding="ascii") as f:
                records = [json.loads(line) for line in f][1:]
        for number, record in enumerate(records, start=2):
            for error in validator.iter_errors(record):
                fail(f"{name}: line {number}", f"{error.message} at {list(error.absolute_path)}")
        problems = [r for r in records if r["input"] is not None]
        for section, record in zip(report_layout.problem_sections(lines), problems):
            where = f"{name}: problem {record['problem']}"
            if record["result"] is None:
                if record.get("derivation", {"blocks": []})["blocks"]:
                    fail(where, "a derivation for a problem without results")
                continue
            derived += 1
            check_steps(where, record["derivation"])
            check_printed(where, section, record)
    for failure in failures[:200]:
        print(failure)
    print(f"{len(decks)} example decks, {derived} derivations: {counts['formulas']} formulas "
          f"evaluated, {counts['chained']} inputs followed to their steps, "
          f"{counts['printed']} printed numbers compared: {len(failures)} differences")
    sys.exit(1 if failures or derived == 0 else 0)


if __name__ == "__main__":
    main()
