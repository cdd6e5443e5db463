#!/usr/bin/env bash
# The preferences window's keyboard on a headless sway, typed on one virtual keyboard that stays
# for the whole test, as a real one does. The window opens with the focus on OK; Tab goes OK,
# Sensitivity, Shift, the chosen view, "time/date", "page file", "memory" and round again,
# Shift+Tab back: the Tivrel switch is disabled here, so Tab passes it by, both ways. The arrow
# keys move among the three views choosing the one they reach; Space presses the focused button
# or box. Each round opens the window, types, and presses OK by Space, and the store shows what
# the keys reached.
. "$(dirname "$0")/lib.sh"
start_sway
start_keyboard
move_to 600 600
start_marqel
PX=600 PY=600

# Opens the preferences from the strip and clicks its painted version line, which takes the
# keyboard for the window and the focus from no control.
open_preferences() {
  local x y w h
  PX=0 PY=300
  move_to 0 300
  read -r x y w h < <(until_shown "the strip")
  PX=$((w - 23)) PY=$((y + 8))
  click_at "$PX" "$PY"
  until_rect "231 147 226 282" "the preferences window"
  PX=$((231 + 60)) PY=$((147 + 229))
  click_at "$PX" "$PY"
  sleep 0.3
}

# keys WORD...: Tab, BackTab (Shift+Tab), Space, Up, Down, or "type:TEXT" (at the field's end).
keys() {
  local key
  for key in "$@"; do
    case "$key" in
      BackTab) keyboard key Shift+Tab ;;
      Space) keyboard key space ;;
      type:*) keyboard key End; keyboard type "${key#type:}" ;;
      *) keyboard key "$key" ;;
    esac
  done
}
repeat() { local i; for i in $(seq 1 "$1"); do echo "$2"; done; }

value() { sed -n "s/^\"$1\"=\"\(.*\)\"$/\1/p" "$(store_file)"; }
stored() {
  local key
  for key in radiobutton checkbox1 checkbox2 checkbox3 checkbox4 sensitivity shift; do
    printf '%s=%s ' "$key" "$(value "$key")"
  done
}

# round WHAT KEYS...: a round whose keys end with Space on OK.
round() {
  local what=$1
  shift
  open_preferences
  keys "$@"
  until_rect none "$what: the window closed by Space on OK"
  echo "$what: $(stored)"
}

round "Space on OK" Space
expect_eq "$(stored)" "radiobutton=1 checkbox1=1 checkbox2=1 checkbox3=1 checkbox4=0 sensitivity=27 shift=2 " \
  "the store after Space on OK"

# Sensitivity is the stop after OK, Shift the one after it; Shift+Tab goes back to OK.
round "Sensitivity" Tab type:5 BackTab Space
expect_eq "$(value sensitivity)" 99 "Sensitivity after Tab and a typed 5"
round "Shift" Tab Tab type:5 BackTab BackTab Space
expect_eq "$(value shift)" 25 "Shift after Tab Tab and a typed 5"

# Past the disabled switch, the view: Down chooses the second, Up back the first, Up from the
# first the third; three Shift+Tabs go back to OK.
round "Down" $(repeat 3 Tab) Down $(repeat 3 BackTab) Space
expect_eq "$(value radiobutton)" 2 "the view after Down"
round "Up" $(repeat 3 Tab) Up Up $(repeat 3 BackTab) Space
expect_eq "$(value radiobutton)" 3 "the view after Up twice from the second"
expect_eq "$(value checkbox4)" 0 "the disabled Tivrel switch"

# The boxes after the view, each pressed by Space: time/date, page file, memory; the Tab after
# memory is OK again.
for case in "4 checkbox3" "5 checkbox2" "6 checkbox1"; do
  read -r count key <<<"$case"
  round "Tab x$count, Space" $(repeat "$count" Tab) Space $(repeat "$count" BackTab) Space
  expect_eq "$(value "$key")" 0 "$key after $count Tabs and Space"
done
round "round again" $(repeat 6 Tab) Space Tab Space
expect_eq "$(value checkbox1)" 1 "memory pressed again before the Tab round to OK"
round "seven Tabs" $(repeat 7 Tab) Space
expect_eq "$(stored)" "radiobutton=3 checkbox1=1 checkbox2=0 checkbox3=0 checkbox4=0 sensitivity=99 shift=25 " \
  "the store after seven Tabs: OK again"

kill -TERM "$MARQEL_PID"
expect_exit_status 0
echo "PASS"
