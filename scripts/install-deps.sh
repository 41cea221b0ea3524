#!/usr/bin/env bash
# Makes sure what the build needs is there: install-deps.sh [--play]
#
# With --play, what building and playing the games needs; without, also the
# tests, the benchmarks, and the sanitizer, Clang and ARM64 builds. Each need
# is looked for itself (a program on the PATH, a pkg-config module, a file),
# so any system that has them passes. Whatever is missing is installed with apt-get (as
# root or through sudo) on a Debian system; elsewhere, or when that fails,
# one line names what is missing and the status is 1.
set -euo pipefail

play_only=false
if [ "${1:-}" = "--play" ]; then play_only=true; fi

fonts=/usr/share/fonts/truetype/dejavu

# One need per line: how to look for it, what it is called in messages, and
# the Debian package that provides it.
play_needs=(
  "program cmake cmake"
  "program make build-essential"
  "program c++ build-essential"
  "program pkg-config pkg-config"
  "module sdl2 libsdl2-dev"
  "module x11 libx11-dev"
  "module libpng libpng-dev"
  "module zlib zlib1g-dev"
  "module freetype2 libfreetype-dev"
  "file $fonts/DejaVuSans.ttf fonts-dejavu-core"
  "file $fonts/DejaVuSerif-BoldItalic.ttf fonts-dejavu-extra"
  "program rsvg-convert librsvg2-bin"
)
# The tests, the benchmarks, the sanitizer, Clang and ARM64 builds; the ones
# CMake can do without (they skip what needs them) are installed all the
# same, so that the whole suite runs. The ARM64 build's libraries are not
# installed: scripts/arm64-sysroot.sh unpacks them into its build folder.
suite_needs=(
  "module gtest libgtest-dev"
  "module gmock libgmock-dev"
  "module benchmark libbenchmark-dev"
  "module egl libegl-dev"
  "module glesv2 libgles-dev"
  "package libegl-mesa0 libegl-mesa0"
  "package libgl1-mesa-dri libgl1-mesa-dri"
  "program Xvfb xvfb"
  "program xdotool xdotool"
  "program desktop-file-validate desktop-file-utils"
  "program appstreamcli appstream"
  "program clang clang"
  "package libclang-rt-14-dev libclang-rt-14-dev"
  "program aarch64-linux-gnu-g++ g++-aarch64-linux-gnu"
  "program qemu-aarch64 qemu-user"
  "program dpkg-deb dpkg"
)
needs=("${play_needs[@]}")
if ! $play_only; then needs+=("${suite_needs[@]}"); fi

# Whether a need is met. A Debian package that holds no one file to look
# for is asked of dpkg; without dpkg it cannot be told and is not asked for
# (the build and the tests say so if it matters).
has() {
  case "$1" in
    program) command -v "$2" >/dev/null ;;
    module) command -v pkg-config >/dev/null && pkg-config --exists "$2" ;;
    file) [ -e "$2" ] ;;
    package) ! command -v dpkg-query >/dev/null || dpkg-query -W -f='${Status}' "$2" 2>/dev/null | grep -q "install ok installed" ;;
  esac
}

missing_names=()
missing_packages=()
find_missing() {
  missing_names=()
  missing_packages=()
  local kind name package
  for need in "${needs[@]}"; do
    read -r kind name package <<<"$need"
    if ! has "$kind" "$name"; then
      missing_names+=("$name")
      missing_packages+=("$package")
    fi
  done
}

give_up() {
  echo "install-deps.sh: missing ${missing_names[*]} (Debian packages: ${missing_packages[*]}); $1" >&2
  exit 1
}

find_missing
[ ${#missing_names[@]} -eq 0 ] && exit 0

command -v apt-get >/dev/null || give_up "install them with the system's package manager"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || give_up "install them as root"
  sudo=(sudo)
fi
echo "Installing: ${missing_packages[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get update -qq || ! "${sudo[@]}" apt-get install -y -qq "${missing_packages[@]}"; then
  give_up "apt-get could not install them"
fi
find_missing
[ ${#missing_names[@]} -eq 0 ] || give_up "still missing after apt-get"
