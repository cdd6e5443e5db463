#!/usr/bin/env bash
# The program on a headless sway with layer-shell: nothing shown at start; a touch of the left
# edge shows the strip beside the pointer, leaving it hides it (its edges count as inside); the
# check box floats it above an ordinary window, where its title bar drags it; "?" opens the
# preferences window at 231, 147, where the Tivrel switch is disabled and typing and OK store
# the seven values; "X" and SIGTERM end the program with status 0; --x11 says there is no
# XWayland.
. "$(dirname "$0")/lib.sh"
start_sway
start_plain_window
move_to 600 600
start_marqel
# The X11 program has handed the process over to the GTK one: the same process, the other program.
case "$(readlink "/proc/$MARQEL_PID/exe")" in
  */marqel-layer-shell) ;;
  *) fail "the process runs $(readlink "/proc/$MARQEL_PID/exe"), not marqel-layer-shell" ;;
esac
PX=600 PY=600
go() { PX=$1 PY=$2; move_to "$1" "$2"; }
click() { PX=$1 PY=$2; click_at "$1" "$2"; }

until_rect none "at start"

# The touch at (0, 300) shows the strip at the edge, centred on the pointer, laid out as the
# strip's layout says: 13 pixels a row and 80 for the heading, status lines and margins.
go 0 300
read -r x y w h < <(until_shown "the strip after a touch of the edge")
echo "strip shown at $x $y, $w x $h"
expect_eq "$x" 0 "the strip's left"
expect_eq "$y" "$((300 - h / 2))" "the strip's top (height $h)"
expect_eq "$(((h - 80) % 13))" 0 "the strip's height beyond its rows"
[ "$w" -ge 145 ] || fail "the strip is only $w pixels wide"
STRIP_TOP=$y STRIP_W=$w STRIP_H=$h

# Its edges count as inside, as on X11: the pointer at X = W or at Y = Top + Height, one pixel
# past its last column or row, keeps it shown, and so do Y = Top and the corner (W, Top + H);
# one pixel further out it hides.
middle=$((y + h / 2))
for case in "$w $middle shown" "80 $((y + h)) shown" "$w $((y + h)) shown" "80 $y shown" \
  "$((w + 1)) $middle none" "80 $((y + h + 1)) none" "80 $((y - 1)) none"; do
  read -r cx cy want <<<"$case"
  go 0 300
  until_rect "0 $y $w $h" "the strip shown again before the pointer goes to ($cx, $cy)"
  go "$cx" "$cy"
  if [ "$want" = shown ]; then
    sleep 0.4
    expect_eq "$(rect)" "0 $y $w $h" "the strip with the pointer at ($cx, $cy)"
  else
    until_rect none "once the pointer went to ($cx, $cy)"
  fi
done

# The edge's top pixel does not reveal.
go 0 0
sleep 0.5
expect_eq "$(rect)" none "after a touch at (0, 0)"

# The check box floats the strip where it stood, 4 pixels wider and 16 higher, above the
# ordinary window, which keeps the keyboard focus.
go 0 300
until_rect "0 $STRIP_TOP $STRIP_W $STRIP_H" "the strip shown again"
click "$((STRIP_W - 45 + 7))" "$((STRIP_TOP + 8))"
until_rect "0 $STRIP_TOP $((STRIP_W + 4)) $((STRIP_H + 16))" "the floating strip"
swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
focused = [n.get("name") for n in walk(json.load(sys.stdin)) if n.get("focused")]
sys.exit(0 if focused == ["plain window"] else "focused: %s" % focused)' || fail "the ordinary window lost the focus"

# Its title bar drags it: pressed at (40, top + 6), released 360 pixels right and at y 100.
PX=40 PY=$((STRIP_TOP + 6))
pointer move 40 "$PY"
pointer down
for step in 1 2 3 4; do
  pointer move "$((40 + 90 * step))" "$((PY + (100 - PY) * step / 4))"
done
pointer up
PX=400 PY=100
FLOAT_LEFT=360 FLOAT_TOP=$((STRIP_TOP + 100 - (STRIP_TOP + 6)))
until_rect "$FLOAT_LEFT $FLOAT_TOP $((STRIP_W + 4)) $((STRIP_H + 16))" "the dragged strip"

# Unchecking the box docks it, hidden.
click "$((FLOAT_LEFT + 2 + STRIP_W - 45 + 7))" "$((FLOAT_TOP + 14 + 8))"
until_rect none "the strip docked again"

# "?" opens the preferences window at 231, 147, 226 x 282; the strip hides.
go 0 300
until_rect "0 $STRIP_TOP $STRIP_W $STRIP_H" "the strip at the next touch"
click "$((STRIP_W - 23))" "$((STRIP_TOP + 8))"
until_rect "231 147 226 282" "the preferences window"

# A click chooses "free (total) - used".
click "$((231 + 8 + 16 + 6))" "$((147 + 8 + 72 + 8))"

# The Tivrel switch is disabled here: a click on it changes nothing.
click "$((231 + 8 + 8 + 6))" "$((147 + 128 + 16 + 8))"

# Sensitivity takes a typed 5 after its 27 and becomes 99 when it loses the focus; OK stores
# the seven values and closes the window.
click "$((231 + 8 + 8 + 20))" "$((147 + 128 + 35 + 10))"
sleep 0.3
wtype -k End 5
click "$((231 + 8 + 8 + 20))" "$((147 + 128 + 59 + 10))"
sleep 0.3
click "$((231 + 147 + 31))" "$((147 + 152 + 24))"
until_rect none "once OK closed the preferences"
store=$(store_file)
[ -f "$store" ] || fail "OK wrote no store file"
for value in radiobutton checkbox1 checkbox2 checkbox3 checkbox4 sensitivity shift; do
  grep -q "^\"$value\"=" "$store" || fail "OK did not store $value: $(cat "$store")"
done
grep -qx '"sensitivity"="99"' "$store" || fail "Sensitivity was not stored as 99: $(grep sensitivity "$store")"
grep -qx '"radiobutton"="3"' "$store" || fail "the click did not choose the third view: $(grep radiobutton "$store")"
grep -qx '"checkbox4"="0"' "$store" || fail "the disabled Tivrel switch changed: $(grep checkbox4 "$store")"

# The next touch shows the strip with the new view, its sizes wider; "X" ends the program with
# status 0.
go 0 300
read -r x y w h < <(until_shown "the strip after OK")
[ "$w" -gt "$STRIP_W" ] || fail "the strip with the third view is not wider: $w"
click "$((w - 8))" "$((y + 8))"
expect_exit_status 0

# SIGUSR1 and SIGUSR2 end nothing; SIGTERM does.
start_marqel
kill -USR1 "$MARQEL_PID"
kill -USR2 "$MARQEL_PID"
sleep 0.5
kill -0 "$MARQEL_PID" 2>/dev/null || fail "SIGUSR1 or SIGUSR2 ended the program"
kill -TERM "$MARQEL_PID"
expect_exit_status 0

# Asked for X11 where the compositor runs no XWayland, the program says so and ends with status 1.
"$MARQEL_BIN" --x11 >"$E2E_DIR/x11.log" 2>&1
expect_eq "$?" 1 "the exit status with --x11 and no XWayland"
expect_eq "$(cat "$E2E_DIR/x11.log")" \
  "Marqel needs an X11 display: DISPLAY is not set (this Wayland session runs no XWayland)" "--x11 without XWayland"
echo "PASS"
