#!/usr/bin/env bash
# The real program under Xvfb for MINUTES, the pointer driven across the left edge over and over:
# the strip revealed, its status lines refreshed while the pointer is in it, hidden again; Tivrel
# on, pushing fast strides; the strip floating now and then. Once a minute the program's resident
# memory, open files and threads go to OUT (CSV). At the end the program must still answer,
# end with status 0 on SIGTERM, have left the store file as it was, and its resident memory must
# be within SLACK_KB of the figure after the first minute.
# Usage: tests/soak/real_soak.sh PROGRAM MINUTES [OUT]
set -u
MARQEL_BIN=$(realpath "${1:?usage: real_soak.sh PROGRAM MINUTES [OUT]}")
export MARQEL_BIN
minutes=${2:-60}
out=$(realpath -m "${3:-soak-real.csv}")
slack_kb=${SLACK_KB:-4096}
. "$(dirname "$0")/../e2e/lib.sh"

start_display
mkdir -p "$XDG_CONFIG_HOME/marqel"
stored='REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n"radiobutton"="3"\n"checkbox4"="1"\n"sensitivity"="27"\n"shift"="2"\n'
printf "$stored" >"$(store_file)"
cp "$(store_file)" "$E2E_DIR/stored-before"
start_marqel

# Moves in steps of at most 10 pixels, 110 ms apart: never more than Tivrel's 27 between two
# ticks, so the pointer lands where it is sent.
glide_to() {
  local tx=$1 ty=$2 x y
  read -r x y < <(pointer_at)
  while [ "$x" -ne "$tx" ] || [ "$y" -ne "$ty" ]; do
    x=$((x + (tx > x ? (tx - x > 10 ? 10 : tx - x) : (x - tx > 10 ? -10 : tx - x))))
    y=$((y + (ty > y ? (ty - y > 10 ? 10 : ty - y) : (y - ty > 10 ? -10 : ty - y))))
    xdotool mousemove "$x" "$y"
    sleep 0.11
  done
}

# Tivrel carries on a fast motion on each axis it happens on: the jumps below move along one axis
# only, and the height changes by gliding, so that the pointer stays where the edge reveals.
reveal_at() {
  local y=$1 x0 y0
  read -r x0 y0 < <(pointer_at)
  xdotool mousemove 600 "$y0"
  sleep 0.15
  read -r x0 y0 < <(pointer_at)
  glide_to "$x0" "$y"
  xdotool mousemove 0 "$y"
  wait_for 3 "the strip is revealed at the edge" window_mapped Form1
}

reveal_status_hide() {
  local y=$1 x
  reveal_at "$y"
  for x in 8 16 24 32 40; do
    xdotool mousemove "$x" "$y"
    sleep 0.11
  done
  window_mapped Form1 || fail "the strip hid while the pointer was in it"
  xdotool mousemove 700 "$y"
  wait_for 3 "the strip hides" window_unmapped Form1
}

tivrel_strides() {
  local i x y
  read -r x y < <(pointer_at)
  for i in 1 2 3 4 5 6; do
    xdotool mousemove $((200 + (i % 2) * 300)) "$y"
    sleep 0.12
  done
}

float_for_a_while() {
  local strip x y w
  reveal_at 300
  strip=$(visible_window Form1)
  read -r x y w _ < <(geometry_of "$strip")
  glide_to $((x + w - 45 + 7)) $((y + 8))
  xdotool click 1
  sleep 3.5   # two refills of the floating strip
  strip=$(visible_window Form1)
  [ -n "$strip" ] || fail "the floating strip is gone"
  read -r x y w _ < <(geometry_of "$strip")
  glide_to $((x + w - 4 - 45 + 7)) $((y + 8))
  xdotool click 1
  wait_for 3 "the strip docks hidden" window_unmapped Form1
}

sample() {
  local minute=$1 rss fds threads
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$MARQEL_PID/status" 2>/dev/null)
  threads=$(awk '/^Threads:/ {print $2}' "/proc/$MARQEL_PID/status" 2>/dev/null)
  fds=$(find "/proc/$MARQEL_PID/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
  [ -n "$rss" ] || fail "the program is gone at minute $minute"
  echo "$minute,$rss,$fds,$threads" >>"$out"
  echo "soak-real: minute $minute: resident $rss kB, $fds open files, $threads threads"
}

echo "minute,resident_kb,open_files,threads" >"$out"
start=$(date +%s)
sample 0
minute=0 round=0
while [ "$minute" -lt "$minutes" ]; do
  round=$((round + 1))
  # Up and down between 150 and 450, 20 pixels a round.
  phase=$(((round * 20) % 600))
  reveal_status_hide $((150 + (phase < 300 ? phase : 600 - phase)))
  tivrel_strides
  [ $((round % 10)) -eq 0 ] && float_for_a_while
  elapsed_minutes=$((($(date +%s) - start) / 60))
  while [ "$minute" -lt "$elapsed_minutes" ] && [ "$minute" -lt "$minutes" ]; do
    minute=$((minute + 1))
    sample "$minute"
  done
done
echo "soak-real: $round rounds across the edge in $minutes minutes"

kill -TERM "$MARQEL_PID"
expect_exit_status 0
cmp -s "$(store_file)" "$E2E_DIR/stored-before" || fail "the store file changed: $(cat "$(store_file)")"

first=$(awk -F, 'NR == 3 {print $2}' "$out")   # after the first minute
last=$(awk -F, 'END {print $2}' "$out")
peak=$(awk -F, 'NR > 1 && $2 > max {max = $2} END {print max}' "$out")
echo "soak-real: resident $first kB after the first minute, $last kB at the end (peak $peak kB); figures in $out"
[ "$last" -le $((first + slack_kb)) ] || fail "the resident memory grew by $((last - first)) kB"
echo "PASS"
