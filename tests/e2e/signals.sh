#!/usr/bin/env bash
# Log-off's signals end the program with status 0 from its first moments on, before its windows
# exist; a signal that the parent ignores (nohup) stays ignored.
. "$(dirname "$0")/lib.sh"
start_display
MARQEL_BIN=$(realpath "$MARQEL_BIN")

# Whether the program catches the signal numbered $1 (its bit in the caught-signal mask). Until
# the job has become the program, the mask is the shell's or env's, which may catch it too.
catches() {
  local mask
  [ "$(readlink /proc/"$MARQEL_PID"/exe 2>/dev/null)" = "$MARQEL_BIN" ] || return 1
  mask=$(awk '/^SigCgt:/ {print $2}' /proc/"$MARQEL_PID"/status 2>/dev/null) || return 1
  [ -n "$mask" ] && (((16#$mask >> ($1 - 1)) & 1))
}
# Each signal the moment the program's libraries initialise, long before main (sent from inside
# by a preloaded library), then at moments from the handling's first instant on: through the
# connection to the display, the windows' creation and the first ticks.
for signal in TERM HUP INT; do
  env --default-signal=INT MARQEL_SIGNAL_WHILE_LOADING="$signal" LD_PRELOAD="$MARQEL_SIGNAL_WHILE_LOADING_LIB" \
    "$MARQEL_BIN" >"$E2E_DIR/marqel.log" 2>&1 &
  MARQEL_PID=$!
  expect_exit_status 0 5 "SIG$signal while the libraries load"
  for delay in 0 0.01 0.02 0.03 0.06 0.2; do
    env --default-signal=INT "$MARQEL_BIN" >"$E2E_DIR/marqel.log" 2>&1 &
    MARQEL_PID=$!
    while kill -0 "$MARQEL_PID" 2>/dev/null && ! catches "$(kill -l "$signal")"; do :; done
    sleep "$delay"
    kill -s "$signal" "$MARQEL_PID"
    expect_exit_status 0 5 "SIG$signal ${delay}s after the handling began"
  done
done
[ -e "$(store_file)" ] && fail "a signal at start-up wrote $(store_file)"

# SIGUSR1 and SIGUSR2 end nothing, at start-up or later.
env --default-signal=INT "$MARQEL_BIN" >"$E2E_DIR/marqel.log" 2>&1 &
MARQEL_PID=$!
wait_for 10 "the program catches SIGUSR2" catches "$(kill -l USR2)"
kill -s USR1 "$MARQEL_PID"
kill -s USR2 "$MARQEL_PID"
wait_for 10 "the strip window exists" window_exists Form1
kill -s USR1 "$MARQEL_PID"
kill -s USR2 "$MARQEL_PID"
sleep 0.5
kill -0 "$MARQEL_PID" 2>/dev/null || { wait "$MARQEL_PID"; fail "SIGUSR1 or SIGUSR2 ended the program with status $?"; }
touch_left_edge 300
kill -s TERM "$MARQEL_PID"
expect_exit_status 0

# nohup: SIGHUP is ignored, SIGTERM still ends the program with 0.
cd "$E2E_DIR"
nohup "$MARQEL_BIN" >"$E2E_DIR/marqel.log" 2>&1 &
MARQEL_PID=$!
wait_for 10 "the strip window exists" window_exists Form1
sleep 0.3
kill -s HUP "$MARQEL_PID"
sleep 1
kill -0 "$MARQEL_PID" 2>/dev/null || fail "SIGHUP ended a program started with nohup"
touch_left_edge 300
kill -s TERM "$MARQEL_PID"
expect_exit_status 0
echo "PASS"
