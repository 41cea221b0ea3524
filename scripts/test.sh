#!/usr/bin/env bash
# Builds everything and runs all tests: the Release build; the same suite
# built with Clang; the suite cross-built for ARM64 and run under
# qemu-aarch64 (every game's golden replay frame by frame, the raster tests
# on the paths an ARM64 CPU takes); then the suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, which also runs each fuzz target over its
# corpus. Under the emulator the golden replays' second runs, which take the
# reference pictures, and the camera's picture check are left out: they
# replay a whole recording again (two fifths of the ARM64 run's time) to
# compare frames whose checksums the first run has already matched with the
# x86-64 ones. Last, the web build's pages in headless Chromium
# (scripts/web.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/build-clang.sh
ctest --test-dir build-clang --output-on-failure -j "$(nproc)"
scripts/build-arm64.sh --host-tools build
ctest --test-dir build-arm64 --output-on-failure -j "$(nproc)" -E 'ChosenFramesMatchTheReferencePictures$|TheLowestThirdHasNoBlackWhereTheRulesCameraShowedIt$'
scripts/build-asan.sh
source scripts/sanitizer-options.sh
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
scripts/web.sh --test
