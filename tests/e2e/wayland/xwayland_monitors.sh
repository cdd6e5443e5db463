#!/usr/bin/env bash
# The X11 program through XWayland on two outputs, the leftmost created second: HEADLESS-1 at
# 1024, 0 and HEADLESS-2 at 0, 0. The edge sensor lies along the leftmost output's left edge, so
# a touch there over no X window reveals the strip on HEADLESS-2, and a touch of HEADLESS-1's
# left edge, in the middle of the desktop, shows nothing. When the two swap places the sensor
# follows to the output that is leftmost now.
. "$(dirname "$0")/lib.sh"
command -v Xwayland >/dev/null || skip "Xwayland is not installed"
command -v xhost >/dev/null || skip "xhost is not installed"
SWAY_XWAYLAND=enable SWAY_OUTPUT_AT="1024 0" start_sway
# sway moves the pointer to the middle of an output that takes the focus; here the pointer goes
# only where the test puts it.
swaymsg mouse_warping none >/dev/null
swaymsg create_output >/dev/null || skip "this sway cannot add an output"
wait_for 5 "the second output" sh -c 'swaymsg -t get_outputs | grep -q HEADLESS-2'
swaymsg output HEADLESS-2 resolution "${SCREEN_W}x${SCREEN_H}" position 0 0 >/dev/null
pointer extent "$((2 * SCREEN_W))" "$SCREEN_H"

mkdir -m 777 "$E2E_DIR/exchange"
swaymsg exec "echo \$DISPLAY > $E2E_DIR/exchange/display" >/dev/null
wait_for 5 "sway told its X display" test -s "$E2E_DIR/exchange/display"
export DISPLAY
DISPLAY=$(cat "$E2E_DIR/exchange/display")
[ -n "$DISPLAY" ] || skip "sway started no XWayland"
if [ "$(id -u)" -eq 0 ]; then
  wait_for 10 "XWayland answers" setpriv --reuid=65534 --regid=65534 --clear-groups xhost +si:localuser:root
fi

# Desktop positions; what is shown is read from one output's screenshot, in its own pixels (on).
PX=1600 PY=600
go() { PX=$1 PY=$2; move_to "$1" "$2"; }
# touch_edge OUTPUT ORIGIN_X OTHER OTHER_ORIGIN_X: a touch of OUTPUT's left edge at y 300 shows
# the strip at its left beside the pointer, and nothing on the other output.
touch_edge() {
  touch_edge_of "$@"
  [ "$STRIP_TOP" -le 300 ] && [ "$((STRIP_TOP + STRIP_H))" -ge 300 ] ||
    fail "the strip ($STRIP_TOP..$((STRIP_TOP + STRIP_H))) is not beside the pointer"
}
# nothing_at X OUTPUTS...: a touch at (X, 300) shows nothing anywhere.
nothing_at() {
  local x=$1 output origin
  shift
  go "$x" 300
  sleep 0.8
  for output in "$@"; do
    origin=${output#*:}
    expect_eq "$(on "${output%%:*}" "$origin")" none "${output%%:*} after a touch at ($x, 300)"
  done
}

go 1600 600
start_marqel --x11
until_on HEADLESS-2 0 none "at start"
until_on HEADLESS-1 1024 none "at start"

nothing_at 1024 HEADLESS-1:1024 HEADLESS-2:0
touch_edge HEADLESS-2 0 HEADLESS-1 1024
# Over the empty desktop of this output XWayland goes on reporting the window it last saw the
# pointer over (the strip); over the first output's it reports the move, and the strip hides.
go 1600 300
until_on HEADLESS-2 0 none "once the pointer left the strip"

swaymsg "output HEADLESS-1 position 0 0, output HEADLESS-2 position 1024 0" >/dev/null
go 1600 600
sleep 1
nothing_at 1024 HEADLESS-2:1024 HEADLESS-1:0
touch_edge HEADLESS-1 0 HEADLESS-2 1024

kill -TERM "$MARQEL_PID"
expect_exit_status 0
echo "PASS"
