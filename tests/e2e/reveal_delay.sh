#!/usr/bin/env bash
# The reveal delay from the settings file: a touch of the left edge shorter than the delay shows
# nothing, a touch that stays shows the strip once it has lasted the delay, also when the edge
# watch stood in for the ticks before the touch. OK leaves the value in the file as it stands.
. "$(dirname "$0")/lib.sh"

DELAY_LINE='"revealdelay"=dword:000003e8'  # 1000 ms: well beyond a short touch on a loaded machine
mkdir -p "$(dirname "$(store_file)")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n%s\n' "$DELAY_LINE" >"$(store_file)"
start_display
start_marqel

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# A touch of 200 ms, after a rest long enough for the edge watch to take over. The pointer then
# rests where the strip would stand, so a strip shown by the touch would stay.
xdotool mousemove 500 300
sleep 1
xdotool mousemove 0 300
sleep 0.2
xdotool mousemove 20 300
sleep 1.5
window_mapped Form1 && fail "a touch of 200 ms showed the strip"

# A touch that stays: nothing before the delay, the strip after it.
for y in 300 400; do
  xdotool mousemove 500 "$y"
  sleep 1
  start=$(now_ms)
  xdotool mousemove 0 "$y"
  wait_for 5 "the strip shown after the delay" window_mapped Form1
  waited=$(($(now_ms) - start))
  [ "$waited" -ge 900 ] || fail "the strip showed $waited ms after the touch"
  echo "shown $waited ms after a touch at y $y"
  xdotool mousemove 700 "$y"
  wait_for 3 "the strip hidden" window_unmapped Form1
done

# OK stores the seven and leaves the delay's line as it was.
open_preferences
form2=$(visible_window Form2)
click_in "$form2" $((147 + 31)) $((152 + 24))  # OK
wait_for 3 "the preferences window closed" window_unmapped Form2
grep -qxF "$DELAY_LINE" "$(store_file)" || fail "OK changed the delay's line: $(cat "$(store_file)")"
grep -q '"shift"="2"' "$(store_file)" || fail "OK stored nothing: $(cat "$(store_file)")"
