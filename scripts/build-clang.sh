#!/usr/bin/env bash
# Configures and builds everything with Clang into build-clang/ (Release, no
# sanitizers), so that the tree keeps building and linking with both
# compilers. Arguments go to the build (e.g. --target NAME).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=ON \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-clang -j "$(nproc)" "$@"
