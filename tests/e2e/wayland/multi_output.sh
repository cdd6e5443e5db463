#!/usr/bin/env bash
# Two outputs, the leftmost created second: HEADLESS-1 at 1024, 0 and HEADLESS-2 at 0, 0. The
# sensor, the strip (docked and floating) and the preferences window live on HEADLESS-2; a
# touch of HEADLESS-1's left edge shows nothing. They follow the outputs while the program
# runs: when the two swap places the open preferences window and the sensor move to the left
# one, and so they do to a third output added left of them.
. "$(dirname "$0")/lib.sh"
SWAY_OUTPUT_AT="1024 0" start_sway
swaymsg create_output >/dev/null || skip "this sway cannot add an output"
wait_for 5 "the second output" sh -c 'swaymsg -t get_outputs | grep -q HEADLESS-2'
swaymsg output HEADLESS-2 resolution "${SCREEN_W}x${SCREEN_H}" position 0 0 >/dev/null
pointer extent "$((2 * SCREEN_W))" "$SCREEN_H"

# Desktop positions; the virtual pointer's are from the layout's left (BOX_X). A shown rectangle
# is read from one output's screenshot, in its own pixels.
PX=1600 PY=600 BOX_X=0
go() { PX=$1 PY=$2; move_to "$(($1 - BOX_X))" "$2"; }
click() { PX=$1 PY=$2; click_at "$(($1 - BOX_X))" "$2"; }
# touch_edge OUTPUT ORIGIN_X OTHER OTHER_ORIGIN_X: a touch of that output's left edge at y 300
# shows the strip there, centred on the pointer, and nothing on the other output; leaving it
# hides it.
touch_edge() {
  local output=$1 origin=$2
  touch_edge_of "$@"
  expect_eq "$STRIP_TOP" "$((300 - STRIP_H / 2))" "the strip's top on $output (height $STRIP_H)"
  go "$((origin + STRIP_W + 40))" 300
  until_on "$output" "$origin" none "once the pointer left the strip"
}

go 1600 600
start_marqel
until_on HEADLESS-2 0 none "at start"
until_on HEADLESS-1 1024 none "at start"

# A touch of HEADLESS-1's left edge, in the middle of the desktop, shows nothing; the desktop's
# left edge shows the strip on HEADLESS-2.
go 1024 300
sleep 0.6
expect_eq "$(on HEADLESS-1 1024)" none "HEADLESS-1 after a touch at (1024, 300)"
expect_eq "$(on HEADLESS-2 0)" none "HEADLESS-2 after a touch at (1024, 300)"
touch_edge HEADLESS-2 0 HEADLESS-1 1024

# Floating, the strip stays there; "?" opens the preferences window there too.
go 0 300
until_on HEADLESS-2 0 "0 $STRIP_TOP $STRIP_W $STRIP_H" "the strip at the next touch"
click "$((STRIP_W - 45 + 7))" "$((STRIP_TOP + 8))"
until_on HEADLESS-2 0 "0 $STRIP_TOP $((STRIP_W + 4)) $((STRIP_H + 16))" "the floating strip"
expect_eq "$(on HEADLESS-1 1024)" none "HEADLESS-1 with the strip floating"
click "$((2 + STRIP_W - 45 + 7))" "$((STRIP_TOP + 14 + 8))"
until_on HEADLESS-2 0 none "the strip docked again"
go 0 300
until_on HEADLESS-2 0 "0 $STRIP_TOP $STRIP_W $STRIP_H" "the strip at the next touch"
click "$((STRIP_W - 23))" "$((STRIP_TOP + 8))"
until_on HEADLESS-2 0 "231 147 226 282" "the preferences window"
expect_eq "$(on HEADLESS-1 1024)" none "HEADLESS-1 with the preferences open"

# The two swap places while the preferences window is open: it moves to HEADLESS-1, the
# leftmost now, at the same place.
swaymsg "output HEADLESS-1 position 0 0, output HEADLESS-2 position 1024 0" >/dev/null
go 1600 600
until_on HEADLESS-1 0 "231 147 226 282" "the preferences window once the outputs swapped"
expect_eq "$(on HEADLESS-2 1024)" none "HEADLESS-2 once the outputs swapped"

# OK closes it there; the sensor is on HEADLESS-1's left edge now.
click "$((231 + 147 + 31))" "$((147 + 152 + 24))"
until_on HEADLESS-1 0 none "once OK closed the preferences"
go 1024 300
sleep 0.6
expect_eq "$(on HEADLESS-2 1024)" none "HEADLESS-2 after a touch at (1024, 300), swapped"
touch_edge HEADLESS-1 0 HEADLESS-2 1024

# An output added while the program runs, placed left of the others, takes the sensor.
swaymsg "output HEADLESS-1 position 2048 0" >/dev/null
swaymsg create_output >/dev/null
wait_for 5 "the third output" sh -c 'swaymsg -t get_outputs | grep -q HEADLESS-3'
swaymsg output HEADLESS-3 resolution "${SCREEN_W}x${SCREEN_H}" position 0 0 >/dev/null
pointer extent "$((3 * SCREEN_W))" "$SCREEN_H"
sleep 0.5
for edge in 1024 2048; do
  go "$edge" 300
  sleep 0.6
  expect_eq "$(on HEADLESS-2 1024)" none "HEADLESS-2 after a touch at ($edge, 300), three outputs"
  expect_eq "$(on HEADLESS-1 2048)" none "HEADLESS-1 after a touch at ($edge, 300), three outputs"
done
touch_edge HEADLESS-3 0 HEADLESS-1 2048

kill -TERM "$MARQEL_PID"
expect_exit_status 0
echo "PASS"
