#!/usr/bin/env bash
# The Windows program under Wine, started twice in one session:
#   e2e-second-instance.sh MARQEL_EXE WINE_PREFIX
# The second start says Marqel is already running and exits with 0, leaving the first alone; once
# the first one was killed outright, the next start runs.
set -u
exe=$1
prefix=$2
. "$(dirname "$0")/wine-e2e-lib.sh"

start_wine_session "$prefix"
wineserver -w

start_program
wait_for 30 "the strip shown at the left edge" strip_shown_after_touch 300

wine "$exe" >"$E2E_DIR/second.out" 2>"$E2E_DIR/second.err" &
second=$!
for i in $(seq 1 300); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$second" 2>/dev/null && { kill "$second"; fail "the second start is still running after 30 s"; }
wait "$second"
expect_eq "$?" 0 "the second start's exit status"
# Standard error is a Windows text stream: its lines end in CR LF.
tr -d '\r' <"$E2E_DIR/second.err" | grep -qxF "Marqel is already running in this session." ||
  fail "the second start's message: $(cat "$E2E_DIR/second.err")"
kill -0 "$MARQEL_PID" 2>/dev/null || fail "the second start ended the first"
xdotool mousemove 500 400
wait_for 10 "the first strip shown again" strip_shown_after_touch 300

# Killed outright, as a crash ends it: the system lets go of its mutex.
kill -s KILL "$MARQEL_PID"
wait "$MARQEL_PID" 2>/dev/null
MARQEL_PID=""
wineserver -w
start_program
wait_for 30 "the strip of a start after a crash" strip_shown_after_touch 300
read -r x y w h < <(geometry_of "$(visible_strip)")
click_at $((x + w - 15 + 7)) $((y + 8))  # "X"
expect_exit_status 0 30
echo PASS
