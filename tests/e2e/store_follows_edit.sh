#!/usr/bin/env bash
# The settings file edited by hand while Marqel runs: with the preferences window closed the
# strip follows at its next showing, whether the editor writes beside the file and renames it
# over (as most do) or writes the file in place; a damaged file changes nothing; while the
# window is open nothing is reloaded and OK stores what the window shows.
. "$(dirname "$0")/lib.sh"

settings() {  # the file with the time line on (1) or off (0)
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n"radiobutton"="1"\n"checkbox3"="%s"\n' "$1"
}
edit_by_rename() { settings "$1" >"$(store_file).new" && mv "$(store_file).new" "$(store_file)"; }
edit_in_place() { settings "$1" >"$(store_file)"; }

# The strip's height at a reveal; the pointer is left away from the edge, the strip hidden.
revealed_height() {
  touch_left_edge 300
  local h
  read -r _ _ _ h < <(geometry_of "$(visible_window Form1)")
  xdotool mousemove 700 300
  wait_for 3 "the strip hidden" window_unmapped Form1
  echo "$h"
}

mkdir -p "$(dirname "$(store_file)")"
edit_by_rename 1
start_display
start_marqel
xdotool mousemove 700 300
with_time=$(revealed_height)

edit_by_rename 0
sleep 0.5
without_time=$(revealed_height)
expect_eq "$without_time" "$((with_time - 15))" "the height once the time line was switched off by a rename"

edit_in_place 1
sleep 0.5
expect_eq "$(revealed_height)" "$with_time" "the height once the time line was switched on in place"

# A damaged file (NUL bytes in it) changes nothing; nor does a file that is removed.
printf 'REGEDIT4\n\0\0\0' >"$(store_file)"
sleep 0.5
expect_eq "$(revealed_height)" "$with_time" "the height after a damaged file"
rm -f "$(store_file)"
sleep 0.5
expect_eq "$(revealed_height)" "$with_time" "the height after the file was removed"

# With the window open an edit is not loaded; OK stores what the window shows.
edit_by_rename 1
sleep 0.5
open_preferences
edit_by_rename 0
sleep 0.5
form2=$(visible_window Form2)
click_in "$form2" 178 176   # OK
wait_for 3 "the preferences window closed" window_unmapped Form2
grep -q '"checkbox3"="1"' "$(store_file)" || fail "OK did not store the window's time/date box: $(cat "$(store_file)")"
sleep 0.5
expect_eq "$(revealed_height)" "$with_time" "the height after OK"
