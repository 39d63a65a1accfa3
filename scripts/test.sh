#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, without a display: the
# model and Qt tests, the replay of every recorded session against its
# record, the reference scripts' rows against the tests that hold them, and
# the check that each calculator's particulars stand in its own folder.
#
#   scripts/test.sh                # everything (what CI runs)
#   scripts/test.sh calc/loans     # only the model tests of tests/calc/loans/,
#                                  # rebuilding only what they need
#
# A folder argument names any folder under tests/ (calc/bonds, input, flow,
# ...); several may be given.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
. "$here/scripts/test_build.sh"
build="$here/build-test"
jobs=$(nproc 2>/dev/null || echo 2)
configure_test_build "$here" "$build" >/dev/null
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

if [ $# -gt 0 ]; then
  # The suites the folders' test files declare, each as a GoogleTest filter
  # (a parameterized suite's tests carry a prefix of their own).
  filter=""
  for folder in "$@"; do
    [ -d "$here/tests/$folder" ] || { echo "no folder tests/$folder" >&2; exit 2; }
    for suite in $(grep -hoE '^ *(TEST|TEST_F|TEST_P)\( *[A-Za-z0-9_]+' "$here/tests/$folder"/*.cpp |
                   sed -E 's/.*\( *//' | sort -u); do
      filter="$filter:$suite.*:*/$suite.*"
    done
  done
  [ -n "$filter" ] || { echo "no tests in tests/$*" >&2; exit 2; }
  cmake --build "$build" -j "$jobs" --target finpack_tests
  exec "$build/tests/finpack_tests" --gtest_brief=1 --gtest_filter="${filter#:}"
fi

cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs"
