#!/usr/bin/env bash
# The window manager exits while the strip floats, or after it had floated: every later docked
# reveal is sized as the layout says, the size of the first one, never the floating window's.
. "$(dirname "$0")/lib.sh"
MARQEL_E2E_WM=openbox

stop_window_manager() {
  kill "$WM_PID"
  wait "$WM_PID" 2>/dev/null
  WM_PID=""
  sleep 0.5
}

# Docks a floating strip through its check box; it stays hidden until the next reveal.
dock_the_strip() {
  local strip w
  strip=$(visible_window Form1)
  read -r _ _ w _ < <(geometry_of "$strip")
  click_in "$strip" "$((w - 45 + 7))" 8
  wait_for 2 "the docked strip is hidden" window_unmapped Form1
}

expect_docked_reveals() {
  local want=$1 when=$2 reveal size
  for reveal in 1 2 3; do
    xdotool mousemove 500 300
    wait_for 2 "the strip is hidden" window_unmapped Form1
    touch_left_edge 300
    size=$(geometry_of "$(visible_window Form1)" | cut -d' ' -f3,4)
    expect_eq "$size" "$want" "the docked strip's size on reveal $reveal $when"
  done
}

# A new openbox: running once the root names its process.
openbox_running() { xprop -root _OPENBOX_PID 2>/dev/null | grep -q "= $WM_PID\$"; }
start_window_manager() {
  openbox --sm-disable >"$E2E_DIR/wm.log" 2>&1 &
  WM_PID=$!
  wait_for 5 "the window manager running again" openbox_running
}

start_display
for scene in while_floating after_floating; do
  [ -n "$WM_PID" ] || start_window_manager
  start_marqel
  touch_left_edge 300
  docked=$(geometry_of "$(visible_window Form1)" | cut -d' ' -f3,4)
  float_the_strip
  [ "$scene" = after_floating ] && dock_the_strip
  stop_window_manager
  [ "$scene" = while_floating ] && dock_the_strip
  expect_docked_reveals "$docked" "after the window manager exited $scene"
  kill -s TERM "$MARQEL_PID"
  expect_exit_status 0
done
echo "PASS"
