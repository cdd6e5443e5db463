# Checks of the end-to-end tests' shell libraries. The library that sources this file defines
# fail MESSAGE, which reports what it can and exits 1, and sets MARQEL_PID to the program it
# started, a child of the test's shell.

# expect_eq ACTUAL EXPECTED [WHAT]
expect_eq() {
  [ "$1" = "$2" ] || fail "${3:-value}: expected '$2', got '$1'"
}

# expect_exit_status STATUS [SECONDS [WHAT]]: the program ends within SECONDS (5) with STATUS.
# WHAT, where given, names the moment in a failure's message. A death by signal is told as one.
expect_exit_status() {
  local want=$1 seconds=${2:-5} what=${3:+$3: } status i
  for i in $(seq 1 $((seconds * 20))); do
    kill -0 "$MARQEL_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$MARQEL_PID" 2>/dev/null && fail "${what}the program did not end"
  wait "$MARQEL_PID"
  status=$?
  MARQEL_PID=""
  if [ "$status" -gt 128 ] && [ "$want" -le 128 ]; then
    fail "${what}the program died of signal $((status - 128))"
  fi
  expect_eq "$status" "$want" "${what}exit status"
}
