#!/usr/bin/env bash
# The X11 program through XWayland (as on a compositor without layer-shell): a touch of the left
# edge over no X window at all reveals the strip at the edge through its edge sensor window, and
# leaving the strip hides it. Then where the program finds its Wayland program, and what it does
# without it.
. "$(dirname "$0")/lib.sh"
command -v Xwayland >/dev/null || skip "Xwayland is not installed"
command -v xhost >/dev/null || skip "xhost is not installed"
SWAY_XWAYLAND=enable start_sway

# sway starts XWayland for its own children: one of them tells the display's name.
mkdir -m 777 "$E2E_DIR/exchange"
swaymsg exec "echo \$DISPLAY > $E2E_DIR/exchange/display" >/dev/null
wait_for 5 "sway told its X display" test -s "$E2E_DIR/exchange/display"
export DISPLAY
DISPLAY=$(cat "$E2E_DIR/exchange/display")
[ -n "$DISPLAY" ] || skip_or_fail Xwayland "sway started no XWayland" "$E2E_DIR/sway.log"
if [ "$(id -u)" -eq 0 ]; then
  # The X server is sway's user's; it lets root in when that user says so.
  wait_for 10 "XWayland answers" setpriv --reuid=65534 --regid=65534 --clear-groups xhost +si:localuser:root
fi

move_to 600 600
start_marqel --x11
PX=600 PY=600 RECT_SECONDS=5
until_rect none "at start"

PX=0 PY=300
move_to 0 300
deadline=$(($(date +%s%N) + 5000000000))
while got=$(rect); [ "$got" = none ]; do
  [ "$(date +%s%N)" -lt "$deadline" ] || fail "the touch of the edge revealed nothing"
  sleep 0.1
done
sleep 0.3
read -r x y w h < <(rect)
echo "strip shown at $x $y, $w x $h"
expect_eq "$x" 0 "the strip's left"
[ "$w" -ge 145 ] || fail "the strip is only $w pixels wide"
[ "$y" -le 300 ] && [ "$((y + h))" -ge 300 ] || fail "the strip ($y..$((y + h))) is not beside the pointer"

PX=$((w + 40)) PY=300
move_to "$PX" "$PY"
until_rect none "once the pointer left the strip"
kill -TERM "$MARQEL_PID"
expect_exit_status 0

# Without its Wayland program beside it or in ../libexec/marqel, the program says so and runs
# through XWayland rather than failing to start; laid out as installed, it finds the program.
mkdir -p "$E2E_DIR/alone" "$E2E_DIR/prefix/bin" "$E2E_DIR/prefix/libexec/marqel"
cp "$MARQEL_BIN" "$E2E_DIR/alone/marqel"
MARQEL_BIN="$E2E_DIR/alone/marqel" start_marqel
grep -q "could not start its Wayland program (marqel-layer-shell is missing); it runs through XWayland" \
  "$E2E_DIR/marqel.log" || fail "no word of the missing Wayland program: $(cat "$E2E_DIR/marqel.log")"
kill -TERM "$MARQEL_PID"
expect_exit_status 0

cp "$MARQEL_BIN" "$E2E_DIR/prefix/bin/marqel"
cp "$(dirname "$MARQEL_BIN")/marqel-layer-shell" "$E2E_DIR/prefix/libexec/marqel/"
MARQEL_BIN="$E2E_DIR/prefix/bin/marqel" start_marqel
case "$(readlink "/proc/$MARQEL_PID/exe")" in
  */libexec/marqel/marqel-layer-shell) ;;
  *) fail "installed, the process runs $(readlink "/proc/$MARQEL_PID/exe"), not libexec/marqel/marqel-layer-shell" ;;
esac
kill -TERM "$MARQEL_PID"
expect_exit_status 0

# The program loads the Wayland client library only to ask for layer-shell: where it cannot be
# loaded (hidden here in a mount namespace of the program's own) the program cannot ask, and it
# runs through XWayland, without a word of its Wayland program, instead of failing to start.
library=$(readlink -f "$(ldconfig -p | awk '$1 == "libwayland-client.so.0" { print $NF; exit }')")
if [ -f "$library" ] && unshare -m --propagation private true 2>/dev/null; then
  printf '#!/bin/sh\nexec unshare -m --propagation private sh -c %s "%s" "%s" "$@"\n' \
    "'mount --bind /dev/null \"\$0\" && exec \"\$@\"'" "$library" "$MARQEL_BIN" >"$E2E_DIR/without-wayland-client"
  chmod +x "$E2E_DIR/without-wayland-client"
  MARQEL_BIN="$E2E_DIR/without-wayland-client" start_marqel
  case "$(readlink "/proc/$MARQEL_PID/exe")" in
    "$(realpath "$MARQEL_BIN")") ;;
    *) fail "without the Wayland client library the process runs $(readlink "/proc/$MARQEL_PID/exe")" ;;
  esac
  grep -q "Wayland program" "$E2E_DIR/marqel.log" &&
    fail "without the Wayland client library the program said: $(cat "$E2E_DIR/marqel.log")"
  kill -TERM "$MARQEL_PID"
  expect_exit_status 0
else
  echo "not tried: the program without the Wayland client library (it needs unshare -m, as root)"
fi
echo "PASS"
