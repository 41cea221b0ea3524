#!/usr/bin/env bash
# Configures and builds everything into build/ (Release): the games land in
# build/bin/, tests in build/tests/, benchmarks in build/bench/, the rest in
# build/tools/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=ON >/dev/null
cmake --build build -j "$(nproc)"
