#!/usr/bin/env bash
# Without an X11 display (none set, one nobody runs, a Wayland session without XWayland) the
# program says so in one line on standard error and exits with status 1: no abort, no core.
. "$(dirname "$0")/lib.sh"
MARQEL_BIN=$(realpath "$MARQEL_BIN")
ulimit -c unlimited
cd "$E2E_DIR"

expect_refusal() {
  local want=$1 status
  shift
  env "$@" "$MARQEL_BIN" >"$E2E_DIR/out.log" 2>"$E2E_DIR/err.log"
  status=$?
  expect_eq "$status" 1 "the exit status with $*"
  expect_eq "$(cat "$E2E_DIR/err.log")" "Marqel needs an X11 display: $want" "standard error with $*"
  [ -s "$E2E_DIR/out.log" ] && fail "standard output with $*: $(cat "$E2E_DIR/out.log")"
  ls "$E2E_DIR" | grep -q '^core' && fail "a core file with $*"
  return 0
}

expect_refusal "DISPLAY is not set" -u DISPLAY -u WAYLAND_DISPLAY
expect_refusal "DISPLAY is not set" -u WAYLAND_DISPLAY DISPLAY=
expect_refusal "cannot open display \":4095\"" DISPLAY=:4095
expect_refusal "DISPLAY is not set (this Wayland session runs no XWayland)" -u DISPLAY WAYLAND_DISPLAY=wayland-0
[ -e "$XDG_CONFIG_HOME/marqel" ] && fail "a start without a display created $XDG_CONFIG_HOME/marqel"
echo "PASS"
