"""Runs every reference script that names its tests and checks that each
initializer line it prints (a line starting with "{") appears in those tests,
spaces aside.

    python3 tests/oracles/check.py [script.py ...]
    python3 tests/oracles/check.py --record [script.py ...]

With names, only those scripts are run (a name that names no test passes,
so that the test command can give every script an entry of its own). Prints
the lines not found and exits with 1 if there are any.

A script's output is kept in recorded/<script>.txt, its first line the
digest of every script here but this one (a script uses the shared ones)
and the digest of the output kept below it, and taken from there while both
hold: the scripts take minutes to run, and what they print depends on
nothing else. Where a script or a shared one has changed, or the kept
output is not what was recorded (a row edited by hand), the script runs and
says so; --record runs the named scripts (or all) and keeps their output
again.
"""

import hashlib
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Each script names the tests whose tables it reproduces in a line of its own,
# "# checked in: tests/... tests/...", after its docstring; a script without
# one (a shared module, an audit run by hand) is not run here.
CHECKED_IN = re.compile(r"^# checked in:(.*)$", re.M)


def scripts():
    """Every script here that names its tests, with those tests, by name."""
    found = {}
    for name in sorted(os.listdir(HERE)):
        if name.endswith(".py"):
            lines = CHECKED_IN.findall(open(os.path.join(HERE, name)).read())
            if lines:
                found[name] = [t for l in lines for t in l.split()]
    return found


RECORDED = os.path.join(HERE, "recorded")


def digest():
    """The digest of every script here but this one: a script's output
    depends on its own text and on the shared scripts it imports."""
    h = hashlib.sha256()
    for name in sorted(os.listdir(HERE)):
        if name.endswith(".py") and name != os.path.basename(__file__):
            h.update(name.encode() + b"\0" + open(os.path.join(HERE, name), "rb").read() + b"\0")
    return h.hexdigest()


def header(now, out):
    """The first line of a recorded output `out`: the scripts' digest `now`
    and the digest of `out` itself, so that neither a changed script nor an
    edited row passes for the recorded one."""
    return "digest %s %s" % (now, hashlib.sha256(out.encode()).hexdigest())


def output(script, now, record):
    """What the script prints: its recorded output while the line kept with
    it is header(now, output) (unless `record`), else the script run (and,
    with `record`, kept)."""
    kept = os.path.join(RECORDED, script[:-3] + ".txt")
    if not record and os.path.exists(kept):
        with open(kept, newline="") as f:
            first, rest = f.readline().rstrip("\n"), f.read()
        if first == header(now, rest):
            return rest
    if not record:
        print("%s: run: no recorded output with these scripts' digest and its own" % script)
    out = subprocess.run([sys.executable, os.path.join(HERE, script)], check=True,
                         capture_output=True, text=True).stdout
    if record:
        os.makedirs(RECORDED, exist_ok=True)
        with open(kept, "w", newline="") as f:
            f.write(header(now, out) + "\n" + out)
    return out


NUMBER = re.compile(r"(?<![\w.])(\d+\.?\d*(?:[eE][+-]?\d+)?|\.\d+(?:[eE][+-]?\d+)?)(?![\w.])")


def same_number(match):
    """A numeric literal in one spelling: 1e15, 1000000000000000.00 and
    1000000000000000 read alike, as do 2.990 and 2.99."""
    text = match.group(1)
    if re.fullmatch(r"\d+", text):
        return str(int(text))
    value = float(text)
    return str(int(value)) if value.is_integer() and abs(value) < 2**53 else repr(value)


def squeeze(text):
    """Spaces gone, numbers in one spelling, and string literals that
    continue on the next line ("ab" "c") joined."""
    text = re.sub(r'(?<=[^,{(\[])""(?=[^,})\]])', "", re.sub(r"\s+", "", text))
    return NUMBER.sub(same_number, text)


def within(line, candidate, tolerance=1e-9):
    """Whether `candidate` holds `line` with every number within a relative
    `tolerance`: the test may write a figure with fewer digits. The whole
    squeezed test is a candidate too, for rows written over several lines."""
    parts = NUMBER.split(line)
    texts, numbers = parts[0::2], parts[1::2]
    pattern = re.escape(texts[0]) + "".join(
        r"(\d+\.?\d*(?:[eE][+-]?\d+)?|\.\d+(?:[eE][+-]?\d+)?)" + re.escape(t) for t in texts[1:])
    return any(all(abs(float(a) - float(b)) <= tolerance * abs(float(a)) for a, b in zip(numbers, m.groups()))
               for m in re.finditer(pattern, candidate))


def main():
    missing = 0
    chosen = scripts()
    args = sys.argv[1:]
    record = bool(args) and args[0] == "--record"
    if record:
        args = args[1:]
    if args:
        unknown = [n for n in args if not os.path.exists(os.path.join(HERE, n))]
        if unknown:
            sys.exit("no such script here: " + ", ".join(unknown))
        chosen = {n: t for n, t in chosen.items() if n in args}
    now = digest()
    for script, tests in chosen.items():
        out = output(script, now, record)
        body = "".join(squeeze(open(os.path.join(ROOT, t)).read()) for t in tests)
        lines = [l.split("//")[0].strip().rstrip(",") for l in out.splitlines() if l.startswith("{")]
        candidates = [squeeze(l) for t in tests for l in open(os.path.join(ROOT, t))]
        found = near = 0
        for l in lines:
            if squeeze(l) in body:
                found += 1
            elif within(squeeze(l), body) or any(within(squeeze(l), c) for c in candidates):
                near += 1
                print("%s: within 1e-9 only: %s" % (script, l))
            else:
                print("%s: not in %s: %s" % (script, ", ".join(tests), l))
                missing += 1
        print("%s: %d of %d lines found, %d more within 1e-9" % (script, found, len(lines), near))
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
