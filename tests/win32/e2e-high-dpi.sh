#!/usr/bin/env bash
# The Windows program under Wine at the screen's scale, with no window manager:
#   e2e-high-dpi.sh MARQEL_EXE WINE_PREFIX
# The prefix's LogPixels (HKEY_CURRENT_USER\Control Panel\Desktop, which Wine takes as the
# system's DPI) is 96 for a first run, then 192 on a 2048 x 1536 screen: a touch at device
# (0, 600), logical (0, 300), shows the strip at twice its 96-DPI bounds, the pointer one device
# pixel past its right edge hides it, and the preferences window lies at logical (231, 147),
# twice its size; Tivrel works in logical pixels (a jump of 80 device pixels is 40 logical ones,
# carried on by 20 + 2 logical, 44 device pixels). LogPixels is taken out again at the end, for the other tests of the prefix.
set -u
here=$(dirname "$0")
. "$here/wine-lib.sh"
exe=$1
prefix=$2
. "$here/wine-e2e-lib.sh"

wine_environment "$prefix"
wine_prefix_ready "$prefix" || fail "the Wine prefix could not be made"

set_log_pixels() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 || return 1
  wineserver -w
}
restore_prefix() {
  stop_program
  wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1
  wine_set_driver null
  stop_display
}
start_display
trap restore_prefix EXIT
wine_set_driver x11 || fail "the X11 driver could not be chosen"
wine reg delete 'HKCU\Software\Marqel' /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Marqel' /v checkbox4 /d 0 /f >/dev/null 2>&1  # no Tivrel: the pointer is the test's

# Starts the program at a DPI on a fresh screen of the given size.
start_at_dpi() {
  local dpi=$1 size=$2 pointer_x=${3:-500} pointer_y=${4:-400}
  stop_program
  wineserver -k 2>/dev/null
  wineserver -w
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
  rm -f "$E2E_DIR/display"
  SCREEN_SIZE=$size start_display
  set_log_pixels "$dpi" || fail "LogPixels $dpi could not be set"
  xdotool mousemove "$pointer_x" "$pointer_y"
  wine "$exe" >"$E2E_DIR/marqel.log" 2>&1 &
  MARQEL_PID=$!
}

strip_hidden() { [ -z "$(visible_strip)" ]; }

start_at_dpi 96 1024x768
wait_for 30 "the strip shown at 96 DPI" strip_shown_after_touch 300
read -r x96 y96 w96 h96 < <(geometry_of "$(visible_strip)")
echo "96 DPI: the strip at $x96 $y96, $w96 x $h96"

start_at_dpi 192 2048x1536
wait_for 30 "the strip shown at 192 DPI" strip_shown_after_touch 600
strip=$(visible_strip)
read -r x y w h < <(geometry_of "$strip")
echo "192 DPI: the strip at $x $y, $w x $h"
expect_eq "$x $y $w $h" "0 $((2 * y96)) $((2 * w96)) $((2 * h96))" "the strip at 192 DPI (at 96 DPI: $x96 $y96 $w96 x $h96)"
[ -n "${MARQEL_SHOTS:-}" ] && import -window "$strip" "$MARQEL_SHOTS/windows-strip-192dpi.png"

# Logical x W is the strip's last column, W + 1 the first outside: device 2W + 1 reads as W + 1
# (W + 0.5 rounded up).
xdotool mousemove $((2 * w96)) $((y + h / 2))
sleep 0.5
[ -n "$(visible_strip)" ] || fail "the strip hid with the pointer at device x $((2 * w96))"
xdotool mousemove $((2 * w96 + 1)) $((y + h / 2))
wait_for 2 "the strip hidden with the pointer at device x $((2 * w96 + 1))" strip_hidden

wait_for 10 "the strip shown again" strip_shown_after_touch 600
read -r x y w h < <(geometry_of "$(visible_strip)")
click_at $((x + w - 2 * 30 + 14)) $((y + 16))  # "?", second from the right in the heading row
wait_for 10 "the preferences window" preferences_shown
read -r px py pw ph < <(geometry_of "$(visible_preferences)")
echo "192 DPI: the preferences window at $px $py, $pw x $ph"
expect_eq "$px $py $pw $ph" "462 294 452 564" "the preferences window's bounds"
[ -n "${MARQEL_SHOTS:-}" ] && import -window "$(visible_preferences)" "$MARQEL_SHOTS/windows-preferences-192dpi.png"

# Tivrel at 192 DPI: thresholds and pushes in logical pixels.
wine reg add 'HKCU\Software\Marqel' /v checkbox4 /d 1 /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Marqel' /v sensitivity /d 27 /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Marqel' /v shift /d 2 /f >/dev/null 2>&1
start_at_dpi 192 2048x1536 1000 800
pointer_at() { xdotool getmouselocation | awk '{ sub("x:", "", $1); sub("y:", "", $2); print $1, $2 }'; }
program_started() { xdotool search --class "$(basename "$exe")" >/dev/null 2>&1; }
wait_for 30 "the program's windows" program_started
sleep 0.5  # a first sample of the pointer where it rests
xdotool mousemove 1080 800
pushed() { [ "$(pointer_at)" = "1124 800" ]; }
wait_for 2 "the pointer carried on to 1124, 800 (it is at $(pointer_at))" pushed
sleep 0.3
# 50 device pixels are 25 logical ones, under the threshold of 27: left alone.
xdotool mousemove 1174 800
sleep 0.5
expect_eq "$(pointer_at)" "1174 800" "the pointer after a 25-logical-pixel step"
echo PASS
