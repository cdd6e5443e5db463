#!/usr/bin/env bash
# The preferences window shows where the keyboard focus is once the keyboard is used, as the
# X11 program does: each Tab of a round (OK, Sensitivity, Shift, the chosen view, "time/date",
# "page file", "memory", OK again; the Tivrel switch is disabled here) draws a frame on the
# control it reaches and takes the one off the control it left, and changes nothing else. After
# the round every control but OK looks as before the first Tab.
. "$(dirname "$0")/lib.sh"
start_sway
start_keyboard
move_to 600 600
start_marqel
PX=600 PY=600

WINDOW_X=231 WINDOW_Y=147
# Each stop's rectangle in the window: OK, the two spin edits in the Tivrel group (8, 128), the
# first view and the three boxes in the Marqel group (8, 8).
STOPS=("147 152 62 49" "16 163 49 22" "16 187 49 22" "24 48 97 17" "144 72 65 17" "144 56 65 17"
  "144 40 65 17" "147 152 62 49")
NAMES=(OK Sensitivity Shift "the view" time/date "page file" memory OK)

shot() { grim -g "$WINDOW_X,$WINDOW_Y 226x282" -t ppm "$E2E_DIR/$1.ppm" || fail "grim took no screenshot"; }
changed() { python3 "$HERE/changed_pixels.py" "$E2E_DIR/$1.ppm" "$E2E_DIR/$2.ppm" "${@:3}"; }

# The preferences from the strip; a click on the painted version line gives the window the
# keyboard, the focus on OK. The pointer then goes where it covers nothing of the window.
PX=0 PY=300
move_to 0 300
read -r x y w h < <(until_shown "the strip")
PX=$((w - 23)) PY=$((y + 8))
click_at "$PX" "$PY"
until_rect "231 147 226 282" "the preferences window"
PX=$((WINDOW_X + 60)) PY=$((WINDOW_Y + 229))
click_at "$PX" "$PY"
PX=900 PY=700
move_to 900 700
sleep 0.5
shot start

for i in 1 2 3 4 5 6 7; do
  read -r _ _ w h <<<"${STOPS[$i]}"
  shot before
  keyboard key Tab
  sleep 0.4
  shot after
  read -r inside outside < <(changed before after ${STOPS[$i]} ${STOPS[$((i - 1))]})
  echo "Tab $i to ${NAMES[$i]}: $inside pixels changed on it, $outside elsewhere"
  # A frame takes at least two of its sides; a text cursor alone is one short line.
  [ "$inside" -ge "$((w + h))" ] || fail "Tab $i: ${NAMES[$i]} shows no focus ($inside pixels changed on it)"
  expect_eq "$outside" 0 "pixels changed by Tab $i outside ${NAMES[$i]} and ${NAMES[$((i - 1))]}"
done
read -r _ outside < <(changed start after ${STOPS[0]})
expect_eq "$outside" 0 "pixels changed by the round outside OK"

kill -TERM "$MARQEL_PID"
expect_exit_status 0
echo "PASS"
