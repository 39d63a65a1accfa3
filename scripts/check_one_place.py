#!/usr/bin/env python3
"""Checks that each calculator's particulars stand in one place.

For every registerCalculator(kXCode, {... .itemText = "...", .title = "..."})
statement under src/calc/, the calculator's folder is the folder of that
statement. The script reads the code number from the `inline constexpr Int64
kXCode = N;` declaration and then looks through every file under src/ outside
that folder for
  - the declaration of the code (a second `kXCode =`), or the number N used
    as a program code (gProgram, gPrevProgram, a code constant, a case label
    or a comparison with a code);
  - the menu text or the window title as a string literal.
It prints each finding and exits 1 when there is one, 0 when there is none.
"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
src = root / "src"
files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
text = {p: p.read_text() for p in files}

registration = re.compile(r"registerCalculator\(\s*(k\w+Code)\s*,\s*\{(.*?)\}\);", re.S)
field = lambda name, body: (re.search(r"\." + name + r'\s*=\s*"((?:[^"\\]|\\.)*)"', body) or [None, None])[1]
declaration = lambda const: re.compile(r"inline\s+constexpr\s+Int64\s+" + const + r"\s*=\s*(\d+)\s*;")

calculators = []
for path, body in text.items():
    for m in registration.finditer(body):
        const = m.group(1)
        declared = [(p, d.group(1)) for p, t in text.items() for d in declaration(const).finditer(t)]
        calculators.append({
            "const": const,
            "folder": path.parent,
            "code": declared[0][1] if declared else None,
            "declared": [p for p, _ in declared],
            "itemText": field("itemText", m.group(2)),
            "title": field("title", m.group(2)),
        })

findings = []
if not calculators:
    findings.append("no registerCalculator statement found under src/")
for c in calculators:
    name = f"{c['const']} ({c['itemText']})"
    if c["code"] is None:
        findings.append(f"{name}: no declaration of its code")
        continue
    for p in c["declared"]:
        if p.parent != c["folder"]:
            findings.append(f"{p.relative_to(root)}: declares {c['const']} outside {c['folder'].relative_to(root)}")
    if len(c["declared"]) > 1:
        findings.append(f"{name}: its code is declared {len(c['declared'])} times")
    n = c["code"]
    # The number as a program code: assigned to or compared with a program
    # code, a code constant of its own, or a registration under the number.
    as_code = re.compile(
        r"(gProgram|gPrevProgram|[Cc]ode)\s*(==|!=|=)\s*" + n + r"\b"
        r"|\b" + n + r"\s*(==|!=)\s*\w*(gProgram|[Cc]ode)\b"
        r"|Code\s*=\s*" + n + r"\s*;"
        r"|registerCalculator\(\s*" + n + r"\b")
    strings = [s for s in (c["itemText"], c["title"]) if s]
    for p, body in text.items():
        if p.is_relative_to(c["folder"]):
            continue
        rel = p.relative_to(root)
        for lineno, line in enumerate(body.splitlines(), 1):
            if as_code.search(line):
                findings.append(f"{rel}:{lineno}: program code {n} of {name}: {line.strip()}")
            for s in strings:
                if '"' + s + '"' in line:
                    findings.append(f"{rel}:{lineno}: \"{s}\" of {name}: {line.strip()}")

for f in findings:
    print(f)
print(f"{len(calculators)} calculators registered; {len(findings)} of their particulars found outside their folders")
sys.exit(1 if findings else 0)
