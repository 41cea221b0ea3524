#!/usr/bin/env bash
# Makes the ARM64 libraries a cross build compiles, links and runs against:
# arm64-sysroot.sh DIR
#
# Debian's :arm64 packages of the libraries the tree uses (headers, pkg-config
# files and the shared libraries they pull in, down to the C library that
# qemu-aarch64 -L DIR loads) are downloaded with apt-get and unpacked into
# DIR with dpkg-deb. apt runs on a state of its own in DIR/apt (the host's
# package sources, the arm64 architecture, an empty list of installed
# packages), so nothing of the host's packages or its apt configuration is
# changed. A finished DIR is kept: it is made again only when the package
# list below changes.
set -euo pipefail
if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "usage: scripts/arm64-sysroot.sh DIR" >&2
  exit 2
fi
mkdir -p "$1"
root=$(cd "$1" && pwd)

# The development packages the build compiles against. Their dependencies
# are followed, except into other development packages and programs: what
# their headers include and their pkg-config files name is listed here.
dev_packages=(
  libsdl2-dev
  libx11-dev libxcb1-dev libxau-dev libxdmcp-dev x11proto-dev xorg-sgml-doctools libpthread-stubs0-dev
  libpng-dev zlib1g-dev libfreetype-dev libbrotli-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)
# Never taken: build tools and interpreters, and the C and C++ development
# files, which come with the cross compiler.
skipped='^(dpkg|tar|sed|install-info|perl.*|python3.*|libpython3.*|pkgconf.*|pkg-config|libc6-dev|libc-dev-bin|linux-libc-dev|libcrypt-dev|libnsl-dev|libtirpc-dev|rpcsvc-proto|gcc-.*|cpp.*|binutils.*|lib.*-bin|.*-dev|sgml-base|xml-core|readline-common|lsb-base|sysvinit-utils)$'

stamp="$root/.packages"
wanted="${dev_packages[*]}"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then exit 0; fi

apt_options=(
  -o "Dir::State=$root/apt/state" -o "Dir::State::status=$root/apt/status"
  -o "Dir::Cache=$root/apt/cache" -o "APT::Architecture=arm64" -o "APT::Architectures=arm64"
  -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root" -qq
)
rm -rf "$root/apt" "$root/debs"
mkdir -p "$root/apt/state/lists/partial" "$root/apt/cache/archives/partial" "$root/debs"
touch "$root/apt/status"
apt-get "${apt_options[@]}" update

# Every package needed: the development packages and, level by level, what
# they and their libraries depend on.
declare -A seen=()
level=("${dev_packages[@]}")
for package in "${level[@]}"; do seen[$package]=1; done
while [ ${#level[@]} -gt 0 ]; do
  next=()
  while read -r dependency; do
    [ -z "${seen[$dependency]:-}" ] || continue
    [[ "$dependency" =~ $skipped ]] && continue
    seen[$dependency]=1
    next+=("$dependency")
  done < <(apt-cache "${apt_options[@]}" depends --no-recommends --no-suggests --no-conflicts --no-breaks \
             --no-replaces --no-enhances "${level[@]}" |
           sed -n 's/^ *\(Pre\)\{0,1\}Depends: \([^<][^ :]*\).*/\2/p')
  level=("${next[@]}")
done

(cd "$root/debs" && apt-get "${apt_options[@]}" download "${!seen[@]}")
for deb in "$root"/debs/*.deb; do dpkg-deb -x "$deb" "$root"; done
# Absolute symbolic links in the packages point into the host's folders:
# made relative, they point into DIR.
find "$root/usr" "$root/lib" -type l -lname '/*' 2>/dev/null | while read -r link; do
  target=$(readlink "$link")
  ln -sfn "$root$target" "$link"
done
rm -rf "$root/debs" "$root/apt/cache"
echo "$wanted" >"$stamp"
echo "arm64-sysroot.sh: ${#seen[@]} packages in $root"
