#!/usr/bin/env bash
# A full-screen window covers the docked strip, as it does on X11 (under openbox the strip maps
# beneath a focused full-screen window): a touch of the edge over it shows nothing, and a strip
# shown before a window goes full screen is covered by it. Once the window leaves full screen
# the edge shows the strip again.
. "$(dirname "$0")/lib.sh"
start_sway
start_plain_window --fullscreen
wait_for 5 "the plain window full screen" plain_window_fullscreen_is 1
move_to 600 600
start_marqel
PX=600 PY=600
go() { PX=$1 PY=$2; move_to "$1" "$2"; }

# What is shown is read against the full-screen window's blue in the bottom-right corner.
go 0 300
sleep 0.6
expect_eq "$(rect)" none "a touch of the edge over the full-screen window"

# Not full screen, the window leaves the edge to the strip.
kill -USR1 "$PLAIN_PID"
wait_for 5 "the plain window not full screen" plain_window_fullscreen_is 0
go 600 600
sleep 0.3
go 0 300
read -r x y w h < <(until_shown "the strip after a touch beside the window")
echo "strip shown at $x $y, $w x $h"

# Shown, with the pointer on it, the strip is covered by the window going full screen.
go 40 300
kill -USR1 "$PLAIN_PID"
wait_for 5 "the plain window full screen again" plain_window_fullscreen_is 1
until_rect none "the strip once the window went full screen"

kill -TERM "$MARQEL_PID"
expect_exit_status 0
echo "PASS"
