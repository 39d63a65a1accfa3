#!/bin/sh
# The replay tool on a few sessions a calculator: a record made with every
# calculator in one process checks as the same with each calculator in a
# process of its own, and a record with one hash changed is caught, naming
# the calculator and the session.
set -eu
replay=$1
folder=$2
rm -rf "$folder"
"$replay" --record "$folder" --sessions 2 --jobs 1
"$replay" --check "$folder" --jobs 2
sed -i 's/^1 .*/1 0000000000000000/' "$folder/code14.txt"
if "$replay" --check "$folder" --code 14 --jobs 1 >"$folder/differs.txt"; then
  echo "a changed record checked as the same" >&2
  exit 1
fi
grep -q "calculator 14 (Amortized Loans), session 1: the painted output differs" "$folder/differs.txt"
