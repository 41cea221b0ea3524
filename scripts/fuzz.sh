#!/usr/bin/env bash
# Fuzzes each fuzz target for a while: fuzz.sh [SECONDS] (default 60, each).
# Builds build-asan/ first (Clang with libFuzzer is needed). New inputs go to
# build-asan/fuzz/corpus/<target>/, starting from the seeds in tests/fuzz/;
# a finding's input goes to build-asan/fuzz/findings/ and its report to
# build-asan/fuzz/<target>.log. Exit status 1 if any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi
scripts/build-asan.sh
if ! grep -q '^FUZZ_WITH_LIBFUZZER:INTERNAL=1' build-asan/CMakeCache.txt; then
  echo "fuzz.sh: the fuzz targets need Clang with libFuzzer (scripts/install-deps.sh installs them)" >&2
  exit 1
fi
source scripts/sanitizer-options.sh
work=build-asan/fuzz
mkdir -p "$work/findings"
found=0
# Each line of targets.txt: name, program, seed corpus.
while read -r name program seeds; do
  mkdir -p "$work/corpus/$name"
  log="$work/$name.log"
  # Bounds: no single allocation over 64 MiB, no input running over 10 s,
  # no more than 2 GiB resident. The target's own output is silenced.
  if "$program" -max_total_time="$seconds" -malloc_limit_mb=64 -rss_limit_mb=2048 -timeout=10 \
      -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$work/findings/$name-" \
      "$work/corpus/$name" "$seeds" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
    inputs=$(find "$work/corpus/$name" -type f | wc -l)
    echo "$name: ${seconds} s, $runs runs, $coverage, $inputs inputs kept, nothing found"
  else
    echo "$name: FOUND something after ${seconds} s at most: see $log and $work/findings/"
    found=1
  fi
done <"$work/targets.txt"
exit $found
