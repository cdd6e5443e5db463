#!/usr/bin/env bash
# A second start for the same user and display says Marqel is already running and exits with 0 at
# once, leaving the first one alone; a first one that crashed never blocks the next start.
. "$(dirname "$0")/lib.sh"
start_display
start_marqel
first=$MARQEL_PID

started=$(date +%s%N)
"$MARQEL_BIN" >"$E2E_DIR/second.out" 2>"$E2E_DIR/second.err" &
second=$!
for i in $(seq 1 100); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$second" 2>/dev/null && { kill -9 "$second"; fail "the second start is still running"; }
wait "$second"
expect_eq "$?" 0 "the second start's exit status"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[ "$elapsed_ms" -lt 2000 ] || fail "the second start took ${elapsed_ms} ms"
expect_eq "$(cat "$E2E_DIR/second.err")" "Marqel is already running on this display." "the second start's message"
kill -0 "$first" 2>/dev/null || fail "the second start ended the first"
expect_eq "$(windows_with_role Form1 | wc -l)" 1 "strip windows"
touch_left_edge 300

# The first one crashes: the next start runs.
kill -s KILL "$first"
wait "$first" 2>/dev/null
start_marqel
sleep 0.5
kill -0 "$MARQEL_PID" 2>/dev/null || fail "a start after a crash did not run: $(cat "$E2E_DIR/marqel.log")"
xdotool mousemove 500 300
touch_left_edge 300
kill -s TERM "$MARQEL_PID"
expect_exit_status 0
echo "PASS"
