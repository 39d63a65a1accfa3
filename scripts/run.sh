#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
build="$here/build"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFINPACK_SANITIZE=OFF -DFINPACK_TESTS=OFF
cmake --build "$build" -j "$jobs" --target finpack
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: set DISPLAY (or run under xvfb-run) to see the window." >&2
fi
exec "$build/src/finpack" "$@"
