#!/usr/bin/env bash
# SIGTERM while OK's save is running. The save is held up by another process holding the store's
# lock (flock(1)), so that the signal surely comes in the middle of it: the save runs to its end
# (here: the lock not had in time, an error box), then the program ends with status 0 and the
# file is as it was. Then a loop of saves with SIGTERM at a random moment: the file is always
# whole, with the old values or the confirmed ones.
. "$(dirname "$0")/../e2e/lib.sh"
command -v flock >/dev/null || skip "flock(1) is missing"
start_display

stored='REGEDIT4\n; kept\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n"radiobutton"="2"\n"checkbox1"="1"\n"checkbox2"="1"\n"checkbox3"="1"\n"checkbox4"="0"\n"sensitivity"="40"\n"shift"="3"\n'

prepare_store() {
  mkdir -p "$XDG_CONFIG_HOME/marqel"
  printf "$stored" >"$(store_file)"
  cp "$(store_file)" "$E2E_DIR/stored-before"
}

press_ok() { click_in "$(visible_window Form2)" 178 176; }

# The file parses as a store file and each of our values is the old one or the confirmed one.
expect_old_or_confirmed() {
  local file
  file=$(store_file)
  head -n 1 "$file" | grep -qx 'REGEDIT4' || fail "the store file is not whole: $(cat "$file")"
  grep -qx '; kept' "$file" || fail "the user's line is gone: $(cat "$file")"
  grep -qxE '"radiobutton"="(2|3)"' "$file" || fail "radiobutton: $(cat "$file")"
  grep -qxE '"sensitivity"="(40)"' "$file" || fail "sensitivity: $(cat "$file")"
  grep -qxE '"shift"="3"' "$file" || fail "shift: $(cat "$file")"
  [ -e "$file.tmp" ] && fail "a temporary file was left behind"
  return 0
}

# 1. The save waits for a lock that another process holds.
prepare_store
start_marqel
open_preferences
flock "$(store_file).lock" sleep 4 &
holder=$!
sleep 0.3
press_ok
sleep 0.2
kill -TERM "$MARQEL_PID"
expect_exit_status 0
cmp -s "$(store_file)" "$E2E_DIR/stored-before" || fail "the held-up save changed the file: $(cat "$(store_file)")"
[ -e "$(store_file).tmp" ] && fail "a temporary file was left behind"
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null
rm -f "$(store_file).lock"

# 2. Saves one after another, the last ended by SIGTERM at a random moment.
for round in 1 2 3 4 5 6; do
  prepare_store
  start_marqel
  for save in 1 2 3; do
    open_preferences
    prefs=$(visible_window Form2)
    [ "$save" -eq 2 ] && click_in "$prefs" 32 88   # the third view option: "radiobutton" becomes 3
    press_ok
    if [ "$save" -eq 3 ]; then
      sleep "0.0$((RANDOM % 10))"
      kill -TERM "$MARQEL_PID"
      break
    fi
    wait_for 2 "the preferences window is closed" window_unmapped Form2
    expect_old_or_confirmed
  done
  expect_exit_status 0
  expect_old_or_confirmed
  [ -e "$(store_file).lock" ] && fail "a lock file was left behind"
done
echo "PASS"
