#!/usr/bin/env bash
# The desktop's scale (Xft.dpi in the X resources): at 144 and 192 DPI the strip is the 96-DPI
# strip scaled by 1.5 and 2, each figure rounded to the nearest device pixel; the edge fires at
# device column 0, the strip hides one device pixel past where its logical right edge lies, and
# Tivrel works in logical pixels (a jump of 80 device pixels at 192 DPI is 40 logical ones,
# carried on by 20 + 2 logical, 44 device pixels).
. "$(dirname "$0")/lib.sh"

mkdir -p "$XDG_CONFIG_HOME/marqel"

# Starts Marqel on a fresh screen of the given size and DPI, the pointer at (pointer_x, pointer_y).
start_at_dpi() {
  local dpi=$1 width=$2 height=$3 pointer_x=${4:-200} pointer_y=${5:-200}
  [ -n "$MARQEL_PID" ] && { kill "$MARQEL_PID"; expect_exit_status 0; }
  [ -n "$WM_PID" ] && { kill "$WM_PID"; wait "$WM_PID" 2>/dev/null; WM_PID=""; }
  [ -n "$XVFB_PID" ] && { kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null; XVFB_PID=""; }
  SCREEN_W=$width SCREEN_H=$height
  start_display
  echo "Xft.dpi: $dpi" | xrdb -nocpp -merge || fail "xrdb could not set Xft.dpi"
  xdotool mousemove "$pointer_x" "$pointer_y"
  start_marqel
}

# Prints "x y width height" of the strip revealed by a touch at device (0, y).
revealed_strip_at() {
  xdotool mousemove 200 "$1"
  wait_for 2 "the strip is hidden" window_unmapped Form1
  touch_left_edge "$1"
  geometry_of "$(visible_window Form1)"
}

# The real edge: one device column to the right reveals nothing.
expect_no_reveal_at_column_one() {
  xdotool mousemove 200 "$1"; sleep 0.3
  xdotool mousemove 1 "$1"; sleep 0.5
  window_mapped Form1 && fail "$2: the strip was revealed at device column 1"
  return 0
}

rounded() { awk -v v="$1" -v s="$2" 'BEGIN { printf "%d", int(v * s + 0.5) }'; }

printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n"checkbox4"="0"\n' >"$(store_file)"
start_at_dpi 96 1024 768
read -r _ top96 w96 h96 < <(revealed_strip_at 300)

for case in "144 1.5 1536 1152" "192 2 2048 1536"; do
  read -r dpi scale width height <<<"$case"
  start_at_dpi "$dpi" "$width" "$height"
  pointer_y=$(rounded 300 "$scale")
  read -r x y w h < <(revealed_strip_at "$pointer_y")
  expect_eq "$x $y $w $h" "0 $(rounded "$top96" "$scale") $(rounded "$w96" "$scale") $(rounded "$h96" "$scale")" \
    "the strip at $dpi DPI (at 96 DPI: 0 $top96 $w96 $h96)"

  # Logical x W is still inside, W + 1 is outside: the first device column that reads as W + 1
  # is the smallest x with x / scale >= W + 0.5.
  outside=$(awk -v w="$w96" -v s="$scale" 'BEGIN { x = (w + 0.5) * s; i = int(x); if (i < x) i++; print i }')
  inside=$((outside - 1))
  xdotool mousemove "$inside" "$((y + h / 2))"; sleep 0.4
  window_mapped Form1 || fail "$dpi DPI: the strip hid with the pointer at device x $inside"
  xdotool mousemove "$outside" "$((y + h / 2))"
  wait_for 1 "$dpi DPI: the strip hides with the pointer at device x $outside" window_unmapped Form1
  expect_no_reveal_at_column_one "$pointer_y" "$dpi DPI"
done

# Tivrel at 192 DPI: thresholds and pushes in logical pixels.
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n"checkbox4"="1"\n"sensitivity"="27"\n"shift"="2"\n' \
  >"$(store_file)"
start_at_dpi 192 2048 1536 1000 800
sleep 0.3
xdotool mousemove 1080 800
pushed() { [ "$(pointer_at)" = "1124 800" ]; }
wait_for 1 "the pointer carried on to 1124, 800 (it is at $(pointer_at))" pushed
sleep 0.3
# 50 device pixels are 25 logical ones, under the threshold of 27: left alone.
xdotool mousemove 1174 800
sleep 0.35
expect_eq "$(pointer_at)" "1174 800" "the pointer after a 25-logical-pixel step"
echo "PASS"
