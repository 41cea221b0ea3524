#!/usr/bin/env bash
# Cross-builds everything for 64-bit ARM Linux into build-arm64/ (Release):
#   build-arm64.sh [--host-tools BUILD]
# with Debian's g++-aarch64-linux-gnu, against Debian's :arm64 libraries
# unpacked into build-arm64/sysroot/ (scripts/arm64-sysroot.sh; the host's
# packages are not touched). The build-time tools run on this machine: built
# for it in build-arm64/host-tools/, or with --host-tools those of BUILD, a
# build of this tree for this machine that is up to date (scripts/test.sh
# gives build/, which it has just built). The tests run under qemu-aarch64:
#   ctest --test-dir build-arm64
set -euo pipefail
cd "$(dirname "$0")/.."
host_tools=""
if [ $# -gt 0 ]; then
  if [ $# -ne 2 ] || [ "$1" != "--host-tools" ] || [ ! -d "$2" ]; then
    echo "usage: scripts/build-arm64.sh [--host-tools BUILD]" >&2
    exit 2
  fi
  host_tools=$(cd "$2" && pwd)
fi
scripts/install-deps.sh
scripts/arm64-sysroot.sh build-arm64/sysroot
cmake -S . -B build-arm64 -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=ON -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64.cmake \
      -DARM64_SYSROOT="$PWD/build-arm64/sysroot" -DHOST_TOOLS_DIR="$host_tools" >/dev/null
cmake --build build-arm64 -j "$(nproc)"
