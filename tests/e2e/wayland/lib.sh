# Shared steps of the Wayland end-to-end tests: a headless sway of our own (as an ordinary user:
# sway refuses to run as root), a fresh HOME and XDG_CONFIG_HOME, the real program, the virtual
# pointer, and screenshots read back as pixels.
#
# Environment: MARQEL_BIN, MARQEL_VIRTUAL_POINTER, MARQEL_VIRTUAL_KEYBOARD, MARQEL_PLAIN_WINDOW,
# MARQEL_REMOTE_POINTER (the test programs).
# A test that cannot get a compositor is skipped (status 77), or fails in CI (skip_or_fail).
set -u

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/../../support/shell/skip.sh"
. "$HERE/../../support/shell/exit_status.sh"
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/marqel-wl.XXXXXX")
chmod 755 "$E2E_DIR"
export HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config" XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM GDK_BACKEND SWAYSOCK SESSION_MANAGER
SWAY_PID="" MUTTER_PID="" MARQEL_PID="" POINTER_PID="" KEYBOARD_PID="" PLAIN_PID=""
SCREEN_W=1024 SCREEN_H=768

fail() {
  echo "FAIL: $*" >&2
  [ -n "${WAYLAND_DISPLAY:-}" ] && grim "$E2E_DIR/failure.png" 2>/dev/null && echo "screenshot: $E2E_DIR/failure.png" >&2
  [ -f "$E2E_DIR/marqel.log" ] && sed 's/^/marqel: /' "$E2E_DIR/marqel.log" >&2
  E2E_KEEP=1
  exit 1
}

cleanup() {
  exec 7>&- 8>&- 2>/dev/null
  local pid
  for pid in "$MARQEL_PID" "$PLAIN_PID" "$POINTER_PID" "$KEYBOARD_PID" "$SWAY_PID" "$MUTTER_PID"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
  done
  wait 2>/dev/null
  [ "${E2E_KEEP:-0}" = 1 ] || rm -rf "$E2E_DIR"
}
trap cleanup EXIT

# sway with the headless backend, no input devices of its own, software rendering, one output
# (at SWAY_OUTPUT_AT, "0 0" unless told); outputs added later get the same background.
# It has 10 s to open its socket, the time Xvfb has (tests/e2e/lib.sh): a slow start on a busy
# machine is no reason to skip, and in CI a compositor that does not start fails the test.
start_sway() {
  command -v sway >/dev/null || skip "sway is not installed"
  command -v grim >/dev/null || skip "grim is not installed"
  cat >"$E2E_DIR/sway.conf" <<CONF
output * bg #3f3f3f solid_color
output HEADLESS-1 resolution ${SCREEN_W}x${SCREEN_H} position ${SWAY_OUTPUT_AT:-0 0}
default_border none
focus_follows_mouse no
xwayland ${SWAY_XWAYLAND:-disable}
CONF
  chmod 644 "$E2E_DIR/sway.conf"
  local as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    # sway will not run as root: it runs as nobody, in a runtime folder of its own.
    chown 65534:65534 "$XDG_RUNTIME_DIR"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
    "${as_user[@]}" sway -c "$E2E_DIR/sway.conf" >"$E2E_DIR/sway.log" 2>&1 &
  SWAY_PID=$!
  local i socket=""
  for i in $(seq 1 200); do
    socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* 2>/dev/null | grep -v lock | head -n 1)
    [ -n "$socket" ] && break
    kill -0 "$SWAY_PID" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$socket" ] || { SWAY_PID=""; skip_or_fail sway "sway could not start here" "$E2E_DIR/sway.log"; }
  export WAYLAND_DISPLAY="$socket"
  export SWAYSOCK
  SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1)
  wait_for 5 "sway answers" swaymsg -t get_version
  start_pointer
}

