# Shared steps of the end-to-end tests: a private X server (and, when asked, a window manager),
# a fresh HOME and XDG_CONFIG_HOME, the real program, and ways to find and measure its windows.
#
# Environment: MARQEL_BIN (the program), MARQEL_E2E_WM ("none" or "openbox").
# Windows are looked up afresh every time, since Qt makes a new native window when a style
# changes: Form2 is the window titled "Marqel Preferences", ErrorBox the dialog window (the error
# box, named "Marqel" as the docked strip is), Form1 (the strip) the program's other top-level
# window.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../support/shell/skip.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../support/shell/exit_status.sh"

E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/marqel-e2e.XXXXXX")
export HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config" XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
XVFB_PID="" WM_PID="" MARQEL_PID=""
SCREEN_W=1024 SCREEN_H=768

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
    import -display "$DISPLAY" -window root "$E2E_DIR/failure.png" 2>/dev/null && echo "screenshot: $E2E_DIR/failure.png" >&2
  fi
  [ -f "$E2E_DIR/marqel.log" ] && sed 's/^/marqel: /' "$E2E_DIR/marqel.log" >&2
  exit 1
}

cleanup() {
  [ -n "$MARQEL_PID" ] && kill "$MARQEL_PID" 2>/dev/null
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  [ "${E2E_KEEP:-0}" = 1 ] || rm -rf "$E2E_DIR"
}
trap cleanup EXIT

start_display() {
  # The server picks a free display itself and writes its number, so tests run side by side.
  local number_file="$E2E_DIR/display"
  # A script that starts a server again must not read the last one's number: the file is
  # emptied by the background job, which may run after the first look below.
  rm -f "$number_file"
  Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp -noreset \
    3>"$number_file" >"$E2E_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local i
  for i in $(seq 1 200); do
    [ -s "$number_file" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$number_file" ] || XVFB_PID=""
  export DISPLAY=":$(head -n 1 "$number_file" 2>/dev/null)"
  [ -n "$XVFB_PID" ] || skip_or_fail Xvfb "no X server could be started" "$E2E_DIR/xvfb.log"
  if [ "${MARQEL_E2E_WM:-none}" = openbox ]; then
    openbox --sm-disable >"$E2E_DIR/wm.log" 2>&1 &
    WM_PID=$!
    wait_for 5 "window manager running" wm_running
  fi
  xdotool mousemove 500 400
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# As a terminal or a desktop launcher starts it. A script's background job would start with
# SIGINT ignored, and the program keeps a signal its parent ignores.
start_marqel() {
  env --default-signal=INT "$MARQEL_BIN" >"$E2E_DIR/marqel.log" 2>&1 &
  MARQEL_PID=$!
  # The program is up once the strip window exists (mapped or not).
  wait_for 10 "the strip window exists" window_exists Form1
  sleep 0.3
}

# wait_for SECONDS DESCRIPTION COMMAND...: polls COMMAND every 50 ms.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline
  deadline=$(($(date +%s%N) + seconds * 1000000000))
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    "$@" && return 0
    sleep 0.05
  done
  "$@" && return 0
  fail "timed out after ${seconds}s waiting for: $what"
}

# The program's top-level windows that are the given form; mapped ones only with --visible.
windows_with_role() {
  local form=$1 visible=${2:-}
  local id name
  for id in $(xdotool search ${visible:+--onlyvisible} --class marqel 2>/dev/null); do
    # The task bar entry's window is none of the forms.
    xprop -id "$id" WM_WINDOW_ROLE 2>/dev/null | grep -q marqel-taskbar-entry && continue
    name=$(xdotool getwindowname "$id" 2>/dev/null)
    if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
      [ "$form" = ErrorBox ] && echo "$id"
      continue
    fi
    case "$form" in
      Form2) [ "$name" = "Marqel Preferences" ] && echo "$id" ;;
      Form1) [ "$name" != "Marqel Preferences" ] && echo "$id" ;;
    esac
  done
}

window_exists() { [ -n "$(windows_with_role "$1")" ]; }
window_mapped() { [ -n "$(windows_with_role "$1" --visible)" ]; }
window_unmapped() { ! window_mapped "$1"; }
visible_window() { windows_with_role "$1" --visible | head -n 1; }

# Prints "x y width height" of a window's client area on the screen.
geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

pointer_at() { xdotool getmouselocation --shell | awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x, y}'; }

# Clicks at a point given relative to a window's client area.
click_in() {
  local id=$1 dx=$2 dy=$3
  read -r x y _ _ < <(geometry_of "$id")
  xdotool mousemove "$((x + dx))" "$((y + dy))" click 1
}

touch_left_edge() {
  xdotool mousemove 0 "${1:-300}"
  wait_for 3 "the strip is shown" window_mapped Form1
}

# The strip revealed at the edge, then "?": the preferences window is shown.
open_preferences() {
  touch_left_edge 300
  local strip w
  strip=$(visible_window Form1)
  read -r _ _ w _ < <(geometry_of "$strip")
  click_in "$strip" "$((w - 23))" 8   # "?"
  wait_for 2 "the preferences window is shown" window_mapped Form2
}

# The strip revealed at the edge, then its check box: the strip floats.
float_the_strip() {
  touch_left_edge 300
  local strip w
  strip=$(visible_window Form1)
  read -r _ _ w _ < <(geometry_of "$strip")
  click_in "$strip" "$((w - 45 + 7))" 8
  wait_for 2 "the floating strip is shown" window_mapped Form1
}

# The floating strip's check box (its client area is 4 pixels wider than the docked strip's):
# the strip docks, hidden until the next reveal; the pointer is left away from the edge.
dock_the_strip() {
  local floating w
  floating=$(visible_window Form1)
  read -r _ _ w _ < <(geometry_of "$floating")
  click_in "$floating" "$((w - 4 - 45 + 7))" 8
  wait_for 2 "the docked strip is hidden" window_unmapped Form1
  xdotool mousemove 500 300
}

store_file() { echo "$XDG_CONFIG_HOME/marqel/user.reg"; }
