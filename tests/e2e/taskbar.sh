#!/usr/bin/env bash
# What a task bar lists under a window manager: the windows of _NET_CLIENT_LIST that are not
# marked _NET_WM_STATE_SKIP_TASKBAR. Marqel has exactly one such entry, "Marqel", while any of its
# windows is on screen (the docked strip, the preferences window, the floating strip), and none
# while none is; its windows all share one window group.
. "$(dirname "$0")/lib.sh"
[ "${MARQEL_E2E_WM:-none}" = none ] && { echo "PASS (no window manager, no task bar)"; exit 0; }
start_display
start_marqel

entries() {  # the names of the entries a task bar shows, one a line
  local id
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr -d ,); do
    xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SKIP_TASKBAR && continue
    xprop -id "$id" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p'
  done
}
expect_entries() {  # expect_entries WANTED WHEN
  local got
  got=$(entries | paste -sd '|')
  [ "$got" = "$1" ] || fail "task bar entries $2: expected '$1', got '$got'"
}
groups() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr -d ,); do
    xprop -id "$id" WM_HINTS | sed -n 's/.*group leader: //p'
  done | sort -u | wc -l
}

expect_entries "" "before the strip is first shown"
touch_left_edge 300
has_entry() { [ -n "$(entries)" ]; }
wait_for 2 "a task bar entry" has_entry
sleep 0.3
expect_entries "Marqel" "with the docked strip shown"
expect_eq "$(groups)" 1 "window groups"
xdotool mousemove 500 300
wait_for 2 "the strip hidden" window_unmapped Form1
sleep 0.3
expect_entries "" "with every window hidden"
open_preferences
sleep 0.3
expect_entries "Marqel" "with the preferences window shown"
click_in "$(visible_window Form2)" 178 176   # OK
wait_for 2 "the preferences window is closed" window_unmapped Form2
xdotool mousemove 500 300
float_the_strip
sleep 0.3
expect_entries "Marqel" "with the floating strip shown"
expect_eq "$(groups)" 1 "window groups"
echo "PASS"
