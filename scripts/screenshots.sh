#!/usr/bin/env bash
# Runs the real program under Xvfb and saves pictures of the docked strip, the floating strip and
# the preferences window: scripts/screenshots.sh <marqel> <folder>
# The strip shows the desk of scripts/desk.sh: several drives, a network share and "(no disk)".
set -u
. "$(dirname "$0")/desk.sh"
desk_enter "$0" "$@"
MARQEL_BIN=$(realpath "$1") OUT=$(realpath -m "$2")
mkdir -p "$OUT"
. "$(dirname "$0")/../tests/e2e/lib.sh"
if desk_in_namespace; then
  DESK=$(mktemp -d "${TMPDIR:-/tmp}/marqel-desk.XXXXXX")
  desk_up "$DESK" || fail "the desk could not be made"
  trap 'desk_down; cleanup' EXIT
fi
SCREEN_W=800 SCREEN_H=600
# Under a window manager, so that the floating strip has the title bar a user sees.
command -v openbox >/dev/null && export MARQEL_E2E_WM=openbox
start_display
start_marqel

crop() {  # crop <file> <window id> <margin>: the window with its frame
  local x y w h m=$3 left right top bottom
  read -r x y w h < <(geometry_of "$2")
  read -r left right top bottom < <(xprop -id "$2" _NET_FRAME_EXTENTS 2>/dev/null |
    sed -n 's/.*= //p' | tr -d , | grep . || echo 0 0 0 0)
  x=$((x - left)) y=$((y - top)) w=$((w + left + right)) h=$((h + top + bottom))
  import -display "$DISPLAY" -window root -crop "$((w + 2 * m))x$((h + 2 * m))+$((x > m ? x - m : 0))+$((y > m ? y - m : 0))" "$1"
}

touch_left_edge 300
strip=$(visible_window Form1)
xdotool mousemove 1 "$(($(geometry_of "$strip" | awk '{print $2 + $4 / 2}')))"
sleep 0.5
crop "$OUT/strip-docked.png" "$(visible_window Form1)" 0
read -r _ _ w _ < <(geometry_of "$strip")
click_in "$strip" "$((w - 45 + 7))" 8
wait_for 2 "the floating strip" window_mapped Form1
xdotool mousemove 600 500
sleep 0.5
crop "$OUT/strip-floating.png" "$(visible_window Form1)" 0
floating=$(visible_window Form1)
read -r _ _ fw _ < <(geometry_of "$floating")
click_in "$floating" "$((fw - 4 - 45 + 7))" 8
wait_for 2 "docked again" window_unmapped Form1
touch_left_edge 300
strip=$(visible_window Form1)
read -r _ _ w _ < <(geometry_of "$strip")
click_in "$strip" "$((w - 23))" 8
wait_for 2 "the preferences window" window_mapped Form2
xdotool mousemove 700 500
sleep 0.5
crop "$OUT/preferences.png" "$(visible_window Form2)" 0
echo "saved: $(ls "$OUT")"