# The virtual pointer reads its commands from a pipe (fd 7) and answers each with "ok".
start_pointer() {
  mkfifo "$E2E_DIR/pointer.in"
  "$MARQEL_VIRTUAL_POINTER" "$SCREEN_W" "$SCREEN_H" <"$E2E_DIR/pointer.in" >"$E2E_DIR/pointer.out" 2>&1 &
  POINTER_PID=$!
  exec 7>"$E2E_DIR/pointer.in"
  wait_for 5 "the virtual pointer is ready" grep -q ready "$E2E_DIR/pointer.out"
}

pointer() {
  local before
  before=$(grep -c ok "$E2E_DIR/pointer.out")
  echo "$*" >&7
  wait_for 3 "the pointer did '$*'" pointer_answered "$before"
}
pointer_answered() { [ "$(grep -c ok "$E2E_DIR/pointer.out")" -gt "$1" ]; }

# The virtual keyboard, for a test that types: one keyboard with a "us" keymap, held open from
# here to the end, as a real one would be. It reads its commands from a pipe (fd 8) and answers
# each with "ok".
start_keyboard() {
  mkfifo "$E2E_DIR/keyboard.in"
  "$MARQEL_VIRTUAL_KEYBOARD" <"$E2E_DIR/keyboard.in" >"$E2E_DIR/keyboard.out" 2>&1 &
  KEYBOARD_PID=$!
  exec 8>"$E2E_DIR/keyboard.in"
  wait_for 5 "the virtual keyboard is ready" grep -q ready "$E2E_DIR/keyboard.out"
}

# keyboard key NAME... | keyboard type TEXT: see virtual_keyboard.c.
keyboard() {
  local before
  before=$(grep -c -e ok -e error "$E2E_DIR/keyboard.out")
  echo "$*" >&8
  wait_for 3 "the keyboard did '$*'" keyboard_answered "$before"
  grep error "$E2E_DIR/keyboard.out" && fail "the keyboard could not do '$*'"
  return 0
}
keyboard_answered() { [ "$(grep -c -e ok -e error "$E2E_DIR/keyboard.out")" -gt "$1" ]; }

move_to() { pointer move "$1" "$2"; }
click_at() { pointer move "$1" "$2"; pointer click; }

start_marqel() {
  "$MARQEL_BIN" "$@" >"$E2E_DIR/marqel.log" 2>&1 &
  MARQEL_PID=$!
  sleep 0.8
  kill -0 "$MARQEL_PID" 2>/dev/null || fail "the program ended at start"
}

# start_plain_window [--fullscreen]
start_plain_window() {
  "$MARQEL_PLAIN_WINDOW" "$@" >"$E2E_DIR/plain.log" 2>&1 &
  PLAIN_PID=$!
  wait_for 5 "the plain window is mapped" plain_window_mapped
}
plain_window_mapped() { swaymsg -t get_tree | grep -q '"name": "plain window"'; }
# plain_window_fullscreen_is 1|0: whether sway shows the plain window full screen.
plain_window_fullscreen_is() { [ "$(plain_window_fullscreen)" = "$1" ]; }
plain_window_fullscreen() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
modes = [n.get("fullscreen_mode", 0) for n in walk(json.load(sys.stdin)) if n.get("name") == "plain window"]
print(1 if modes and modes[0] else 0)'
}

# What covers the desktop's background in a fresh screenshot: "x y width height" or "none".
# With SHOT_OUTPUT set, the screenshot is of that output alone, in its own pixels.
shown_rect() {
  grim ${SHOT_OUTPUT:+-o "$SHOT_OUTPUT"} -t ppm "$E2E_DIR/shot.ppm" || fail "grim took no screenshot"
  python3 "$HERE/shown_rect.py" "$E2E_DIR/shot.ppm" "$@"
}
pixel_at() {
  grim ${SHOT_OUTPUT:+-o "$SHOT_OUTPUT"} -t ppm "$E2E_DIR/shot.ppm" || fail "grim took no screenshot"
  python3 "$HERE/shown_rect.py" "$E2E_DIR/shot.ppm" --pixel "$1" "$2"
}
# run_at X Y: "rrggbb first last", the run of the pixel's colour along row Y.
run_at() {
  grim ${SHOT_OUTPUT:+-o "$SHOT_OUTPUT"} -t ppm "$E2E_DIR/shot.ppm" || fail "grim took no screenshot"
  python3 "$HERE/shown_rect.py" "$E2E_DIR/shot.ppm" --run "$1" "$2"
}

