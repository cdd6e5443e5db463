#!/usr/bin/env bash
# With Tivrel on, a fast motion is carried on by half of it plus the Shift; a slow one is left alone.
. "$(dirname "$0")/lib.sh"
start_display
mkdir -p "$XDG_CONFIG_HOME/marqel"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n"checkbox4"="1"\n"sensitivity"="27"\n"shift"="2"\n' \
  >"$(store_file)"
start_marqel

xdotool mousemove 500 400
sleep 0.5
xdotool mousemove 540 400
pushed() { [ "$(pointer_at)" = "562 400" ]; }
wait_for 1 "the pointer carried on to 562, 400 (it is at $(pointer_at))" pushed
sleep 0.3

# Slow: 10 pixels a step, two ticks apart.
for x in 572 582 592 602; do
  xdotool mousemove "$x" 400
  sleep 0.25
  expect_eq "$(pointer_at)" "$x 400" "the pointer after a slow step"
done
echo "PASS"
