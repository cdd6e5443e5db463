#!/usr/bin/env bash
# The Windows program under Wine follows a change of its preferences key made while it runs:
#   e2e-store-follows.sh MARQEL_EXE WINE_PREFIX
# "time/date" switched off in the registry (as the registry editor or an imported .reg file
# would) takes the strip's third status line away at its next showing, 15 pixels less.
set -u
exe=$1
prefix=$2
. "$(dirname "$0")/wine-e2e-lib.sh"

strip_hidden() { [ -z "$(visible_strip)" ]; }

start_wine_session "$prefix"
wineserver -w
wine reg delete 'HKCU\Software\Marqel' /f >/dev/null 2>&1
start_program
wait_for 30 "the strip shown at the left edge" strip_shown_after_touch 300
read -r _ _ _ before < <(geometry_of "$(visible_strip)")
xdotool mousemove 500 400
wait_for 10 "the strip hidden" strip_hidden

wine reg add 'HKCU\Software\Marqel' /v checkbox3 /t REG_SZ /d 0 /f >/dev/null 2>&1 || fail "reg add failed"
sleep 1
wait_for 30 "the strip shown again" strip_shown_after_touch 300
read -r _ _ _ after < <(geometry_of "$(visible_strip)")
expect_eq "$after" "$((before - 15))" "the strip's height after time/date was switched off in the registry (before: $before)"
echo "PASS"
