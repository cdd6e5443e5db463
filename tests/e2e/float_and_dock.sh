#!/usr/bin/env bash
# The check box turns the revealed strip into a floating window kept above other windows, 4
# pixels wider and 16 higher in outer size; unchecking docks it hidden.
. "$(dirname "$0")/lib.sh"
start_display
start_marqel

# Without a window manager nothing restacks windows but their own programs: there, the other
# window is open before the strip floats; under a window manager it opens afterwards and is
# activated, and the window manager must keep the floating strip above it.
other=""
open_other_window() {
  xmessage -geometry 600x500+0+0 "a window of another program" &
  other=$!
  wait_for 3 "the other window" sh -c 'xdotool search --onlyvisible --class xmessage >/dev/null'
}
[ "${MARQEL_E2E_WM:-none}" = none ] && open_other_window

touch_left_edge 300
strip=$(visible_window Form1)
read -r x0 y0 w0 h0 < <(geometry_of "$strip")
click_in "$strip" "$((w0 - 45 + 7))" 8   # the check box
wait_for 2 "the floating strip is shown" window_mapped Form1

# It stays when the pointer leaves it.
xdotool mousemove 700 700
sleep 0.5
window_mapped Form1 || fail "the floating strip hid when the pointer left it"
floating=$(visible_window Form1)

# Outer size: the client area plus the frame the window manager drew, if any.
read -r fx fy fw fh < <(geometry_of "$floating")
read -r left right top bottom < <(xprop -id "$floating" _NET_FRAME_EXTENTS 2>/dev/null |
  sed -n 's/.*= //p' | tr -d , | grep . || echo 0 0 0 0)
expect_eq "$((fw + left + right)) $((fh + top + bottom))" "$((w0 + 4)) $((h0 + 16))" \
  "the floating strip's outer size (frame $left $right $top $bottom)"
expect_eq "$((fx - left)) $((fy - top))" "$x0 $y0" "the floating strip's outer position" 

if [ "${MARQEL_E2E_WM:-none}" = openbox ]; then
  open_other_window
  # --sync waits for the activation for ever; a loaded machine may be slow to give it.
  timeout 10 xdotool windowactivate --sync "$(xdotool search --onlyvisible --class xmessage | head -n 1)" ||
    echo "the other window was not activated within 10 s" >&2
  sleep 0.5
fi
top_id=$(printf '%d' "$floating")
if [ "${MARQEL_E2E_WM:-none}" = openbox ]; then
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  last=$(echo "$stacking" | awk '{print $NF}')
  [ "$(printf '%d' "$last")" = "$top_id" ] || fail "the floating strip is not on top: $stacking"
else
  # Without a window manager xwininfo lists the root's children top first.
  topmost_mapped=$(xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r id; do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && echo "$id"; done | head -n 1)
  [ "$(printf '%d' "$topmost_mapped")" = "$top_id" ] || fail "the floating strip is not on top"
fi
kill "$other"

# Uncheck: it docks and stays hidden.
floating=$(visible_window Form1)
read -r _ _ fw _ < <(geometry_of "$floating")
click_in "$floating" "$((fw - 4 - 45 + 7))" 8
wait_for 2 "the docked strip is hidden" window_unmapped Form1
xdotool mousemove 400 400
touch_left_edge 300
echo "PASS"
