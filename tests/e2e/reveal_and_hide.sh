#!/usr/bin/env bash
# A touch of the left edge shows the strip at the edge, centred on the pointer; leaving it hides it.
. "$(dirname "$0")/lib.sh"
start_display
start_marqel

for pointer_y in 300 5; do
  touch_left_edge "$pointer_y"
  strip=$(visible_window Form1)
  read -r x y w h < <(geometry_of "$strip")
  expect_eq "$x" 0 "the strip's left"
  half=$((h / 2))
  if [ "$half" -ge "$pointer_y" ]; then want_top=1; else want_top=$((pointer_y - half)); fi
  expect_eq "$y" "$want_top" "the strip's top for a pointer at y=$pointer_y (height $h)"
  [ "$w" -ge 145 ] || fail "the strip is only $w pixels wide"

  # Inside, on its right edge: it stays.
  xdotool mousemove "$w" "$((y + h / 2))"
  sleep 0.4
  window_mapped Form1 || fail "the strip hid with the pointer on its right edge"

  # One pixel further: it hides at the next tick.
  xdotool mousemove "$((w + 1))" "$((y + h / 2))"
  wait_for 1 "the strip hides once the pointer left it" window_unmapped Form1
done

# The edge's top pixel does not reveal.
xdotool mousemove 0 0
sleep 0.5
window_mapped Form1 && fail "the strip was revealed at (0, 0)"
echo "PASS"
