#!/usr/bin/env bash
# A machine with 64 GB whose memory line is wider than the strip's columns: /proc/meminfo is a
# file of this test's own, bound over the real one in a private mount namespace, and its
# available figure changes ten times a second between 6, 7 and 8 digits. The reveal widens the
# strip once, for the line with the total's digits: docked it keeps its width over 30 ticks,
# floating its size never changes, and the size column of no view stays 0 pixels wide and
# shows nothing (no total) beside the widened status lines.
HERE=$(cd "$(dirname "$0")" && pwd)
SKIP=77
if [ -z "${MARQEL_E2E_NAMESPACE:-}" ]; then
  unshare -m --propagation private true 2>/dev/null ||
    { echo "SKIP: unshare -m is not permitted here (it needs root or CAP_SYS_ADMIN)"; exit $SKIP; }
  exec env MARQEL_E2E_NAMESPACE=1 unshare -m --propagation private bash "$0" "$@"
fi

. "$HERE/lib.sh"
MEMINFO="$E2E_DIR/meminfo"
TOTAL_KB=65757200

write_meminfo() {
  printf 'MemTotal:       %s kB\nMemFree:         1000000 kB\nMemAvailable:   %s kB\nSwapTotal:      67108860 kB\nSwapFree:       %s kB\n' \
    "$TOTAL_KB" "$1" "$2" >"$MEMINFO"
}
write_meminfo 58212044 67108860
mount --bind "$MEMINFO" /proc/meminfo || fail "could not bind the machine's meminfo"
grep -q "$TOTAL_KB" /proc/meminfo || fail "the bound meminfo is not seen"

# Changes the available figures while the strip is shown and prints the strip's client size
# at each of 30 ticks, one line each.
sizes_over_30_ticks() {
  local available=(900000 58212044 9000000) swap_free=(67108860 1024 500000) i id
  for i in $(seq 0 29); do
    write_meminfo "${available[$((i % 3))]}" "${swap_free[$((i % 3))]}"
    sleep 0.1
    id=$(visible_window Form1)
    [ -n "$id" ] || fail "the strip is not shown at tick $i"
    geometry_of "$id" | awk '{print $3, $4}'
  done
}

expect_one_size() {
  local sizes=$1 what=$2
  [ "$(echo "$sizes" | sort -u | wc -l)" = 1 ] || fail "$what changed size: $(echo "$sizes" | sort | uniq -c | tr '\n' ';')"
}

# No view: the columns alone would make the strip 93 pixels wide, so the memory line widens it.
mkdir -p "$(dirname "$(store_file)")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n"radiobutton"="0"\n' >"$(store_file)"
start_display
start_marqel

touch_left_edge 300
xdotool mousemove 20 300
docked=$(sizes_over_30_ticks)
expect_one_size "$docked" "the docked strip"
read -r w h <<<"$(echo "$docked" | head -n 1)"
echo "docked: $w $h over 30 ticks"
[ "$w" -gt 93 ] || fail "the memory line did not widen the strip ($w)"

# The size column is 0 pixels wide: right of the left column (x 2..89) the columns' rows show
# the strip's face alone, no silver and no text. The rows are the lowest 40 pixels above the
# frame, where the total stands.
strip=$(visible_window Form1)
import -window "$strip" "$E2E_DIR/no_view.png" || fail "no screenshot"
colours=$(convert "$E2E_DIR/no_view.png" -crop "$((w - 95 - 3))x40+95+$((h - 44))" +repage -unique-colors txt:- | grep -c '^[0-9]')
expect_eq "$colours" 1 "colours right of the left column with no view"

float_the_strip
xdotool mousemove 700 700
floating=$(sizes_over_30_ticks)
expect_one_size "$floating" "the floating strip"
echo "floating: $(echo "$floating" | head -n 1) over 30 ticks"
