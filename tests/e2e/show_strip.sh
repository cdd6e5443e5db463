#!/usr/bin/env bash
# The strip shown without the pointer, as a desktop's shortcut key does it: `marqel --show` and
# `marqel --toggle` from another shell, and SIGUSR1. The strip stands where a touch at the
# pointer's height would put it and has the keyboard focus: Escape hides it, Tab goes from the
# check box to "?" and "X", Space presses them. It stays until the pointer has entered and left
# it. With no Marqel running the commands say so, status 1.
. "$(dirname "$0")/lib.sh"
start_display

for request in --show --toggle; do
  "$MARQEL_BIN" "$request" >"$E2E_DIR/out" 2>"$E2E_DIR/err"
  expect_eq "$?" 1 "marqel $request with no Marqel running"
  expect_eq "$(cat "$E2E_DIR/err")" "Marqel is not running on this display." "marqel $request's message"
done

start_marqel
xdotool mousemove 500 400
# A shell of its own, as a shortcut key starts the command: it returns at once, with 0.
request() {
  "$MARQEL_BIN" "$1" >"$E2E_DIR/out" 2>"$E2E_DIR/err" || fail "marqel $1 ended with $?: $(cat "$E2E_DIR/err")"
}
focused_on_strip() {
  local focus strip
  focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
  strip=$(visible_window Form1)
  [ -n "$strip" ] && [ "$focus" = "$strip" ]
}

request --show
wait_for 3 "the strip shown by --show" window_mapped Form1
read -r x y w h < <(geometry_of "$(visible_window Form1)")
expect_eq "$x" 0 "the strip's left"
expect_eq "$y" "$((400 - h / 2))" "the strip's top, centred on the pointer's height (height $h)"
wait_for 3 "the keyboard focus in the strip" focused_on_strip
sleep 0.5
window_mapped Form1 || fail "the strip went before the pointer came into it"

# The pointer comes in and leaves: the strip hides as after a touch.
xdotool mousemove 20 400
sleep 0.3
xdotool mousemove 500 400
wait_for 3 "the strip hidden once the pointer left it" window_unmapped Form1

# Escape hides it.
request --show
wait_for 3 "the strip shown again" window_mapped Form1
wait_for 3 "the keyboard focus in the strip" focused_on_strip
xdotool key Escape
wait_for 3 "the strip hidden by Escape" window_unmapped Form1

# --toggle shows it and, a second time, hides it.
request --toggle
wait_for 3 "the strip shown by --toggle" window_mapped Form1
request --toggle
wait_for 3 "the strip hidden by the second --toggle" window_unmapped Form1

# SIGUSR1 shows it as --show does; SIGUSR2 does nothing.
kill -s USR2 "$MARQEL_PID"
sleep 0.5
window_unmapped Form1 || fail "SIGUSR2 showed the strip"
kill -s USR1 "$MARQEL_PID"
wait_for 3 "the strip shown by SIGUSR1" window_mapped Form1
kill -0 "$MARQEL_PID" 2>/dev/null || fail "a signal ended the program"

# Tab goes from the check box to "?" and "X"; Space on "X" ends the program with 0.
wait_for 3 "the keyboard focus in the strip" focused_on_strip
xdotool key Tab Tab space
expect_exit_status 0
echo "PASS"
