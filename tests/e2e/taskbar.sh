#!/usr/bin/env bash
# What a task bar lists under a window manager: the windows of _NET_CLIENT_LIST that are not
# marked _NET_WM_STATE_SKIP_TASKBAR. Marqel has exactly one such entry, "Marqel", while any of its
# windows is on screen (the docked strip, the preferences window, the floating strip), and none
# while none is; its windows all share one window group. The docked strip, which has no title
# bar and no caption, is named "Marqel" on the display, however often it floated and docked; the
# floating strip keeps its blank caption, which its title bar shows. Every window is of the
# class "marqel", "Marqel". The names hold without a window manager too; the entries need one.
. "$(dirname "$0")/lib.sh"
start_display
start_marqel
task_bar=true
[ "${MARQEL_E2E_WM:-none}" = none ] && task_bar=false

entries() {  # the names of the entries a task bar shows, one a line
  local id
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr -d ,); do
    xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SKIP_TASKBAR && continue
    xprop -id "$id" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p'
  done
}
expect_entries() {  # expect_entries WANTED WHEN
  $task_bar || return 0
  local got
  got=$(entries | paste -sd '|')
  [ "$got" = "$1" ] || fail "task bar entries $2: expected '$1', got '$got'"
}
expect_one_group() {
  $task_bar || return 0
  expect_eq "$(groups)" 1 "window groups"
}
groups() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr -d ,); do
    xprop -id "$id" WM_HINTS | sed -n 's/.*group leader: //p'
  done | sort -u | wc -l
}

# expect_names WINDOW NAME WHEN: its WM_NAME, its _NET_WM_NAME (UTF-8) and its class.
expect_names() {
  expect_eq "$(xprop -id "$1" WM_NAME | sed -n 's/^WM_NAME(STRING) = //p')" "\"$2\"" "WM_NAME $3"
  expect_eq "$(xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = //p')" "\"$2\"" "_NET_WM_NAME $3"
  expect_eq "$(xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')" '"marqel", "Marqel"' "WM_CLASS $3"
}
# The strip revealed is docked: its check box floats it, and the floating strip's docks it.
float_and_dock() {  # float_and_dock ROUND
  float_the_strip
  local floating
  floating=$(visible_window Form1)
  expect_names "$floating" " " "of the floating strip, round $1"
  dock_the_strip
  touch_left_edge 300
  expect_names "$(visible_window Form1)" Marqel "of the docked strip after float and dock, round $1"
  xdotool mousemove 500 300
  wait_for 2 "the strip hidden" window_unmapped Form1
}

expect_names "$(windows_with_role Form1)" Marqel "of the docked strip before it is first shown"
expect_entries "" "before the strip is first shown"
touch_left_edge 300
has_entry() { $task_bar || return 0; [ -n "$(entries)" ]; }
wait_for 2 "a task bar entry" has_entry
expect_names "$(visible_window Form1)" Marqel "of the docked strip shown"
sleep 0.3
expect_entries "Marqel" "with the docked strip shown"
expect_one_group
xdotool mousemove 500 300
wait_for 2 "the strip hidden" window_unmapped Form1
sleep 0.3
expect_entries "" "with every window hidden"
open_preferences
sleep 0.3
expect_entries "Marqel" "with the preferences window shown"
expect_names "$(visible_window Form2)" "Marqel Preferences" "of the preferences window"
click_in "$(visible_window Form2)" 178 176   # OK
wait_for 2 "the preferences window is closed" window_unmapped Form2
xdotool mousemove 500 300
float_the_strip
sleep 0.3
expect_entries "Marqel" "with the floating strip shown"
expect_one_group
dock_the_strip
for round in 1 2 3; do float_and_dock "$round"; done
echo "PASS"
