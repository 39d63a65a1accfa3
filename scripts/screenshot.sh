#!/usr/bin/env bash
# Starts the program on a virtual display, optionally drives it with xdotool
# commands, and saves a screenshot:
#   scripts/screenshot.sh out.png ['xdotool command' ...]
# e.g. scripts/screenshot.sh shot.png 'mousemove 330 153 click 1' 'type 2' 'key Return'
# (the drawing area's top-left corner is at 192,164 on the 1024x768 display).
set -euo pipefail
out=${1:-screenshot.png}; shift || true
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${FINPACK_BIN:-$here/build/src/finpack}
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$bin" >/dev/null 2>&1 &
app=$!
sleep 2
for step in "$@"; do
  # shellcheck disable=SC2086
  DISPLAY=$display xdotool $step
  sleep 0.3
done
sleep 1
DISPLAY=$display xwd -root -silent | convert xwd:- "$out"
kill $app 2>/dev/null || true
