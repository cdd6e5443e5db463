#!/usr/bin/env bash
# "?" opens the preferences window at its designed place with the strip gone; OK stores the seven
# values and closes it; the strip comes back at the next touch of the edge.
. "$(dirname "$0")/lib.sh"
start_display
start_marqel

open_preferences
wait_for 2 "the strip is hidden" window_unmapped Form1
prefs=$(visible_window Form2)
expect_eq "$(geometry_of "$prefs")" "231 147 226 282" "the preferences window's geometry"

# The edge reveals nothing while the preferences are open.
xdotool mousemove 0 300
sleep 0.5
window_mapped Form1 && fail "the strip was revealed while the preferences window is open"

[ -e "$(store_file)" ] && fail "something was stored before OK"
click_in "$prefs" 178 176   # OK
wait_for 2 "the preferences window is closed" window_unmapped Form2
wait_for 2 "the settings are stored" test -s "$(store_file)"
for pair in '"radiobutton"="1"' '"checkbox1"="1"' '"checkbox2"="1"' '"checkbox3"="1"' \
            '"checkbox4"="0"' '"sensitivity"="27"' '"shift"="2"'; do
  grep -qxF "$pair" "$(store_file)" || fail "$(store_file) lacks $pair: $(cat "$(store_file)")"
done
perm=$(stat -c %a "$(store_file)")
expect_eq "$perm" 600 "the store file's mode"

sleep 0.3
window_mapped Form1 && fail "OK showed the strip"
xdotool mousemove 300 300
touch_left_edge 300
echo "PASS"
