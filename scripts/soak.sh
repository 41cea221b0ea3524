#!/usr/bin/env bash
# Soak test: soak.sh [FRAMES] [SEED] (default 3600 frames, seed 1).
# Runs each game listed in build-asan/games.txt headless under the sanitizer
# build for FRAMES frames of random input (pad 0's buttons and sticks, a
# second pad coming and going, the system menu opened and closed), and
# prints the frames run, frames per second and resident memory at start
# and end (a tenth and nine tenths into the run). A game that fails,
# reports anything, or whose resident memory grows by more than a tenth
# fails the soak (exit status 1).
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-3600}
seed=${2:-1}
if ! [[ "$frames" =~ ^[0-9]+$ && "$seed" =~ ^[0-9]+$ ]] || [ "$frames" -eq 0 ]; then
  echo "usage: scripts/soak.sh [FRAMES] [SEED]" >&2
  exit 2
fi
scripts/build-asan.sh
source scripts/sanitizer-options.sh
# No quarantine: memory the sanitizer holds back after it is freed (to catch
# later uses) would read as growth. The test suite runs with it.
export ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=0"

work=$(mktemp -d "${TMPDIR:-/tmp}/soak-XXXXXX")
trap 'rm -rf "$work"' EXIT

# A recording without checksums: a line only where the input changes (gaps
# repeat the pads), and the quit request after the last frame.
random_input() {
  awk -v frames="$frames" -v seed="$seed" '
    function stick() { return int(rand() * 256) }
    function pad(   buttons, bit) {
      buttons = 0
      for (bit = 0; bit < 16; bit++) if (rand() < 0.12) buttons += 2 ^ bit
      return sprintf("%04x,%d,%d,%d,%d", buttons, stick(), stick(), stick(), stick())
    }
    BEGIN {
      srand(seed)
      print "console-replay 1"; print "seed " seed; print "mode 1280 720"
      pad0 = pad(); pad1 = "-"; hold = 0; menu = 0
      for (f = 0; f < frames; f++) {
        changed = f == 0; events = ""
        if (--hold <= 0) { pad0 = pad(); hold = 1 + int(rand() * 40); changed = 1 }
        if (rand() < 0.002) { pad1 = pad1 == "-" ? pad() : "-"; changed = 1 }
        if (!menu && rand() < 0.001) { events = " 0131"; menu = 1; open = 20 + int(rand() * 100) }
        else if (menu && --open <= 0) { events = " 0132"; menu = 0 }
        if (changed || events != "") print "frame " f " - " pad0 " " pad1 " - -" events
      }
      print "frame " frames " - " pad0 " " pad1 " - - 0101"
      print "end " frames
    }'
}

resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || true; }

failed=0
random_input >"$work/input.rec"
# Each line of games.txt: executable, target, display name.
while read -r name _; do
  program=build-asan/bin/$name
  log="$work/$name.log"
  start_ns=$(date +%s%N)
  "$program" --headless --replay "$work/input.rec" >"$log" 2>&1 &
  pid=$!
  samples=()
  while kill -0 "$pid" 2>/dev/null; do
    kb=$(resident_kb "$pid")
    [ -n "$kb" ] && samples+=("$kb")
    sleep 0.2
  done
  status=0
  wait "$pid" || status=$?
  elapsed_ns=$(($(date +%s%N) - start_ns))
  ran=$(sed -n 's/.*replayed \([0-9]*\) frames.*/\1/p' "$log" | tail -1)
  count=${#samples[@]}
  # Start: once set-up is behind (a tenth of the run in); end: nine tenths in,
  # before the exit's leak check, which takes memory of its own.
  first=${samples[$((count / 10))]:-0}
  last=${samples[$((count * 9 / 10))]:-0}
  fps=$(awk -v n="${ran:-0}" -v ns="$elapsed_ns" 'BEGIN { printf "%.1f", n / (ns / 1e9) }')
  verdict=ok
  if [ "$status" -ne 0 ] || [ -z "$ran" ]; then
    verdict="FAILED (status $status): $(grep -m1 -E 'ERROR|runtime error|Assertion|: ' "$log" || true)"
  elif [ "$last" -gt $((first + first / 10)) ]; then
    verdict="GROWING"
  fi
  [ "$verdict" = ok ] || { failed=1; cp "$log" "build-asan/soak-$name.log"; }
  echo "$name: ${ran:-0} of $frames frames, $fps frames/s, resident ${first} kB at start, ${last} kB at end: $verdict"
done <build-asan/games.txt
[ "$failed" -eq 0 ] || echo "soak: logs of the failed games are in build-asan/soak-<game>.log"
exit $failed
