#!/usr/bin/env bash
# The preferences window by keyboard alone: Tab goes OK, Sensitivity, Shift, "Tivrel on/off",
# the checked view option, "time/date", "page file", "memory" and back to OK; the arrow keys move
# between the view options and check the one reached; Space presses what has the focus.
. "$(dirname "$0")/lib.sh"
start_display
start_marqel

open_preferences
xdotool mousemove 700 600   # off the window: the keys alone act
sleep 0.3
keys() { xdotool key --delay 60 "$@"; }
keys Tab ctrl+a 4 2         # Sensitivity
keys Tab Tab space          # past Shift to "Tivrel on/off": on
keys Tab Down               # the checked view "free", then "free (total)"
keys Tab space              # "time/date": off
keys Tab Tab Tab            # "page file", "memory", OK
keys space
wait_for 2 "the preferences window is closed" window_unmapped Form2
wait_for 2 "the settings are stored" test -s "$(store_file)"
for pair in '"radiobutton"="2"' '"checkbox1"="1"' '"checkbox2"="1"' '"checkbox3"="0"' \
            '"checkbox4"="1"' '"sensitivity"="42"' '"shift"="2"'; do
  grep -qxF "$pair" "$(store_file)" || fail "$(store_file) lacks $pair: $(cat "$(store_file)")"
done
echo "PASS"
