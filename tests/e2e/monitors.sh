#!/usr/bin/env bash
# Several monitors, set as RandR 1.5 monitors with xrandr on a 2304x768 screen: the strip lives
# on the leftmost one, is revealed only over its rows and placed within them, the preferences
# window stands at 231, 147 from its origin, and both follow when monitors are set or removed
# while Marqel runs.
. "$(dirname "$0")/lib.sh"
SCREEN_W=2304 SCREEN_H=768
start_display

# The strip's title bar allowance and caption button figure on X11.
title_bar=24 caption_button=19

# set_monitor NAME WIDTHxHEIGHT+X+Y [OUTPUT]: the first monitor set takes the screen's output,
# so the server's own monitor for the whole screen goes away.
set_monitor() {
  local name=$1 geometry=$2 output=${3:-none}
  local size=${geometry%%+*} place=${geometry#*+}
  local w=${size%x*} h=${size#*x}
  xrandr --setmonitor "$name" "$w/300x$h/200+$place" "$output" >/dev/null || fail "xrandr --setmonitor $name"
}
monitor_count() { xrandr --listmonitors | sed -n 's/^Monitors: //p'; }

expect_no_reveal_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.5
  window_mapped Form1 && fail "the strip was revealed at ($1, $2)"
  xdotool mousemove 1500 300
  sleep 0.2
}

# Reveals the strip at (x, y) and prints its "x y width height".
reveal_at() {
  xdotool mousemove "$1" "$2"
  wait_for 3 "the strip is shown at ($1, $2)" window_mapped Form1
  geometry_of "$(visible_window Form1)"
}

hide_strip() {
  xdotool mousemove 1500 300
  wait_for 2 "the strip hides" window_unmapped Form1
}

# The expected top for a touch at monitor-relative y on a monitor of client height cy.
expected_top() {
  local y=$1 h=$2 cy=$3 half=$(($2 / 2))
  if [ $((y + half)) -le "$cy" ]; then
    if [ "$half" -ge "$y" ]; then echo 1; else echo $((y - half)); fi
  else
    echo $((cy - h + caption_button + 2))
  fi
}

# 1. A shorter laptop at the left, a taller monitor on its right.
set_monitor laptop 1024x600+0+0 screen
set_monitor desk 1280x768+1024+0
expect_eq "$(monitor_count)" 2 "monitors set"
start_marqel
laptop_cy=$((600 - title_bar))
expect_no_reveal_at 0 590
expect_no_reveal_at 1024 300
read -r x y w h < <(reveal_at 0 570)
expect_eq "$x" 0 "the strip's left"
expect_eq "$y" "$(expected_top 570 "$h" "$laptop_cy")" "the strip's top for a touch at 570 on the laptop"
[ $((y + h)) -le 600 ] || fail "the strip reaches below the laptop: $y + $h"
hide_strip

# 2. The laptop moved down (not at y 0) while Marqel runs: its rows, its origin.
xrandr --delmonitor laptop >/dev/null
set_monitor laptop 1024x600+0+168 screen
sleep 0.3
expect_no_reveal_at 0 100
expect_no_reveal_at 0 168
read -r x y w h < <(reveal_at 0 400)
expect_eq "$y" "$((168 + $(expected_top 232 "$h" "$laptop_cy")))" "the strip's top on the lower laptop"
hide_strip
read -r x y w h < <(reveal_at 0 $((168 + 570)))
[ $((y + h)) -le $((168 + 600)) ] || fail "the strip reaches below the lower laptop: $y + $h"
hide_strip

# 3. Three monitors, two of them at x 0: the one holding y 0 is the strip's, though listed later.
xrandr --delmonitor laptop >/dev/null
xrandr --delmonitor desk >/dev/null
set_monitor low 1024x168+0+600
set_monitor laptop 1024x600+0+0 screen
set_monitor desk 1280x768+1024+0
expect_eq "$(monitor_count)" 3 "monitors set"
sleep 0.3
expect_no_reveal_at 0 650
read -r x y w h < <(reveal_at 0 300)
expect_eq "$y" "$(expected_top 300 "$h" "$laptop_cy")" "the strip's top on the laptop of three"
hide_strip

# 4. From the one screen to a laptop and back, while Marqel runs.
for name in low laptop desk; do xrandr --delmonitor "$name" >/dev/null; done
sleep 0.3
read -r x y w h < <(reveal_at 0 700)
hide_strip
set_monitor laptop 1024x600+0+0 screen
sleep 0.3
expect_no_reveal_at 0 700
xrandr --delmonitor laptop >/dev/null
sleep 0.3
read -r x y w h < <(reveal_at 0 700)
hide_strip

# 5. The preferences window on a laptop below y 0 stands at 231, 147 from its origin, and moves
# with it while it is open.
set_monitor laptop 1024x600+0+168 screen
set_monitor desk 1280x768+1024+0
sleep 0.3
read -r x y w h < <(reveal_at 0 400)
click_in "$(visible_window Form1)" "$((w - 23))" 8   # "?"
wait_for 2 "the preferences window is shown" window_mapped Form2
preferences_at() {
  read -r px py _ _ < <(geometry_of "$(visible_window Form2)")
  [ "$px $py" = "$1" ]
}
wait_for 1 "the preferences window at 231, 315" preferences_at "231 315"
xrandr --delmonitor laptop >/dev/null
set_monitor laptop 1024x600+0+0 screen
wait_for 2 "the preferences window follows the laptop to 231, 147" preferences_at "231 147"
echo "PASS"
