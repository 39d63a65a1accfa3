#!/usr/bin/env bash
# Sourced by scripts/test.sh and tests/replay/replay.sh: configures the
# test build (AddressSanitizer and UndefinedBehaviorSanitizer, the tests)
# of the source tree $1 in the folder $2. It compiles with clang and links
# with lld: for these sanitized files clang takes half of g++'s time, and
# the replay's figures are the same from either compiler (the record was
# made with g++). Ninja starts the test files while the program's library
# still compiles, where make would wait for the library. A folder configured
# otherwise is started afresh.
configure_test_build() {
  local cache="$2/CMakeCache.txt"
  if [ -f "$cache" ] && ! { grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$cache" &&
                            grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; }; then
    rm -rf "$2"
  fi
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFINPACK_SANITIZE=ON -DFINPACK_TESTS=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld
}
