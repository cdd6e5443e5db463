#!/usr/bin/env bash
# The shell tests' own rules, on small cases: when skip_or_fail skips and when it fails, and what
# expect_exit_status makes of a program that ends well, ends badly, dies or does not end.
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/marqel-shell-checks.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0

# A stand-in display server on a PATH of its own, which has the shell tools and nothing else.
mkdir "$WORK/bin"
printf '#!/bin/sh\nexit 1\n' >"$WORK/bin/fake-server"
chmod +x "$WORK/bin/fake-server"
for tool in bash sh tail sed seq sleep cat; do ln -s "$(command -v "$tool")" "$WORK/bin/$tool"; done
echo "the server's last words" >"$WORK/server.log"

# run LIBRARY CI COMMAND: the command's status and output, after the library, with CI as given.
run() {
  local library=$1 ci=$2 command=$3
  env -i PATH="$WORK/bin" CI="$ci" bash -c '
    fail() { echo "FAIL: $*"; exit 1; }
    . "$1"
    eval "$2"
    echo "went on"' _ "$HERE/$library" "$command" 2>&1
}

# expect CASE STATUS TEXT LIBRARY CI COMMAND: the command ends with STATUS and says TEXT.
expect() {
  local case=$1 want_status=$2 want_text=$3 output status
  output=$(run "$4" "$5" "$6")
  status=$?
  if [ "$status" != "$want_status" ] || [[ "$output" != *"$want_text"* ]]; then
    echo "FAIL: $case: expected status $want_status and '$want_text', got $status and: $output"
    failures=$((failures + 1))
  fi
}

started_server="skip_or_fail fake-server 'the server did not start' $WORK/server.log"
while IFS='|' read -r case status text ci command; do
  expect "$case" "$status" "$text" skip.sh "$ci" "$command"
done <<CASES
skip says why and skips|77|SKIP: no FUSE here||skip "no FUSE here"
outside CI a server that did not start skips|77|SKIP: the server did not start||$started_server
outside CI the server's log is shown|77|fake-server: the server's last words||$started_server
in CI a server that did not start fails|1|FAIL: the server did not start|true|$started_server
CI=1 is CI too|1|FAIL: the server did not start|1|$started_server
CI=false is no CI|77|SKIP: the server did not start|false|$started_server
in CI a server that is not installed skips|77|SKIP: no-such-server is not installed|true|skip_or_fail no-such-server "it did not start"
CASES

while IFS='|' read -r case status text command; do
  expect "$case" "$status" "$text" exit_status.sh "" "$command"
done <<'CASES'
the status wanted goes on|0|went on|(exit 3) & MARQEL_PID=$!; expect_exit_status 3
another status fails|1|FAIL: exit status: expected '0', got '3'|(exit 3) & MARQEL_PID=$!; expect_exit_status 0
the moment is named|1|FAIL: after SIGTERM: exit status: expected '0', got '3'|(exit 3) & MARQEL_PID=$!; expect_exit_status 0 5 "after SIGTERM"
a death by signal is told|1|FAIL: the program died of signal 9|sh -c 'kill -9 $$' & MARQEL_PID=$!; expect_exit_status 0
a program that does not end fails in time|1|FAIL: the program did not end|sleep 5 >/dev/null 2>&1 & MARQEL_PID=$!; expect_exit_status 0 1
the program is not waited for again|0|pid ''|(exit 0) & MARQEL_PID=$!; expect_exit_status 0; echo "pid '$MARQEL_PID'"
equal values go on|0|went on|expect_eq a a "the name"
unequal values fail with their names|1|FAIL: the name: expected 'b', got 'a'|expect_eq a b "the name"
CASES

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
