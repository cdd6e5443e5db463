#!/usr/bin/env bash
# The strip shown without the pointer on a headless sway: `marqel --show` from another shell
# shows it at the left edge beside the pointer's height with the keyboard in it, over an
# ordinary window that had the keyboard; Escape hides it; `marqel --toggle` twice shows and
# hides it; SIGUSR1 shows it; Tab, Tab and Space press "X".
. "$(dirname "$0")/lib.sh"
start_sway
start_plain_window
start_keyboard
move_to 600 400
start_marqel
PX=600 PY=400
# Asked only once the Wayland program runs and holds its lock; a loaded machine takes its time.
wayland_program_locked() {
  case "$(readlink "/proc/$MARQEL_PID/exe")" in */marqel-layer-shell) ;; *) return 1 ;; esac
  grep -qx "$MARQEL_PID" "$XDG_RUNTIME_DIR"/marqel-wayland-*.lock 2>/dev/null
}
wait_for 10 "the Wayland program holds its lock" wayland_program_locked
export RECT_SECONDS=10

request() {
  "$MARQEL_BIN" "$1" >"$E2E_DIR/out" 2>"$E2E_DIR/err" || fail "marqel $1 ended with $?: $(cat "$E2E_DIR/err")"
}

request --show
read -r x y w h < <(until_shown "the strip shown by --show")
expect_eq "$x" 0 "the strip's left"
# The pointer is over the other window, where Wayland does not tell it: the middle of the edge.
echo "strip shown at $x $y, $w x $h"
[ "$y" -gt 100 ] || fail "the strip stands at the top ($y), not at the middle of the edge"
sleep 0.5
[ "$(rect)" != none ] || fail "the strip went before the pointer came into it"
keyboard key Escape
until_rect none "the strip hidden by Escape"

request --toggle
until_shown "the strip shown by --toggle" >/dev/null
request --toggle
until_rect none "the strip hidden by the second --toggle"

kill -s USR1 "$MARQEL_PID"
until_shown "the strip shown by SIGUSR1" >/dev/null
sleep 0.3
keyboard key Tab
keyboard key Tab
keyboard key space
expect_exit_status 0
echo "PASS"
