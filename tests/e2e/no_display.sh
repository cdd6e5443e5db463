#!/usr/bin/env bash
# Without an X11 display (none set, one nobody runs, a Wayland session whose display cannot be
# opened) the program says so in one line on standard error and exits with status 1: no abort,
# no core. A Wayland display that cannot be opened is named.
. "$(dirname "$0")/lib.sh"
MARQEL_BIN=$(realpath "$MARQEL_BIN")
ulimit -c unlimited
cd "$E2E_DIR"
# A session is Wayland only where a case says so.
unset XDG_SESSION_TYPE

expect_refusal() {
  local want=$1 status
  shift
  env "$@" "$MARQEL_BIN" >"$E2E_DIR/out.log" 2>"$E2E_DIR/err.log"
  status=$?
  expect_eq "$status" 1 "the exit status with $*"
  expect_eq "$(cat "$E2E_DIR/err.log")" "$want" "standard error with $*"
  [ -s "$E2E_DIR/out.log" ] && fail "standard output with $*: $(cat "$E2E_DIR/out.log")"
  ls "$E2E_DIR" | grep -q '^core' && fail "a core file with $*"
  return 0
}

x11="Marqel needs an X11 display:"
expect_refusal "$x11 DISPLAY is not set" -u DISPLAY -u WAYLAND_DISPLAY
expect_refusal "$x11 DISPLAY is not set" -u WAYLAND_DISPLAY DISPLAY=
expect_refusal "$x11 cannot open display \":4095\"" DISPLAY=:4095
# No compositor listens at these sockets.
wayland="Marqel could not open the Wayland display"
expect_refusal "$wayland \"wayland-9\" (No such file or directory), nor an X11 display (DISPLAY is not set)" \
  -u DISPLAY WAYLAND_DISPLAY=wayland-9
expect_refusal "$wayland \"$E2E_DIR/none\" (No such file or directory), nor an X11 display (cannot open display \":4095\")" \
  DISPLAY=:4095 WAYLAND_DISPLAY="$E2E_DIR/none"
expect_refusal "$wayland \"wayland-0\" (No such file or directory), nor an X11 display (DISPLAY is not set)" \
  -u DISPLAY -u WAYLAND_DISPLAY XDG_SESSION_TYPE=wayland
# The Wayland program, handed a display that went away after the choice, names it too (where the
# build has it: MARQEL_GTK).
if [ -n "${MARQEL_LAYER_SHELL_BIN:-}" ]; then
  MARQEL_BIN=$(realpath "$MARQEL_LAYER_SHELL_BIN")
  expect_refusal "$wayland \"wayland-9\"." -u DISPLAY WAYLAND_DISPLAY=wayland-9
else
  echo "This build has no marqel-layer-shell (MARQEL_GTK is off): its case is left out."
fi
[ -e "$XDG_CONFIG_HOME/marqel" ] && fail "a start without a display created $XDG_CONFIG_HOME/marqel"
echo "PASS"
