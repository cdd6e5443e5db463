#!/usr/bin/env bash
# The store file as users keep it. A user.reg that is a symbolic link into a dotfiles folder: OK
# writes the file at its end, which stays private, and the link stays. A user.reg made
# read-only: OK leaves it alone and shows "Failed to set data for 'radiobutton'" in a box, the
# preferences window stays open, and once the file is writable again OK stores.
. "$(dirname "$0")/lib.sh"
start_display

store_text='REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n"sensitivity"="40"\n'
dotfiles="$E2E_DIR/dotfiles"
mkdir -p "$dotfiles" "$XDG_CONFIG_HOME/marqel"
printf "$store_text" >"$dotfiles/marqel.reg"
ln -s ../../dotfiles/marqel.reg "$(store_file)"

expect_stored() {
  local file=$1 pair
  for pair in '"radiobutton"="1"' '"checkbox1"="1"' '"checkbox2"="1"' '"checkbox3"="1"' \
              '"checkbox4"="0"' '"sensitivity"="40"' '"shift"="2"'; do
    grep -qxF "$pair" "$file" || fail "$file lacks $pair: $(cat "$file")"
  done
}

press_ok() { click_in "$(visible_window Form2)" 178 176; }

error_box() { visible_window ErrorBox; }
box_shown() { [ -n "$(error_box)" ]; }
box_gone() { [ -z "$(error_box)" ]; }

start_marqel

# Through the link.
open_preferences
expect_eq "$(xdotool getwindowname "$(visible_window Form2)")" "Marqel Preferences" "the window"
press_ok
wait_for 2 "the preferences window is closed" window_unmapped Form2
[ -L "$(store_file)" ] || fail "the link was replaced by a file"
expect_eq "$(readlink "$(store_file)")" ../../dotfiles/marqel.reg "the link's text"
expect_stored "$dotfiles/marqel.reg"
expect_eq "$(stat -c %a "$dotfiles/marqel.reg")" 600 "the target's mode"
leftovers=$(find "$E2E_DIR/dotfiles" "$XDG_CONFIG_HOME" -name '*.lock' -o -name '*.tmp')
[ -z "$leftovers" ] || fail "left behind: $leftovers"

# A read-only file.
rm "$(store_file)"
printf "$store_text" >"$(store_file)"
chmod 0444 "$(store_file)"
cp -p "$(store_file)" "$E2E_DIR/before.reg"
xdotool mousemove 500 400
open_preferences
press_ok
wait_for 3 "the error box is shown" box_shown
window_mapped Form2 || fail "the preferences window closed on a failed OK"
cmp -s "$(store_file)" "$E2E_DIR/before.reg" || fail "the read-only file was changed: $(cat "$(store_file)")"
expect_eq "$(stat -c %a "$(store_file)")" 444 "the read-only file's mode"
[ "${E2E_SCREENSHOT:-}" ] && import -window root "$E2E_SCREENSHOT"

xdotool windowfocus "$(error_box)"
sleep 0.2
xdotool key Return
wait_for 3 "the error box is dismissed" box_gone
window_mapped Form2 || fail "the preferences window closed with the box"

chmod 0644 "$(store_file)"
press_ok
wait_for 2 "the preferences window is closed" window_unmapped Form2
expect_stored "$(store_file)"
expect_eq "$(stat -c %a "$(store_file)")" 600 "the store file's mode"
echo "PASS"
