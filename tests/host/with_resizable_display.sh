#!/usr/bin/env bash
# Runs a test program on an X server whose screen can change its size as a monitor plugged in
# does: Xephyr (1024x768, resizable through RandR) inside a private Xvfb.
#   tests/host/with_resizable_display.sh <program> [arguments...]
. "$(dirname "$0")/../e2e/lib.sh"
command -v Xephyr >/dev/null || skip "Xephyr is not installed"
SCREEN_W=1600 SCREEN_H=1200 start_display
EPHYR_PID=""
trap '[ -n "$EPHYR_PID" ] && kill "$EPHYR_PID" 2>/dev/null; cleanup' EXIT
rm -f "$E2E_DIR/ephyr-display"
Xephyr -displayfd 3 -screen 1024x768 -resizeable -nolisten tcp -noreset 3>"$E2E_DIR/ephyr-display" \
  >"$E2E_DIR/ephyr.log" 2>&1 &
EPHYR_PID=$!
for i in $(seq 1 200); do
  [ -s "$E2E_DIR/ephyr-display" ] && break
  kill -0 "$EPHYR_PID" 2>/dev/null || break
  sleep 0.05
done
[ -s "$E2E_DIR/ephyr-display" ] || skip_or_fail Xephyr "Xephyr could not be started" "$E2E_DIR/ephyr.log"
export DISPLAY=":$(head -n 1 "$E2E_DIR/ephyr-display")"
wait_for 5 "Xephyr answers" xdpyinfo
MARQEL_RESIZABLE_SCREEN=1 "$@"
