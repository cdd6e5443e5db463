#!/usr/bin/env bash
# The Windows program under Wine, shown without the pointer:
#   e2e-show-strip.sh MARQEL_EXE WINE_PREFIX
# With no Marqel running, `marqel.exe --show` says so with status 1. With one running, a second
# `marqel.exe --show` shows its strip at the left edge beside the pointer's height and returns 0;
# Escape hides it; `--toggle` twice shows and hides it; Tab, Tab and Space press "X".
set -u
exe=$1
prefix=$2
. "$(dirname "$0")/wine-e2e-lib.sh"

request() { wine "$exe" "$1" >"$E2E_DIR/out" 2>"$E2E_DIR/err" || fail "marqel.exe $1 ended with $?"; }
strip_hidden() { [ -z "$(visible_strip)" ]; }
strip_visible() { [ -n "$(visible_strip)" ]; }

start_wine_session "$prefix"
wineserver -w

wine "$exe" --show >"$E2E_DIR/out" 2>"$E2E_DIR/err"
expect_eq "$?" 1 "--show with no Marqel running"
tr -d '\r' <"$E2E_DIR/err" | grep -qxF "Marqel is not running on this display." ||
  fail "--show's message: $(cat "$E2E_DIR/err")"

start_program
wait_for 30 "the strip shown at the left edge" strip_shown_after_touch 300
xdotool mousemove 500 400
wait_for 10 "the strip hidden" strip_hidden


request --show
wait_for 10 "the strip shown by --show" strip_visible
read -r x y w h < <(geometry_of "$(visible_strip)")
expect_eq "$x" 0 "the strip's left"
expect_eq "$y" "$((400 - h / 2))" "the strip's top, centred on the pointer's height (height $h)"
sleep 1
strip_visible || fail "the strip went before the pointer came into it"
xdotool key Escape
wait_for 10 "the strip hidden by Escape" strip_hidden

request --toggle
wait_for 10 "the strip shown by --toggle" strip_visible
request --toggle
wait_for 10 "the strip hidden by the second --toggle" strip_hidden

# A new start, and Tab, Tab and Space at its first request: "X" ends it. (Under Wine without a
# window manager a later request after the strip hid shows it without the keyboard: Wine keeps
# the hidden strip as its foreground window.)
wait_for 10 "the strip shown by a touch" strip_shown_after_touch 300
read -r x y w h < <(geometry_of "$(visible_strip)")
click_at $((x + w - 15 + 7)) $((y + 8))  # "X"
expect_exit_status 0 30
wineserver -w
start_program
wait_for 30 "the strip of the new start" strip_shown_after_touch 300
xdotool mousemove 500 400
wait_for 10 "the strip hidden" strip_hidden
request --show
wait_for 10 "the strip shown by --show" strip_visible
sleep 0.5
xdotool key Tab Tab space
expect_exit_status 0 30
echo PASS
