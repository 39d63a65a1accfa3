#!/bin/sh
# check.py on a copy of the reference scripts: a recorded output kept with
# its digests is taken as it is, and one with a row edited by hand is not.
# The edited row also put in the test that holds it (as a hand edit of a
# figure and of its record together would) fails the check, since the
# script runs again and prints the row it always did.
#
#   tests/oracles/check_selftest.sh PYTHON FOLDER
set -eu
python=$1
folder=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
script=decimal_round.py
test=tests/core/decimal_round_test.cpp
recorded="$folder/tests/oracles/recorded/${script%.py}.txt"
# A row the script prints and the test holds in the same spelling, and the
# same row with a wrong figure.
row='{2.985, 2.99}'
wrong='{2.985, 2.98}'

rm -rf "$folder"
mkdir -p "$folder/tests/oracles/recorded" "$folder/$(dirname "$test")"
cp "$here"/*.py "$folder/tests/oracles/"
cp "$root/$test" "$folder/$test"
check() { "$python" "$folder/tests/oracles/check.py" "$@"; }
fail() { echo "$*" >&2; exit 1; }

check --record "$script" >/dev/null
grep -qF "$row" "$recorded" || fail "$script no longer prints $row: choose another row"
grep -qF "$row" "$folder/$test" || fail "$test no longer holds $row: choose another row"

# As recorded: taken without running the script.
check "$script" >"$folder/as-recorded.txt"
! grep -q "^$script: run" "$folder/as-recorded.txt" || fail "a recorded output as recorded was not taken"

# One row of the record edited: the script runs again, and the check
# passes on what it prints.
sed -i "s/^$row/$wrong/" "$recorded"
grep -qF "$wrong" "$recorded" || fail "the row was not edited"
check "$script" >"$folder/edited.txt" || fail "the check failed on an edited record: $(cat "$folder/edited.txt")"
grep -q "^$script: run" "$folder/edited.txt" || fail "an edited record was taken as it is"

# The same row edited in the test too: the check fails on the test's row.
sed -i "s/$row/$wrong/" "$folder/$test"
if check "$script" >"$folder/both.txt"; then
  fail "an edited record and test checked as the same: $(cat "$folder/both.txt")"
fi
grep -qF "not in $test: $row" "$folder/both.txt" || fail "the check did not name the row: $(cat "$folder/both.txt")"
echo "check.py takes its records as recorded and runs a script whose record was edited"
