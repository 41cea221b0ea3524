#!/usr/bin/env bash
# Configures and builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (no recovery: any report stops
# the program). With Clang where it is installed, so that the fuzz targets
# are libFuzzer programs. Arguments go to the build (e.g. --target NAME).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
compilers=()
if command -v clang >/dev/null && command -v clang++ >/dev/null; then
  compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=ON -DSANITIZE=address,undefined "${compilers[@]}" >/dev/null
cmake --build build-asan -j "$(nproc)" "$@"
