#!/usr/bin/env bash
# The X server killed under the running program: idle, with the strip shown, floating, and with
# the preferences window open on changes nobody confirmed. Qt reports the broken connection and
# ends the program with status 1: no crash, no core, and the store file as it was.
MARQEL_BIN=$(realpath "$MARQEL_BIN")
. "$(dirname "$0")/../e2e/lib.sh"
# Any core would be written here, where the program runs.
ulimit -c unlimited
cd "$E2E_DIR"

stored='REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n"radiobutton"="2"\n"sensitivity"="40"\n"other"="kept"\n'

open_preferences_and_change_them() {
  open_preferences
  local prefs
  prefs=$(visible_window Form2)
  click_in "$prefs" 32 88    # the third view option
  click_in "$prefs" 150 48   # the memory line switch
}

for scene in idle shown floating preferences; do
  for signal in KILL TERM; do
    start_display
    mkdir -p "$XDG_CONFIG_HOME/marqel"
    printf "$stored" >"$(store_file)"
    cp "$(store_file)" stored-before
    start_marqel
    case "$scene" in
      shown) touch_left_edge 300 ;;
      floating) float_the_strip ;;
      preferences) open_preferences_and_change_them ;;
    esac
    kill -s "$signal" "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
    expect_exit_status 1 5 "$scene, X server got SIG$signal"
    ls core* 2>/dev/null && fail "$scene: a core dump"
    cmp -s "$(store_file)" stored-before || fail "$scene: the store file changed: $(cat "$(store_file)")"
    [ -z "$(ls -A "$XDG_CONFIG_HOME/marqel" | grep -v '^user.reg$')" ] || fail "$scene: files left: $(ls -A "$XDG_CONFIG_HOME/marqel")"
    grep -q "X11 connection broke" "$E2E_DIR/marqel.log" || fail "$scene: no word of the broken connection"
    unset DISPLAY
  done
done
echo "PASS"
