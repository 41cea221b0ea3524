#!/usr/bin/env bash
# Thread check: builds the GPU tests and the games with ThreadSanitizer into
# build-tsan/, runs the GPU tests, then replays Coilrun's golden recording
# on 4 GPU threads. Any data race stops the run (exit status non-zero).
# Slow, so not part of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
compilers=()
if command -v clang >/dev/null && command -v clang++ >/dev/null; then
  compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
gpu_tests=(gpu_raster_tests gpu_device_tests)
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=ON -DSANITIZE=thread "${compilers[@]}" >/dev/null
cmake --build build-tsan -j "$(nproc)" --target "${gpu_tests[@]}" coilrun_game
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}"
for name in "${gpu_tests[@]}"; do
  program=$(find build-tsan -type f -executable -name "$name" | head -n 1)
  echo "== $name"
  "$program" --gtest_brief=1
done
echo "== coilrun, golden replay on 4 GPU threads"
build-tsan/bin/coilrun --headless --gpu-threads 4 \
  --replay tests/coilrun/golden/coilrun.rec
echo "tsan.sh: no data race found"
