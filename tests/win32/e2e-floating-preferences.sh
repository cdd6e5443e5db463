#!/usr/bin/env bash
# The Windows program under Wine on a private X server, with no window manager:
#   e2e-floating-preferences.sh MARQEL_EXE WINE_PREFIX
# "?" on the floating strip opens the preferences window painted, its OK button and its two
# group boxes drawn, while the strip is still on the screen. Hiding the floating strip (a window
# with a title bar, which Wine hands to the window manager) holds the program for two seconds
# here, where Wine waits in vain for a window manager to answer: the preferences window, shown
# first, must not wait that long for its paint. Where Wine hides the strip at once there is
# nothing to tell, and the test is skipped (77).
set -u
exe=$1
prefix=$2
. "$(dirname "$0")/wine-e2e-lib.sh"

start_wine_session "$prefix"
wine reg delete 'HKCU\Software\Marqel' /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Marqel' /v checkbox4 /d 0 /f >/dev/null 2>&1  # no Tivrel: the pointer is the test's
wineserver -w

start_program

# The strip opens beside the pointer, and floats where it stood: a touch at 620 keeps it below
# the preferences window (147 to 429), so nothing of the strip covers the pixels looked at.
wait_for 30 "the strip shown at the left edge" strip_shown_after_touch 620
read -r x y w h < <(geometry_of "$(visible_strip)")
click_at $((x + w - 45 + 7)) $((y + 8))  # the check box: the strip floats
floating_strip() { xdotool search --onlyvisible --name '^ $' 2>/dev/null | head -n 1; }
floating_strip_shown() { [ -n "$(floating_strip)" ]; }
wait_for 10 "the floating strip" floating_strip_shown
sleep 0.5
read -r fx fy fw fh < <(geometry_of "$(floating_strip)")
[ "$fy" -gt 429 ] || fail "the floating strip at $fx $fy, $fw x $fh lies over the preferences window"

# Wine draws the tool window's frame inside its X window: 2 pixels on each side and a title
# bar of 12 above the client area, which holds "?" where the docked strip holds it.
click_at $((fx + fw - 2 - 30 + 7)) $((fy + 14 + 8))
wait_for 10 "the preferences window" preferences_shown

# One screenshot at a time tells both: whether each of OK (147, 152, 62 x 49), "Tivrel" (8, 128,
# 121 x 89) and "Marqel" (8, 8, 209 x 113) in the window at 231, 147 shows something drawn, and
# whether the floating strip is still on the screen. Read from the same pixels, the two cannot
# cross a change between two looks, however slowly a loaded machine takes the screenshots.
shot=$E2E_DIR/shot.ppm
look() {
  import -display "$DISPLAY" -window root -depth 8 "ppm:$shot" 2>/dev/null || return 1
  python3 "$(dirname "$0")/../e2e/wayland/shown_rect.py" "$shot" --drawn \
    62x49+378+299 121x89+239+275 209x113+239+155 "${fw}x${fh}+${fx}+${fy}"
}

first=1
deadline=$(($(date +%s) + 10))
while [ "$(date +%s)" -le "$deadline" ]; do
  read -r ok tivrel marqel strip < <(look) || fail "no screenshot"
  painted=0
  [ "$ok$tivrel$marqel" = 111 ] && painted=1
  if [ "$strip" = 1 ]; then
    if [ "$painted" = 1 ]; then
      if [ -n "${MARQEL_SHOTS:-}" ]; then
        convert "$shot" "$MARQEL_SHOTS/windows-preferences-from-floating.png"
      fi
      echo PASS
      exit 0
    fi
  elif [ "$first" = 1 ]; then
    skip "Wine hid the floating strip at once"
  else
    fail "the floating strip went while the preferences window was still unpainted (OK, Tivrel, Marqel drawn: $ok $tivrel $marqel)"
  fi
  first=0
  sleep 0.1
done
fail "the preferences window was not painted within 10 s"
