#!/usr/bin/env bash
# Builds and starts a game in a window: play.sh [game] [options...]
# The game defaults to Coilrun; options go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
game=coilrun
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then game=$1; shift; fi
scripts/build.sh
exec "build/bin/$game" "$@"
