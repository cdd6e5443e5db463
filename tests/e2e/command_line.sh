#!/usr/bin/env bash
# The command line as a user types it: --help and --version answer on standard output with
# status 0 and open no display (there is none to open); a mistake is one line and the usage on
# standard error with status 2; Qt's own -display and -platform still choose where the program runs.
. "$(dirname "$0")/lib.sh"

# run_without_display OUT ERR ARGUMENTS...: prints the exit status.
run_without_display() {
  local out=$1 err=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$MARQEL_BIN" "$@" >"$out" 2>"$err"
  echo $?
}

for request in --help -h --version -V; do
  status=$(run_without_display "$E2E_DIR/out" "$E2E_DIR/err" "$request")
  expect_eq "$status" 0 "marqel $request's exit status"
  [ -s "$E2E_DIR/err" ] && fail "marqel $request wrote to standard error: $(cat "$E2E_DIR/err")"
  [ -s "$E2E_DIR/out" ] || fail "marqel $request printed nothing"
done
version=$(env -u DISPLAY "$MARQEL_BIN" --version | head -n 1)
[[ "$version" =~ ^marqel\ [0-9]+\.[0-9]+\.[0-9]+\ \([0-9]{4}-[0-9]{2}-[0-9]{2}\)$ ]] || fail "version line: '$version'"
grep -q '^Usage: marqel' < <(env -u DISPLAY "$MARQEL_BIN" --help) || fail "--help shows no usage line"

for mistake in --frobnicate -q stray-argument; do
  status=$(run_without_display "$E2E_DIR/out" "$E2E_DIR/err" "$mistake")
  expect_eq "$status" 2 "marqel $mistake's exit status"
  [ -s "$E2E_DIR/out" ] && fail "marqel $mistake wrote to standard output"
  first=$(head -n 1 "$E2E_DIR/err")
  [[ "$first" == "marqel: "*"'$mistake'" ]] || fail "marqel $mistake's first line: '$first'"
  expect_eq "$(sed -n 2p "$E2E_DIR/err")" "Usage: marqel [OPTION]..." "the usage after the mistake"
done

# A platform Qt does not have, on the command line or in QT_QPA_PLATFORM: one line that names
# it and the platforms there are, status 2; Qt by itself would abort with a core file.
for how in "-platform bogus" "env QT_QPA_PLATFORM=bogus"; do
  if [ "$how" = "-platform bogus" ]; then
    env -u DISPLAY "$MARQEL_BIN" -platform bogus >"$E2E_DIR/out" 2>"$E2E_DIR/err"
  else
    env -u DISPLAY QT_QPA_PLATFORM=bogus "$MARQEL_BIN" >"$E2E_DIR/out" 2>"$E2E_DIR/err"
  fi
  expect_eq "$?" 2 "the exit status with $how"
  expect_eq "$(wc -l <"$E2E_DIR/err")" 1 "the lines on standard error with $how ($(cat "$E2E_DIR/err"))"
  line=$(cat "$E2E_DIR/err")
  [[ "$line" == 'marqel: there is no Qt platform "bogus"; the platforms are: '*xcb* ]] || fail "the line with $how: $line"
done

# Qt's -display: no DISPLAY in the environment, the X server named on the command line.
start_display
display=$DISPLAY
env -u DISPLAY "$MARQEL_BIN" -display "$display" >"$E2E_DIR/marqel.log" 2>&1 &
MARQEL_PID=$!
wait_for 10 "the strip window on the display given by -display" window_exists Form1
touch_left_edge 300
read -r x _ _ _ < <(geometry_of "$(visible_window Form1)")
expect_eq "$x" 0 "the strip's left"
kill -s TERM "$MARQEL_PID"
expect_exit_status 0

# Qt's -platform: the offscreen platform needs no display at all.
env -u DISPLAY "$MARQEL_BIN" -platform offscreen >"$E2E_DIR/marqel.log" 2>&1 &
MARQEL_PID=$!
sleep 1.5
kill -0 "$MARQEL_PID" 2>/dev/null || { wait "$MARQEL_PID"; fail "-platform offscreen ended with status $?"; }
kill -s TERM "$MARQEL_PID"
expect_exit_status 0
echo "PASS"
