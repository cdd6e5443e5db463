#!/usr/bin/env bash
# An empty Shift field and one fast motion: one error box, and the strip goes on working. It is
# revealed at the left edge and hidden again, and its "X" still ends the program with status 0.
. "$(dirname "$0")/lib.sh"
start_display
mkdir -p "$XDG_CONFIG_HOME/marqel"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n"checkbox4"="1"\n"sensitivity"="27"\n"shift"="2"\n' \
  >"$(store_file)"
start_marqel

# The Shift field emptied and OK pressed from the keyboard (Shift+Tab twice: Sensitivity, OK), so
# that no motion of the pointer fails a push first: the error box would be modal, and the click
# on OK would go nowhere.
open_preferences
prefs=$(visible_window Form2)
click_in "$prefs" 40 198
xdotool key ctrl+a BackSpace
sleep 0.2
xdotool key --delay 60 shift+Tab shift+Tab space   # OK
wait_for 2 "the preferences window is closed" window_unmapped Form2

error_boxes() { windows_with_role ErrorBox --visible; }
box_shown() { [ -n "$(error_boxes)" ]; }
no_box_shown() { [ -z "$(error_boxes)" ]; }

xdotool mousemove 500 400
sleep 0.3
xdotool mousemove 600 400   # fast: a push is due, and the empty Shift fails it
wait_for 2 "the error box is shown" box_shown
expect_eq "$(error_boxes | wc -l)" 1 "error boxes on screen"
expect_eq "$(pointer_at)" "600 400" "the pointer after the failing push"
box=$(error_boxes)
read -r bx by bw bh < <(geometry_of "$box")
xdotool mousemove "$((bx + bw - 50))" "$((by + bh - 22))"   # the box's OK button
sleep 0.3
xdotool click 1
wait_for 2 "the error box is closed" no_box_shown

# Still failing (the pointer stays far from where the accelerator last saw it), and still working.
xdotool mousemove 0 300
wait_for 2 "the strip is revealed after the failure" window_mapped Form1
xdotool mousemove 400 300
wait_for 2 "the strip is hidden again" window_unmapped Form1
xdotool mousemove 0 300
wait_for 2 "the strip is revealed again" window_mapped Form1
sleep 0.5
no_box_shown || fail "the same failure was reported again"

strip=$(visible_window Form1)
read -r _ _ w _ < <(geometry_of "$strip")
click_in "$strip" "$((w - 8))" 8   # "X"
expect_exit_status 0
echo "PASS"
