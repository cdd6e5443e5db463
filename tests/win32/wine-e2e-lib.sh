# Shared steps of the end-to-end tests under Wine: a private X server, the program's windows,
# the registry Wine stored. Sourced by a test once it has set `exe` (the program) and `prefix`
# (the Wine prefix); it brings wine-lib.sh's steps with it.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/wine-lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../support/shell/skip.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../support/shell/exit_status.sh"

E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/marqel-wine-e2e.XXXXXX")
XVFB_PID="" MARQEL_PID=""

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
    import -display "$DISPLAY" -window root "$E2E_DIR/failure.png" 2>/dev/null && echo "screenshot: $E2E_DIR/failure.png" >&2
  fi
  [ -f "$E2E_DIR/marqel.log" ] && sed 's/^/marqel: /' "$E2E_DIR/marqel.log" >&2
  exit 1
}

# The server picks a free display itself, so tests run side by side; SCREEN_SIZE is its size.
start_display() {
  Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-1024x768}x24" -nolisten tcp -noreset 3>"$E2E_DIR/display" >"$E2E_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local i
  for i in $(seq 1 200); do
    [ -s "$E2E_DIR/display" ] && break
    sleep 0.05
  done
  [ -s "$E2E_DIR/display" ] || skip_or_fail Xvfb "no X server could be started" "$E2E_DIR/xvfb.log"
  export DISPLAY=":$(head -n 1 "$E2E_DIR/display")"
}

# The start of most tests: the prefix ready, a private X server and Wine's X11 driver on it; at
# the end the program stopped, the null driver back for the other tests, the server gone.
start_wine_session() {
  wine_environment "$1"
  wine_prefix_ready "$1" || fail "the Wine prefix could not be made"
  start_display
  trap 'stop_program; wine_set_driver null; stop_display' EXIT
  wine_set_driver x11 || fail "the X11 driver could not be chosen"
}

# start_program [EXE]: the program (`exe` unless named) started with the pointer away from the
# left edge, its output in marqel.log; MARQEL_PID is its process.
start_program() {
  xdotool mousemove 500 400
  wine "${1:-$exe}" >"$E2E_DIR/marqel.log" 2>&1 &
  MARQEL_PID=$!
}

# A program left running by a failed test is stopped first, so that Wine can wind down.
stop_program() {
  [ -n "$MARQEL_PID" ] || return 0
  kill "$MARQEL_PID" 2>/dev/null
  wineserver -k 2>/dev/null
  MARQEL_PID=""
}

stop_display() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  [ "${E2E_KEEP:-0}" = 1 ] || rm -rf "$E2E_DIR"
}

# wait_for SECONDS DESCRIPTION COMMAND...: polls COMMAND every 100 ms.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$(($(date +%s) + seconds))
  while [ "$(date +%s)" -le "$deadline" ]; do
    "$@" && return 0
    sleep 0.1
  done
  fail "timed out after ${seconds}s waiting for: $what"
}

# Wine names the X windows of a program by its file name; the strip has no title, the
# preferences window has its caption.
program_windows() { xdotool search --onlyvisible --class "$(basename "$exe")" 2>/dev/null; }
visible_strip() {
  local id
  for id in $(program_windows); do
    [ -z "$(xdotool getwindowname "$id" 2>/dev/null)" ] && { echo "$id"; return 0; }
  done
  return 1
}
visible_preferences() { xdotool search --onlyvisible --name '^Marqel Preferences$' 2>/dev/null | head -n 1; }
window_shown() { [ -n "$1" ]; }
preferences_shown() { [ -n "$(visible_preferences)" ]; }
preferences_hidden() { [ -z "$(visible_preferences)" ]; }
strip_shown_after_touch() {
  xdotool mousemove 0 "$1"
  sleep 0.2
  [ -n "$(visible_strip)" ]
}

# Prints "x y width height" of a window on the screen.
geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

click_at() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; }

# The value lines of one key in a registry file that Wine wrote (user.reg).
registry_section() {
  awk -v key="[$2]" 'index($0, key) == 1 {inside = 1; next} /^\[/ {inside = 0} inside && /^"/' "$1"
}