# wait_for SECONDS DESCRIPTION COMMAND...: polls COMMAND every 50 ms.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline
  deadline=$(($(date +%s%N) + seconds * 1000000000))
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  "$@" >/dev/null 2>&1 && return 0
  fail "timed out after ${seconds}s waiting for: $what"
}

# What is shown, the pointer's own pixels at PX, PY (where the script last put it) left out.
rect() { shown_rect --ignore "$PX" "$PY"; }

# until_rect WANT [WHAT]: until what is shown is WANT, for RECT_SECONDS (3) at most.
until_rect() {
  local want=$1 deadline got
  deadline=$(($(date +%s%N) + ${RECT_SECONDS:-3} * 1000000000))
  while :; do
    got=$(rect)
    [ "$got" = "$want" ] && return 0
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "${2:-shown}: expected '$want', got '$got'"
    sleep 0.1
  done
}

# until_shown WHAT: until something is shown, for RECT_SECONDS (3) at most; then prints it once
# it has settled.
until_shown() {
  local deadline got
  deadline=$(($(date +%s%N) + ${RECT_SECONDS:-3} * 1000000000))
  while :; do
    got=$(rect)
    [ "$got" != none ] && { sleep 0.2; rect; return 0; }
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "$1: nothing was shown"
    sleep 0.1
  done
}

# Several outputs. on OUTPUT ORIGIN_X: what is shown on OUTPUT, whose left edge is at ORIGIN_X on
# the desktop, read from its own screenshot in its own pixels, the pointer's image (at PX, PY on
# the desktop) left out.
on() { SHOT_OUTPUT=$1 shown_rect --ignore "$((PX - $2))" "$PY"; }
# until_on OUTPUT ORIGIN_X WANT WHAT: until what is shown on OUTPUT is WANT, for 4 s at most.
until_on() {
  local output=$1 origin=$2 want=$3 what=$4 deadline got
  deadline=$(($(date +%s%N) + 4000000000))
  while :; do
    got=$(on "$output" "$origin")
    [ "$got" = "$want" ] && return 0
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "$what on $output: expected '$want', got '$got'"
    sleep 0.1
  done
}
# touch_edge_of OUTPUT ORIGIN_X OTHER OTHER_ORIGIN_X: a touch of OUTPUT's left edge at y 300
# shows the strip at that output's left and nothing on the other output; the strip's top, width
# and height are left in STRIP_TOP, STRIP_W, STRIP_H. Needs go X Y, which moves the pointer.
touch_edge_of() {
  local output=$1 origin=$2 other=$3 other_origin=$4 x
  go "$origin" 300
  read -r x STRIP_TOP STRIP_W STRIP_H < <(until_shown_on "$output" "$origin" "the strip after a touch at ($origin, 300)")
  echo "strip shown on $output at $x $STRIP_TOP, $STRIP_W x $STRIP_H"
  expect_eq "$x" 0 "the strip's left on $output"
  expect_eq "$(on "$other" "$other_origin")" none "$other with the strip shown on $output"
}
# until_shown_on OUTPUT ORIGIN_X WHAT: until something is shown on OUTPUT, for 5 s at most; then
# prints it once it has settled.
until_shown_on() {
  local output=$1 origin=$2 what=$3 deadline got
  deadline=$(($(date +%s%N) + 5000000000))
  while :; do
    got=$(on "$output" "$origin")
    [ "$got" != none ] && { sleep 0.3; on "$output" "$origin"; return 0; }
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "$what: nothing was shown on $output"
    sleep 0.1
  done
}

store_file() { echo "$XDG_CONFIG_HOME/marqel/user.reg"; }
