#!/usr/bin/env bash
# The session ends (SIGTERM, SIGHUP) while the preferences window is open on changes nobody
# confirmed: the program ends with status 0 and writes nothing, whether there was a store file
# or not.
. "$(dirname "$0")/../e2e/lib.sh"
start_display

stored='REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n"radiobutton"="2"\n"checkbox1"="1"\n"sensitivity"="40"\n'

change_preferences() {
  local prefs
  prefs=$(visible_window Form2)
  click_in "$prefs" 32 88    # the third view option
  click_in "$prefs" 150 48   # the memory line switch
  click_in "$prefs" 30 197   # the Shift field
  xdotool type --delay 50 "9"
  sleep 0.3
}

press_ok() { click_in "$(visible_window Form2)" 178 176; }

for signal in TERM HUP; do
  for store in none prepared; do
    rm -rf "$XDG_CONFIG_HOME/marqel"
    if [ "$store" = prepared ]; then
      mkdir -p "$XDG_CONFIG_HOME/marqel"
      printf "$stored" >"$(store_file)"
      cp "$(store_file)" "$E2E_DIR/stored-before"
    fi
    start_marqel
    open_preferences
    change_preferences
    if [ "$signal" = TERM ] && [ "$store" = prepared ]; then
      # The same changes confirmed, once: they are what the signals must not write.
      press_ok
      wait_for 2 "the changes are stored" grep -qxF '"checkbox1"="0"' "$(store_file)"
      grep -qxF '"radiobutton"="3"' "$(store_file)" || fail "the view option was not changed: $(cat "$(store_file)")"
      grep -qxF '"shift"="2"' "$(store_file)" && fail "the Shift field was not changed: $(cat "$(store_file)")"
      printf "$stored" >"$(store_file)"
      open_preferences
      change_preferences
    fi
    kill -s "$signal" "$MARQEL_PID"
    expect_exit_status 0
    if [ "$store" = prepared ]; then
      cmp -s "$(store_file)" "$E2E_DIR/stored-before" || fail "SIG$signal wrote: $(cat "$(store_file)")"
      expect_eq "$(ls -A "$XDG_CONFIG_HOME/marqel")" "user.reg" "the store folder after SIG$signal"
    else
      [ -e "$XDG_CONFIG_HOME/marqel" ] && fail "SIG$signal created $(ls -R "$XDG_CONFIG_HOME/marqel")"
    fi
  done
done
echo "PASS"
