#!/usr/bin/env bash
# Builds one game and starts it in a window: play.sh [game] [options...]
# The game defaults to coilrun; options go to the game (see --help). Paths
# in options are taken from the folder play.sh is run in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"

game=coilrun
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then game="${1,,}"; shift; fi

"$root/scripts/install-deps.sh" --play
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null

# The build lists its games in games.txt: executable, target, display name.
target=""
while read -r name name_target _; do
  if [ "$name" = "$game" ]; then target="$name_target"; fi
done <"$build/games.txt"
if [ -z "$target" ]; then
  echo "play.sh: there is no game '$game'; the games are: $(cut -d' ' -f1 "$build/games.txt" | paste -sd' ')" >&2
  exit 2
fi

echo "Building $game (the first build takes a minute or two)"
cmake --build "$build" -j "$(nproc)" --target "$target"
exec "$build/bin/$game" "$@"
