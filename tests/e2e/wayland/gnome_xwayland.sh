#!/usr/bin/env bash
# The program on a headless GNOME compositor (mutter, which offers no layer-shell): it keeps to
# the X11 program through XWayland; a touch of the left edge over no X window reveals the strip
# at the edge through its sensor window, and the pointer leaving it for the empty desktop hides
# it again, though XWayland keeps the last place it knew the pointer at. The pointer is moved
# by mutter's remote-desktop interface, in relative steps (it stops at the screen's edges).
[ -n "${MARQEL_IN_DBUS:-}" ] || {
  . "$(dirname "$0")/../../support/shell/skip.sh"
  command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
  exec env MARQEL_IN_DBUS=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v "fd limit" >&2)
}
. "$(dirname "$0")/lib.sh"
for tool in mutter Xwayland xwininfo; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

mutter --headless --virtual-monitor "${SCREEN_W}x${SCREEN_H}" --wayland --wayland-display=marqel-gnome \
  >"$E2E_DIR/mutter.log" 2>&1 &
MUTTER_PID=$!
for _ in $(seq 1 200); do
  grep -q "Using public X11 display" "$E2E_DIR/mutter.log" && break
  kill -0 "$MUTTER_PID" 2>/dev/null || break
  sleep 0.1
done
DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$E2E_DIR/mutter.log")
[ -n "$DISPLAY" ] || skip_or_fail mutter "mutter could not start here" "$E2E_DIR/mutter.log"
XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
export DISPLAY XAUTHORITY WAYLAND_DISPLAY=marqel-gnome XDG_SESSION_TYPE=wayland

mkfifo "$E2E_DIR/pointer.in"
"$MARQEL_REMOTE_POINTER" <"$E2E_DIR/pointer.in" >"$E2E_DIR/pointer.out" 2>&1 &
POINTER_PID=$!
exec 7>"$E2E_DIR/pointer.in"
wait_for 10 "the remote pointer is ready" grep -q ready "$E2E_DIR/pointer.out"
by() { pointer by "$1" "$2"; }

# The shown strip: "x y width height" of the viewable window "Marqel" wider than the sensor's
# pixel, or "none".
strip() {
  local id
  for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Marqel": ("marqel".*/\1/p'); do
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
      /Width:/ {w=$2} /Height:/ {h=$2} /Map State: IsViewable/ {v=1}
      END {if (v && w > 1) {print x, y, w, h; found=1}; exit !found}' && return 0
  done
  echo none
}
until_strip() {
  local want=$1 deadline got
  deadline=$(($(date +%s%N) + 5000000000))
  while :; do
    got=$(strip)
    case "$want" in
      shown) [ "$got" != none ] && { echo "$got"; return 0; } ;;
      *) [ "$got" = "$want" ] && return 0 ;;
    esac
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "${2:-the strip}: expected '$want', got '$got'"
    sleep 0.1
  done
}

# To a known place first, the top-left corner (whose pixel does not reveal), then (300, 300).
by -5000 -5000
by 300 300
start_marqel
case "$(readlink "/proc/$MARQEL_PID/exe")" in
  */marqel-layer-shell) fail "the program handed over to marqel-layer-shell on a compositor without layer-shell" ;;
esac
[ -s "$E2E_DIR/marqel.log" ] && fail "the program said: $(cat "$E2E_DIR/marqel.log")"
sleep 0.5
expect_eq "$(strip)" none "the strip at start"

# The touch at (0, 300), over the empty desktop.
by -5000 0
read -r x y w h < <(until_strip shown "the strip after a touch of the edge")
echo "strip shown at $x $y, $w x $h"
expect_eq "$x" 0 "the strip's left"
[ "$w" -ge 145 ] || fail "the strip is only $w pixels wide"
[ "$y" -le 300 ] && [ "$((y + h))" -ge 300 ] || fail "the strip ($y..$((y + h))) is not beside the pointer"

# Out in steps of 10 pixels: XWayland's last sight of the pointer is inside the strip.
for _ in $(seq 1 $(((w + 40) / 10))); do by 10 0; done
until_strip none "once the pointer left the strip"

# It comes back at the next touch, and SIGTERM ends the program with status 0.
by -5000 0
until_strip shown "the strip at the next touch" >/dev/null
kill -TERM "$MARQEL_PID"
expect_exit_status 0
echo "PASS"
