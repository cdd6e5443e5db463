#!/usr/bin/env bash
# The Windows program under Wine on a private X server, with no window manager:
#   e2e-preferences.sh MARQEL_EXE WINE_PREFIX
# A touch of the left screen edge shows the strip; its "?" opens the preferences window at
# 231, 147, 226 x 282; OK stores the seven values in HKEY_CURRENT_USER\Software\Marqel, read from
# the prefix's user.reg once Wine has written it; "X" ends the program with status 0.
set -u
exe=$1
prefix=$2
. "$(dirname "$0")/wine-e2e-lib.sh"

start_wine_session "$prefix"
wine reg delete 'HKCU\Software\Marqel' /f >/dev/null 2>&1
wineserver -w

start_program

# The strip starts 0 pixels high, so nothing is mapped until the left edge is touched.
wait_for 30 "the strip shown at the left edge" strip_shown_after_touch 300
read -r x y w h < <(geometry_of "$(visible_strip)")
expect_eq "$x" 0 "the strip's left"

click_at $((x + w - 30 + 7)) $((y + 8))  # "?", second from the right in the heading row
wait_for 10 "the preferences window" preferences_shown
read -r px py pw ph < <(geometry_of "$(visible_preferences)")
expect_eq "$px $py $pw $ph" "231 147 226 282" "the preferences window's bounds"
window_shown "$(visible_strip)" && fail "the strip is still shown beside the preferences window"

click_at $((231 + 147 + 31)) $((147 + 152 + 24))  # OK
wait_for 10 "the preferences window to close" preferences_hidden

wait_for 10 "the strip shown again" strip_shown_after_touch 300
read -r x y w h < <(geometry_of "$(visible_strip)")
click_at $((x + w - 15 + 7)) $((y + 8))  # "X"
expect_exit_status 0 30
wineserver -w

section=$(registry_section "$prefix/user.reg" 'Software\\\\Marqel')
for pair in '"radiobutton"="1"' '"checkbox1"="1"' '"checkbox2"="1"' '"checkbox3"="1"' '"checkbox4"="0"' \
  '"sensitivity"="27"' '"shift"="2"'; do
  grep -qxF "$pair" <<<"$section" || fail "HKEY_CURRENT_USER\\Software\\Marqel lacks $pair; it holds: $section"
done
echo PASS
