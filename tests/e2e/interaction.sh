#!/usr/bin/env bash
# The preferences window as a user types and clicks: characters that are no digit, sign or
# decimal separator never reach a spin edit, whatever their code; and while the error box is up
# it is modal, so clicks on the window under it do nothing.
. "$(dirname "$0")/lib.sh"
start_display
start_marqel

open_preferences
prefs=$(visible_window Form2)
click_in "$prefs" 30 174          # into Sensitivity
xdotool key ctrl+a
xdotool type --delay 50 '€٣x5'     # the euro sign, an Arabic-Indic three, a letter, a digit
sleep 0.3
click_in "$prefs" 178 176         # OK
wait_for 2 "the preferences window is closed" window_unmapped Form2
wait_for 2 "the settings are stored" test -s "$(store_file)"
grep -qxF '"sensitivity"="5"' "$(store_file)" || fail "Sensitivity took more than the 5: $(cat "$(store_file)")"

# A store that cannot be read as a registry export makes every OK fail.
head -c 2000000 /dev/zero >"$(store_file)"
xdotool mousemove 300 300
open_preferences
prefs=$(visible_window Form2)
click_in "$prefs" 178 176         # OK: the save fails
box_shown() { window_mapped ErrorBox; }
wait_for 3 "the error box" box_shown
click_in "$prefs" 21 152          # "Tivrel on/off", under the box
click_in "$prefs" 178 176         # and OK again
sleep 0.5
window_mapped Form2 || fail "OK under the error box closed the preferences window"
box=$(visible_window ErrorBox)
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key --window "$box" Return 2>/dev/null
wait_for 3 "the error box is closed" window_unmapped ErrorBox
rm -f "$(store_file)"
click_in "$prefs" 178 176         # OK, with a store that takes it
wait_for 2 "the preferences window is closed" window_unmapped Form2
wait_for 2 "the settings are stored" test -s "$(store_file)"
grep -qxF '"checkbox4"="0"' "$(store_file)" || fail "a click under the error box switched Tivrel: $(cat "$(store_file)")"
echo "PASS"
