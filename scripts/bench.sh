#!/usr/bin/env bash
# Builds the benchmark in Release and runs it: for every calculator, one
# main-button press with its repaint and one repaint alone, at representative
# entries and at the slowest entries a search finds. Extra arguments go to
# the benchmark (e.g. --benchmark_filter='Bonds').
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
build="$here/build-bench"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFINPACK_SANITIZE=OFF -DFINPACK_TESTS=OFF -DFINPACK_BENCH=ON
cmake --build "$build" -j "$jobs" --target finpack_bench
exec "$build/bench/finpack_bench" --benchmark_min_time=0.05 "$@"
