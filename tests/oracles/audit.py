"""Runs sessions on the program's audit tool and reads back what they paint,
for the randomized checks that compare every shown figure with its exact
value. Not part of CI: build the tool first with

    cmake -S . -B build-audit -DCMAKE_BUILD_TYPE=Release -DFINPACK_TESTS=ON
    cmake --build build-audit --target finpack_audit

A session is a program code and a list of actions (see
tests/audit/audit_main.cpp): ("b", n, text) types into box n, ("f", text)
into the field, ("r", i) selects a radio button, ("p",) presses the main
button, ("d",) the Data button, ("s", row) scrolls a table, ("t",) takes
the screen's texts. run() gives, for each session, the list of screens
taken, each a list of Text(y, x, text) in paint order.
"""

import os
import subprocess
from collections import namedtuple

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.environ.get("FINPACK_AUDIT", os.path.join(ROOT, "build-audit", "tests", "finpack_audit"))

Text = namedtuple("Text", "y x text")


def _action(a):
    kind = a[0]
    if kind == "b":
        return "b%d=%s" % (a[1], a[2])
    if kind == "f":
        return "f=%s" % a[1]
    if kind == "r":
        return "r%d" % a[1]
    if kind == "s":
        return "s%d" % a[1]
    return kind


def run(sessions):
    """sessions: list of (code, [action, ...]). Returns one list of screens per session."""
    lines = []
    for code, actions in sessions:
        for a in actions:
            if a[0] in "bf" and ("\t" in a[-1] or "\n" in a[-1]):
                raise ValueError("a typed text may not hold a tab or a line break")
        lines.append("\t".join([str(code)] + [_action(a) for a in actions]))
    out = subprocess.run([TOOL], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True).stdout
    results, screens, screen = [], [], []
    for line in out.split("\n"):
        if line.startswith("T\t"):
            _, y, x, text = line.split("\t", 3)
            screen.append(Text(int(y), int(x), text))
        elif line == ".":
            screens.append(screen)
            screen = []
        elif line == "=":
            results.append(screens)
            screens = []
    if len(results) != len(sessions):
        raise RuntimeError("the audit tool answered %d sessions of %d" % (len(results), len(sessions)))
    return results


def rows(screen):
    """The texts of a screen by baseline: {y: [text, ...]} left to right."""
    by_line = {}
    for t in sorted(screen, key=lambda t: (t.y, t.x)):
        by_line.setdefault(t.y, []).append(t.text)
    return by_line


def value_of(screen, label):
    """The text drawn furthest right on the baseline of `label`, or None."""
    found = [t for t in screen if t.text == label]
    if not found:
        return None
    y, x = found[0].y, found[0].x
    right = [t for t in screen if t.y == y and t.x > x]
    return max(right, key=lambda t: t.x).text if right else None
