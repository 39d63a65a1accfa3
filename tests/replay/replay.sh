#!/usr/bin/env bash
# Shows that a change changes no figure: replays the benchmark's sessions and
# 1,000 seeded random sessions of every calculator and records, or checks,
# the hash of everything each session paints. It uses the test command's
# build (build-test, under the sanitizers), which also runs the check as one
# test a calculator; the hashes do not depend on how the program is built.
#
#   tests/replay/replay.sh record                  # writes tests/replay/baseline/
#   tests/replay/replay.sh check                   # exit 1 naming, for each calculator
#                                                  # that differs, its first session
#   tests/replay/replay.sh dump CODE SESSION       # one session's whole stream
#   tests/replay/replay.sh diff COMMIT CODE SESSION
#                                                  # that stream at COMMIT against here
#
# Further arguments go to finpack_replay (--code C, --jobs N; for record and
# dump also --sessions N, --steps N, --seed N). FINPACK_REPLAY_BASELINE
# names another baseline folder; FINPACK_JOBS the compile jobs (default:
# every core).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
baseline=${FINPACK_REPLAY_BASELINE:-$here/tests/replay/baseline}
jobs=${FINPACK_JOBS:-$(nproc 2>/dev/null || echo 2)}

# Builds finpack_replay as the test command does from the source tree $1
# into $2; the compiler's output is shown only when the build fails.
build() {
  mkdir -p "$2"
  if ! { configure_test_build "$1" "$2" &&
         cmake --build "$2" -j "$jobs" --target finpack_replay; } >"$2/replay-build.log" 2>&1; then
    cat "$2/replay-build.log" >&2
    exit 2
  fi
}

mode=${1:-}
[ $# -gt 0 ] && shift
case "$mode" in
  record|check|dump) ;;
  diff)
    [ $# -ge 3 ] || { echo "usage: $0 diff COMMIT CODE SESSION [options]" >&2; exit 2; } ;;
  *)
    echo "usage: $0 record|check|dump CODE SESSION|diff COMMIT CODE SESSION [options]" >&2
    exit 2 ;;
esac

"$here/scripts/setup.sh"
. "$here/scripts/test_build.sh"
build "$here" "$here/build-test"
replay="$here/build-test/tests/finpack_replay"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

case "$mode" in
  record) exec "$replay" --record "$baseline" "$@" ;;
  check) exec "$replay" --check "$baseline" "$@" ;;
  dump) exec "$replay" --dump "$@" ;;
  diff)
    commit=$1
    shift
    other=$(mktemp -d)
    trap 'git -C "$here" worktree remove --force "$other/src" >/dev/null 2>&1 || true; rm -rf "$other"' EXIT
    git -C "$here" worktree add --detach "$other/src" "$commit" >/dev/null
    build "$other/src" "$other/build"
    "$other/build/tests/finpack_replay" --dump "$@" >"$other/then.txt"
    "$replay" --dump "$@" >"$other/now.txt"
    # diff exits 1 when the streams differ.
    diff -u --label "$commit" --label "this tree" "$other/then.txt" "$other/now.txt"
    ;;
esac
