#!/usr/bin/env bash
# Touches of the left edge after random rests, each of which must show the strip. The strip is
# left for the middle of the screen, the pointer rests there for a random time (often about the
# half second after which the edge watch stops sampling and sleeps until the next motion, where
# a motion is easiest to lose), then one XTest motion puts it on the edge. A touch that shows
# nothing within MISS_MS is a miss; a one-pixel move along the edge then shows whether the
# program was only waiting for another motion. Now and then the strip is floated and docked
# again, and the preferences are opened and closed, as a user does between touches. Three touches
# in four are a device's motion (XTest, MARQEL_DEVICE_MOVE: raw motion wakes the watch), the
# fourth a program's warp (xdotool: the recorded warps wake it).
#
# Usage: tests/soak/edge_touches.sh PROGRAM [TOUCHES] [HUNG_SHARES]
# With HUNG_SHARES > 0 that many FUSE shares whose statfs never answers are mounted first, in a
# mount namespace of the script's own (root or CAP_SYS_ADMIN, /dev/fuse and python3-fusepy).
# Prints one line per miss and a summary; exits 1 when any touch was missed.
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
MARQEL_BIN=$(realpath "${1:?usage: edge_touches.sh PROGRAM [TOUCHES] [HUNG_SHARES]}")
export MARQEL_BIN
touches=${2:-300}
shares=${3:-0}
MISS_MS=${MISS_MS:-2000}

DEVICE_MOVE=${MARQEL_DEVICE_MOVE:?the device_move tool of tests/e2e}
. "$HERE/../e2e/hung_share_lib.sh"
[ "$shares" -gt 0 ] && enter_share_namespace "$@"

. "$HERE/../e2e/lib.sh"
trap end_shares EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# A rest of 0 to 3 s, half of them within 150 ms of the half second the watch samples for.
random_rest() {
  if [ $((RANDOM % 2)) -eq 0 ]; then
    awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.35 + (r % 300) / 1000 }'
  else
    awk -v r="$RANDOM" 'BEGIN { printf "%.3f", (r % 3000) / 1000 }'
  fi
}

# Milliseconds until the strip maps, or nothing when it does not within MISS_MS.
shown_within() {
  local start=$1
  until window_mapped Form1; do
    [ $(($(now_ms) - start)) -lt "$MISS_MS" ] || return 1
    sleep 0.01
  done
  echo $(($(now_ms) - start))
}

start_display
[ "$shares" -gt 0 ] && mount_shares 1 "$shares"
start_marqel

misses=0 slowest=0
for n in $(seq 1 "$touches"); do
  xdotool mousemove 600 400
  wait_for 3 "the strip hides before touch $n" window_unmapped Form1
  rest=$(random_rest)
  sleep "$rest"
  start=$(now_ms)
  if [ $((n % 4)) -eq 0 ]; then how=warp; xdotool mousemove 0 300; else how=motion; "$DEVICE_MOVE" 0 300; fi
  if ms=$(shown_within "$start"); then
    [ "$ms" -gt "$slowest" ] && slowest=$ms
  else
    misses=$((misses + 1))
    start=$(now_ms)
    "$DEVICE_MOVE" 0 301
    after=$(shown_within "$start") || after="never"
    echo "touch $n ($how) after a rest of ${rest}s: no strip within ${MISS_MS} ms; a move along the edge showed it after ${after} ms"
  fi
  case $((n % 25)) in
    0) float_the_strip; dock_the_strip ;;
    12) open_preferences
        click_in "$(visible_window Form2)" 178 176   # OK
        wait_for 3 "the preferences window is closed" window_unmapped Form2 ;;
  esac
done

echo "$touches touches after random rests, $shares hung share(s): $misses missed; the slowest reveal took ${slowest} ms"
[ "$misses" -eq 0 ] || fail "$misses of $touches touches showed no strip"
echo "PASS"
