#!/usr/bin/env bash
# Dead network shares: FUSE file systems that mount like sshfs and whose statfs never answers,
# in a mount namespace of this test's own so that nothing is seen outside it. With 1 and with 20
# of them: the first reveal waits one bound (200 ms) for all of them together, later reveals do
# not wait, no share is asked a second time while it hangs, a share mounted while Marqel runs is
# seen at the next reveal, and SIGTERM and "X" end Marqel with status 0 within a second while
# the shares still hang.
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/hung_share_lib.sh"
enter_share_namespace "$@"

. "$HERE/lib.sh"
trap end_shares EXIT
STATFS_LOG="$E2E_DIR/statfs.log"
FIRST_REVEAL_BOUND_MS=${FIRST_REVEAL_BOUND_MS:-700}
LATER_REVEAL_BOUND_MS=${LATER_REVEAL_BOUND_MS:-400}
EXIT_BOUND_MS=1000

now_ms() { echo $(($(date +%s%N) / 1000000)); }

statfs_count() { grep -cx "$1" "$STATFS_LOG" 2>/dev/null || true; }

# Prints the milliseconds from the touch of the edge to the strip's showing.
reveal_ms() {
  local start
  xdotool mousemove 0 300
  start=$(now_ms)
  until window_mapped Form1; do
    [ $(($(now_ms) - start)) -lt 10000 ] || fail "the strip was not shown within 10 s of the touch"
  done
  echo $(($(now_ms) - start))
}

hide_strip() {
  xdotool mousemove 500 400
  wait_for 3 "the strip hides" window_unmapped Form1
}

# Ends Marqel by the given command and checks that it ended with 0 within a second.
expect_quick_exit() {
  local what=$1 start status
  shift
  start=$(now_ms)
  "$@"
  while kill -0 "$MARQEL_PID" 2>/dev/null; do
    [ $(($(now_ms) - start)) -lt 5000 ] || fail "$what: Marqel still runs 5 s later"
    sleep 0.01
  done
  local took=$(($(now_ms) - start))
  wait "$MARQEL_PID"
  status=$?
  MARQEL_PID=""
  expect_eq "$status" 0 "$what: the exit status"
  [ "$took" -le "$EXIT_BOUND_MS" ] || fail "$what: Marqel took $took ms to end (bound $EXIT_BOUND_MS ms)"
  echo "  $what: ended with 0 after $took ms, the shares still hanging"
}

click_x() {
  local strip w
  strip=$(visible_window Form1)
  read -r _ _ w _ < <(geometry_of "$strip")
  click_in "$strip" "$((w - 8))" 8
}

# One run of Marqel with shares 1 to $1 hung.
run_with_shares() {
  local count=$1 i first later
  : >"$STATFS_LOG"
  start_marqel
  first=$(reveal_ms) || exit 1
  hide_strip
  later=$(reveal_ms) || exit 1
  hide_strip
  local later2
  later2=$(reveal_ms) || exit 1
  hide_strip
  echo "$count hung share(s): first reveal $first ms, later reveals $later ms and $later2 ms"
  [ "$first" -le "$FIRST_REVEAL_BOUND_MS" ] || fail "the first reveal took $first ms (bound $FIRST_REVEAL_BOUND_MS ms)"
  for ms in "$later" "$later2"; do
    [ "$ms" -le "$LATER_REVEAL_BOUND_MS" ] || fail "a later reveal took $ms ms (bound $LATER_REVEAL_BOUND_MS ms)"
  done
  for i in $(seq 1 "$count"); do
    expect_eq "$(statfs_count "share$i")" 1 "statfs calls that reached share$i over three reveals"
  done
}

start_display

# Where the namespace is allowed but FUSE mounts are not (a container's policy), there is
# nothing to test.
mount_share share1
for _ in $(seq 1 100); do
  mounted "$E2E_DIR/shares/share1" && break
  sleep 0.1
done
if ! mounted "$E2E_DIR/shares/share1"; then
  echo "SKIP: a FUSE file system cannot be mounted here: $(tail -n 1 "$E2E_DIR/share1.log")"
  exit 77
fi
run_with_shares 1
expect_quick_exit "SIGTERM" kill -TERM "$MARQEL_PID"

mount_shares 2 20
run_with_shares 20

# A share mounted while Marqel runs is asked at the next reveal, long before the media rescan.
mount_shares 21 21
umount -l "$E2E_DIR/shares/share20"
ms=$(reveal_ms) || exit 1
hide_strip
expect_eq "$(statfs_count share21)" 1 "statfs calls that reached share21, mounted after the start"
echo "  a share mounted later: reveal $ms ms"

# The hung share1 is unmounted, its query still stuck, and a share that answers is mounted on
# the same folder: a new mount, asked at the next reveal.
umount -l "$E2E_DIR/shares/share1"
mount_share working1 share1 answers
wait_for 10 "a working share is mounted on share1's folder" mounted "$E2E_DIR/shares/share1"
ms=$(reveal_ms) || exit 1
hide_strip
[ "$(statfs_count working1)" -ge 1 ] || fail "the share mounted where the hung share1 was was not asked"
echo "  a working share where a hung one was: reveal $ms ms, asked $(statfs_count working1) time(s)"
expect_quick_exit "SIGTERM" kill -TERM "$MARQEL_PID"

start_marqel
touch_left_edge 300
expect_quick_exit '"X"' click_x
echo "PASS"
