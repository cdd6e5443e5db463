#!/usr/bin/env bash
# The Windows program under Wine at the screen's scale, with no window manager:
#   e2e-high-dpi.sh MARQEL_EXE WINE_PREFIX
# The prefix's LogPixels (HKEY_CURRENT_USER\Control Panel\Desktop, which Wine takes as the
# system's DPI) is 96 for a first run, then 144 on a 1536 x 1152 screen and 192 on a 2048 x 1536
# one: a touch at logical (0, 300) (device (0, 450) and (0, 600)) shows the strip at 1.5 and 2
# times its 96-DPI bounds, each figure rounded to the nearest device pixel, a half upwards; the
# pointer one device pixel past its right edge hides it; the preferences window lies at logical
# (231, 147), its size scaled the same way. At 192 DPI Tivrel works in logical pixels (a jump of
# 80 device pixels is 40 logical ones, carried on by 20 + 2 logical, 44 device pixels). LogPixels
# and the program's settings are taken out again at the end, for the other tests of the prefix.
set -u
exe=$1
prefix=$2
. "$(dirname "$0")/wine-e2e-lib.sh"

wine_environment "$prefix"
wine_prefix_ready "$prefix" || fail "the Wine prefix could not be made"

set_log_pixels() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 || return 1
  wineserver -w
}
restore_prefix() {
  stop_program
  wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1
  wine reg delete 'HKCU\Software\Marqel' /f >/dev/null 2>&1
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

rounded() { awk -v v="$1" -v s="$2" 'BEGIN { printf "%d", int(v * s + 0.5) }'; }

for case in "144 1.5 1536x1152" "192 2 2048x1536"; do
  read -r dpi scale size <<<"$case"
  start_at_dpi "$dpi" "$size"
  touch_y=$(rounded 300 "$scale")
  wait_for 30 "the strip shown at $dpi DPI" strip_shown_after_touch "$touch_y"
  strip=$(visible_strip)
  read -r x y w h < <(geometry_of "$strip")
  echo "$dpi DPI: the strip at $x $y, $w x $h"
  expect_eq "$x $y $w $h" "0 $(rounded "$y96" "$scale") $(rounded "$w96" "$scale") $(rounded "$h96" "$scale")" \
    "the strip at $dpi DPI (at 96 DPI: $x96 $y96 $w96 x $h96)"
  [ -n "${MARQEL_SHOTS:-}" ] && [ "$dpi" = 192 ] && import -window "$strip" "$MARQEL_SHOTS/windows-strip-192dpi.png"

  # Logical x W is the strip's last column, W + 1 the first outside: the first device column
  # that reads as W + 1 is the smallest x with x / scale >= W + 0.5.
  outside=$(awk -v w="$w96" -v s="$scale" 'BEGIN { x = (w + 0.5) * s; i = int(x); if (i < x) i++; print i }')
  xdotool mousemove $((outside - 1)) $((y + h / 2))
  sleep 0.5
  [ -n "$(visible_strip)" ] || fail "$dpi DPI: the strip hid with the pointer at device x $((outside - 1))"
  xdotool mousemove "$outside" $((y + h / 2))
  wait_for 2 "$dpi DPI: the strip hidden with the pointer at device x $outside" strip_hidden

  wait_for 10 "the strip shown again" strip_shown_after_touch "$touch_y"
  read -r x y w h < <(geometry_of "$(visible_strip)")
  click_at $((x + w - $(rounded 30 "$scale") + $(rounded 7 "$scale"))) $((y + $(rounded 8 "$scale")))  # "?"
  wait_for 10 "the preferences window at $dpi DPI" preferences_shown
  read -r px py pw ph < <(geometry_of "$(visible_preferences)")
  echo "$dpi DPI: the preferences window at $px $py, $pw x $ph"
  expect_eq "$px $py $pw $ph" "$(rounded 231 "$scale") $(rounded 147 "$scale") $(rounded 226 "$scale") $(rounded 282 "$scale")" \
    "the preferences window's bounds at $dpi DPI"
  [ -n "${MARQEL_SHOTS:-}" ] && [ "$dpi" = 192 ] &&
    import -window "$(visible_preferences)" "$MARQEL_SHOTS/windows-preferences-192dpi.png"
done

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
