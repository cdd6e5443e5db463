#!/usr/bin/env bash
# Another program destroys one of Marqel's X windows (XDestroyWindow). The strip is the main
# window: destroyed, floating or docked, it ends the program with status 0, as its close box
# would. The preferences window destroyed is closed: "?" opens it again, whole.
. "$(dirname "$0")/lib.sh"
start_display
DESTROY_WINDOW=${MARQEL_DESTROY_WINDOW:?the destroy_window helper}

for scene in floating docked; do
  start_marqel
  if [ "$scene" = floating ]; then float_the_strip; else touch_left_edge 300; fi
  "$DESTROY_WINDOW" "$(visible_window Form1)" || fail "the $scene strip could not be destroyed"
  expect_exit_status 0
done

start_marqel
open_preferences
"$DESTROY_WINDOW" "$(visible_window Form2)" || fail "the preferences window could not be destroyed"
sleep 0.5
kill -0 "$MARQEL_PID" 2>/dev/null || fail "destroying the preferences window ended the program"
xdotool mousemove 500 300
open_preferences
prefs=$(visible_window Form2)
expect_eq "$(geometry_of "$prefs" | cut -d' ' -f3,4)" "226 282" "the preferences window's size after it came back"
click_in "$prefs" 178 176   # OK
wait_for 2 "the preferences window is closed" window_unmapped Form2
wait_for 2 "the settings are stored" test -s "$(store_file)"
touch_left_edge 300
kill -s TERM "$MARQEL_PID"
expect_exit_status 0
echo "PASS"
