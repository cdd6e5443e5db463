#!/usr/bin/env bash
# The program starts with nothing on screen, and "X" and the termination signals end it with
# status 0 and write nothing.
. "$(dirname "$0")/lib.sh"
start_display

# SIGTERM, SIGHUP and SIGINT: status 0, nothing written.
for signal in TERM HUP INT; do
  start_marqel
  window_mapped Form1 && fail "the zero-height strip is mapped right after start"
  window_mapped Form2 && fail "the preferences window is mapped right after start"
  sleep 1
  kill -s "$signal" "$MARQEL_PID"
  expect_exit_status 0
  [ -e "$(store_file)" ] && fail "SIG$signal wrote $(store_file)"
done

# "X" on a revealed strip.
start_marqel
touch_left_edge 300
strip=$(visible_window Form1)
read -r x y w h < <(geometry_of "$strip")
click_in "$strip" "$((w - 8))" 8
expect_exit_status 0
[ -e "$(store_file)" ] && fail "\"X\" wrote $(store_file)"
echo "PASS"
