#!/usr/bin/env bash
# Runs the real program on a headless sway (layer-shell, the GTK peers) and saves pictures of the
# docked strip, the floating strip above an ordinary window and the preferences window:
# scripts/screenshots-wayland.sh <build folder> <folder>
# The strip shows the desk of scripts/desk.sh: several drives, a network share and "(no disk)".
set -u
. "$(dirname "$0")/desk.sh"
desk_enter "$0" "$@"
BUILD=$(realpath "$1") OUT=$(realpath -m "$2")
mkdir -p "$OUT"
if desk_in_namespace; then
  DESK=$(mktemp -d "${TMPDIR:-/tmp}/marqel-desk.XXXXXX")
  desk_up "$DESK" || { echo "the desk could not be made" >&2; exit 1; }
fi
export MARQEL_BIN="$BUILD/marqel" MARQEL_VIRTUAL_POINTER="$BUILD/tests/e2e/wayland/virtual_pointer"
export MARQEL_PLAIN_WINDOW="$BUILD/tests/e2e/wayland/plain_window"
. "$(dirname "$0")/../tests/e2e/wayland/lib.sh"
desk_in_namespace && trap 'desk_down; cleanup' EXIT
start_sway
move_to 600 600
start_marqel

shot() {  # shot <file> <x y width height>: that part of the screen
  grim -g "$2,$3 ${4}x$5" "$1" || fail "grim took no screenshot"
  echo "saved $1 ($4 x $5 at $2, $3)"
}

# The docked strip, with the pointer on its last pixel so that little of it shows.
move_to 0 300
sleep 0.6
read -r x y w h < <(shown_rect --ignore 0 300)
move_to "$((w - 1))" "$((y + h - 1))"
sleep 0.4
shot "$OUT/wayland-strip-docked.png" "$x" "$y" "$w" "$h"

# Floating above an ordinary window.
start_plain_window
move_to 0 300
sleep 0.4
click_at "$((w - 45 + 7))" "$((y + 8))"
move_to 700 600
sleep 0.6
shot "$OUT/wayland-strip-floating.png" 0 "$((y - 10))" "$((w + 4 + 20))" "$((h + 16 + 20))"
click_at "$((2 + w - 45 + 7))" "$((y + 14 + 8))"
kill "$PLAIN_PID" 2>/dev/null
PLAIN_PID=""
sleep 0.4

# The preferences window.
move_to 0 300
sleep 0.6
click_at "$((w - 23))" "$((y + 8))"
move_to 700 600
sleep 0.6
shot "$OUT/wayland-preferences.png" 231 147 226 282
