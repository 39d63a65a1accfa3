#!/usr/bin/env bash
# Starts the program on a virtual display, optionally drives it with xdotool
# commands, and saves a screenshot: scripts/screenshot.sh out.png [xdotool args...]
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
if [ $# -gt 0 ]; then DISPLAY=$display xdotool "$@"; sleep 1; fi
DISPLAY=$display xwd -root -silent | convert xwd:- "$out"
kill $app 2>/dev/null || true
