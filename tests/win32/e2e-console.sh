#!/usr/bin/env bash
# marqel.exe typed in a console, under Wine:
#   e2e-console.sh CONSOLE_PARENT_EXE MARQEL_EXE VERSION WINE_PREFIX
# console-parent.exe starts the program in a console of its own, with no standard handles (as
# Windows starts a GUI program from a console), or with its output redirected to a pipe. What
# --help, --version and an unknown option print reaches the console, or the pipe when the output
# was redirected there, and the exit status is the program's answer (0, or 2 for the option).
set -u
parent=$1 exe=$2 version=$3 prefix=$4
. "$(dirname "$0")/wine-lib.sh"
wine_environment "$prefix"
wine_prefix_ready "$prefix" || { echo "FAIL: the Wine prefix could not be made" >&2; exit 1; }
program=$(winepath -w "$exe" 2>/dev/null | tr -d '\r')

failures=0
# check ARGUMENTS | STATUS | WHERE (console or pipe) | TEXT expected there | TEXT not expected
while IFS='|' read -r arguments status where expected unexpected; do
  # shellcheck disable=SC2086  # the options are words
  report=$(wine "$parent" $arguments 2>&1 | tr -d '\r')
  grep -qx "status $status" <<<"$report" || { echo "FAIL: $arguments: not status $status"; failures=1; }
  grep -qF "$where: $expected" <<<"$report" || { echo "FAIL: $arguments: no '$expected' on the $where"; failures=1; }
  if [ -n "$unexpected" ] && grep -qF "$unexpected" <<<"$report"; then
    echo "FAIL: $arguments: '$unexpected' where it does not belong"
    failures=1
  fi
  [ "$failures" = 0 ] || { echo "$report" | sed 's/^/  /'; }
done <<CASES
$program --version|0|console|marqel $version (|
$program --help|0|console|Usage: marqel [OPTION]...|
$program --no-such-option|2|console|marqel: unknown option '--no-such-option'|
--output-to-pipe $program --version|0|pipe|marqel $version (|console: marqel
--output-to-pipe $program --no-such-option|2|console|marqel: unknown option '--no-such-option'|pipe:
CASES
[ "$failures" = 0 ] && echo PASS
exit "$failures"
