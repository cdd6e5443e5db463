#!/usr/bin/env bash
# Runs the Windows program under Wine on a private X server and saves pictures of its docked
# strip, its floating strip and its preferences window, then the strip and the preferences
# window at 192 DPI (by the Wine test of the screen's scale):
#   scripts/screenshots-windows.sh <marqel.exe> <wine prefix> <folder>
# The prefix is the one the Wine tests use (made on first use, with Debian's fonts-wine in it);
# on the desk of scripts/desk.sh, a prefix of its own beside it (<prefix>-desk).
set -u
. "$(dirname "$0")/desk.sh"
desk_enter "$0" "$@"
exe=$(realpath "$1") prefix=$(realpath -m "$2") OUT=$(realpath -m "$3")
here=$(dirname "$0")/../tests/win32
. "$here/wine-lib.sh"
. "$here/wine-e2e-lib.sh"
mkdir -p "$OUT"

tests_prefix=$prefix
if desk_in_namespace; then
  prefix=$prefix-desk
  DESK=$(mktemp -d "${TMPDIR:-/tmp}/marqel-desk.XXXXXX")
  desk_up "$DESK" || fail "the desk could not be made"
fi
wine_environment "$prefix"
wine_prefix_ready "$prefix" || fail "the Wine prefix could not be made"
if desk_in_namespace; then
  desk_wine_drives "$DESK" "$prefix" || fail "the desk's drives could not be given to Wine"
fi
start_display
trap 'stop_program; desk_down; wine_set_driver null; stop_display' EXIT
wine_set_driver x11 || fail "the X11 driver could not be chosen"
wine reg delete 'HKCU\Software\Marqel' /f >/dev/null 2>&1  # the designed settings: no Tivrel
wineserver -w

xdotool mousemove 500 400
wine "$exe" >"$E2E_DIR/marqel.log" 2>&1 &
MARQEL_PID=$!

crop() {  # crop <file> <window id>
  local x y w h
  read -r x y w h < <(geometry_of "$2")
  import -display "$DISPLAY" -window root -crop "${w}x${h}+${x}+${y}" "$1"
}

wait_for 30 "the strip shown at the left edge" strip_shown_after_touch 300
read -r x y w h < <(geometry_of "$(visible_strip)")
xdotool mousemove 1 $((y + h / 2))
sleep 1
crop "$OUT/windows-strip-docked.png" "$(visible_strip)"

click_at $((x + w - 30 + 7)) $((y + 8))   # "?"
wait_for 10 "the preferences window" preferences_shown
xdotool mousemove 700 600
sleep 1
crop "$OUT/windows-preferences.png" "$(visible_preferences)"
click_at $((231 + 147 + 31)) $((147 + 152 + 24))  # OK
wait_for 10 "the preferences window to close" preferences_hidden

wait_for 10 "the strip shown again" strip_shown_after_touch 300
read -r x y w h < <(geometry_of "$(visible_strip)")
click_at $((x + w - 45 + 7)) $((y + 8))   # the check box: the strip floats
floating_strip() { xdotool search --onlyvisible --name '^ $' 2>/dev/null | head -n 1; }
wait_for 10 "the floating strip" sh -c "[ -n \"\$(xdotool search --onlyvisible --name '^ \$' 2>/dev/null)\" ]"
xdotool mousemove 700 600
sleep 1
crop "$OUT/windows-strip-floating.png" "$(floating_strip)"
stop_program
wineserver -w
# The pictures at 192 DPI come from the Wine test of the scale, in the tests' own prefix.
MARQEL_SHOTS=$OUT bash "$here/e2e-high-dpi.sh" "$exe" "$tests_prefix" >/dev/null || fail "the pictures at 192 DPI were not made"
echo "saved: $(ls "$OUT" | grep '^windows-')"
