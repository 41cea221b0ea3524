#!/usr/bin/env bash
# Builds everything and runs all tests: first the Release build, then the
# same suite under AddressSanitizer and UndefinedBehaviorSanitizer, which
# also runs each fuzz target over its corpus, then the web build's pages in
# headless Chromium (scripts/web.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/build-asan.sh
source scripts/sanitizer-options.sh
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
scripts/web.sh --test
