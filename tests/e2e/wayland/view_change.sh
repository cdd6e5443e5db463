#!/usr/bin/env bash
# A view chosen in the preferences window reaches the whole strip at the next touch of the edge:
# the strip's width and its size column both, 1 -> 3 and 3 -> 1. The column is measured along
# its first row of pixels: its silver ends as far from the strip's right edge as in the view the
# program started with, and begins where it began.
. "$(dirname "$0")/lib.sh"
start_sway
move_to 600 600
PX=600 PY=600
go() { PX=$1 PY=$2; move_to "$1" "$2"; }
click() { PX=$1 PY=$2; click_at "$1" "$2"; }

SILVER=c0c0c0
# The columns' top with the three status lines on: the heading row and three lines of 15.
COLUMN_TOP=61

start_with_view() {
  mkdir -p "$XDG_CONFIG_HOME/marqel"
  printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Marqel]\r\n"radiobutton"="%s"\r\n' "$1" >"$(store_file)"
  go 600 600
  start_marqel
}

# reveal: touches the edge and sets X Y W H of the strip and the size column's silver run,
# COLUMN ("rrggbb first last"), along the column's first row inside its border.
reveal() {
  go 0 300
  read -r X Y W H < <(until_shown "the strip")
  COLUMN=$(run_at "$((W - 6))" "$((Y + COLUMN_TOP + 1))")
}
hide() {
  go 600 600
  until_rect none "the strip hidden"
}
# The "?" click is given a second time when the first one came to nothing, as it has twice on a
# loaded machine (the cause is not known). "?" itself is the layer-shell test's.
choose_view() {
  click "$((W - 23))" "$((Y + 8))"
  if ! (until_rect "231 147 226 282" "the preferences window") 2>/dev/null; then
    click "$((W - 23))" "$((Y + 8))"
    until_rect "231 147 226 282" "the preferences window"
  fi
  click "$((231 + 8 + 16 + 6))" "$((147 + 8 + 40 + 16 * ($1 - 1) + 8))"
  click "$((231 + 147 + 31))" "$((147 + 152 + 24))"
  until_rect none "once OK closed the preferences"
}

for case in "1 3" "3 1"; do
  read -r from to <<<"$case"
  start_with_view "$from"
  reveal
  read -r colour first last <<<"$COLUMN"
  echo "view $from at start: strip $W x $H, column $COLUMN"
  expect_eq "$colour" "$SILVER" "the size column's colour near the strip's right edge in view $from"
  gap=$((W - last)) start_width=$W column_left=$first
  choose_view "$to"
  reveal
  echo "view $to after view $from: strip $W x $H, column $COLUMN"
  if [ "$to" -gt "$from" ]; then
    [ "$W" -gt "$start_width" ] || fail "the strip is not wider in view $to: $W"
  else
    [ "$W" -lt "$start_width" ] || fail "the strip is not narrower in view $to: $W"
  fi
  expect_eq "$COLUMN" "$SILVER $column_left $((W - gap))" "the size column in view $to after view $from"
  hide
  kill -TERM "$MARQEL_PID"
  expect_exit_status 0
done
echo "PASS"
