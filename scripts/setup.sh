#!/usr/bin/env bash
# Installs what building and testing need, from Debian's packages: the
# compilers (g++ for the program, clang with its sanitizer runtimes and lld
# for the tests), CMake with make and Ninja, Qt 6 (widgets, printing),
# GoogleTest, GMP, MPFR and MPFI (exact, correctly rounded and interval
# wide arithmetic), the DejaVu fonts and Liberation Sans, which draws the
# program's Arial text with Arial's widths. Run as root it installs what is
# missing (refreshing the package index first); otherwise it lists the
# command to run.
set -euo pipefail

packages=(g++ clang lld libclang-rt-dev make ninja-build cmake python3 qt6-base-dev libgtest-dev libbenchmark-dev libgmp-dev libmpfr-dev libmpfi-dev fonts-dejavu-core fonts-liberation2)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${missing[@]}"
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root with:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
