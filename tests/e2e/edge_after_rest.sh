#!/usr/bin/env bash
# While the strip is hidden Marqel's edge watch sleeps once the pointer rests; a touch of the
# edge after a rest, by a program's warp (xdotool) as by a hand, still shows the strip within a
# tick or so. Each touch's delay to the strip's mapping is printed; the bound is generous (the
# machine may be loaded) but far below what a missed touch would take (the next motion: never).
. "$(dirname "$0")/lib.sh"
start_display
start_marqel

for rest in 1.5 3; do
  xdotool mousemove 600 400
  wait_for 2 "the strip hides" window_unmapped Form1
  sleep "$rest"
  start_ns=$(date +%s%N)
  xdotool mousemove 0 300
  wait_for 2 "the strip is shown after a rest of ${rest}s" window_mapped Form1
  delay_ms=$((($(date +%s%N) - start_ns) / 1000000))
  echo "rest ${rest}s: shown ${delay_ms} ms after the touch"
  [ "$delay_ms" -le 1000 ] || fail "the strip took ${delay_ms} ms after the touch"
done

# The watch stops while the strip is shown: leaving it hides it at the next tick as before.
xdotool mousemove 400 400
wait_for 1 "the strip hides once the pointer left it" window_unmapped Form1
echo "PASS"
