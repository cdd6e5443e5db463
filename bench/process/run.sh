#!/usr/bin/env bash
# Whole-process benchmark: the real program under Xvfb, measured in each state side by side, in
# the same window of time, with a baseline that only reads the pointer ten times a second.
#   bench/process/run.sh <marqel> <baseline> [seconds per state] [rounds]
# The pointer mover (pointer_mover, beside the baseline) scripts a hand's motion that both see.
# Each round measures four states: docked and hidden with the pointer at rest, the same with the
# pointer moving, shown (status lines ten times a second), floating. CPU time is every thread's,
# ended threads included (sample_cpu.py); the ratio to the baseline is taken per window. Prints
# the median of the rounds and the spread (lowest-highest), peak resident and proportional
# memory, and the time from start to the strip shown at a waiting pointer.
set -u
MARQEL_BIN=$1 BASELINE_BIN=$2 SECONDS_PER_STATE=${3:-10} ROUNDS=${4:-5}
MOVER_BIN=$(dirname "$BASELINE_BIN")/pointer_mover
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../tests/e2e/lib.sh"
start_display
RESULTS=$(mktemp "${TMPDIR:-/tmp}/marqel-bench-results.XXXXXX")
MOVER_PID="" BASELINE_PID=""

# Appends "state marqel_cpu baseline_cpu marqel_wakeups baseline_wakeups" for one window.
measure() {
  local state=$1 ours base
  { read -r ours_cpu ours_wake; read -r base_cpu base_wake; } < <(
    python3 "$HERE/sample_cpu.py" "$SECONDS_PER_STATE" "$MARQEL_GROUP" "$BASELINE_PID")
  echo "$state $ours_cpu $base_cpu $ours_wake $base_wake" >>"$RESULTS"
}

# Start: the pointer waits at the edge; the strip shows on the second tick.
xdotool mousemove 0 300
start_ns=$(date +%s%N)
"$MARQEL_BIN" >"$E2E_DIR/marqel.log" 2>&1 &
MARQEL_PID=$!
wait_for 10 "the strip is shown" window_mapped Form1
shown_ms=$((($(date +%s%N) - start_ns) / 1000000))

# Marqel's free-space helper leaves its parent; it is known by the HOME it inherited.
helpers=$(for p in $(pgrep -x marqel-space); do
  tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "HOME=$HOME" && echo "$p"; done)
MARQEL_GROUP=$(echo "$MARQEL_PID" $helpers | tr ' ' ',')

"$BASELINE_BIN" &
BASELINE_PID=$!
trap '[ -n "$MOVER_PID" ] && kill $MOVER_PID; kill $BASELINE_PID 2>/dev/null; rm -f "$RESULTS"; cleanup' EXIT

for round in $(seq 1 "$ROUNDS"); do
  xdotool mousemove 600 400
  wait_for 2 "the strip hides" window_unmapped Form1
  sleep 1   # the pointer has come to rest
  measure hidden-rest
  "$MOVER_BIN" &
  MOVER_PID=$!
  sleep 0.5
  measure hidden-moving
  kill "$MOVER_PID"
  wait "$MOVER_PID" 2>/dev/null
  MOVER_PID=""
  touch_left_edge 300
  strip=$(visible_window Form1)
  read -r _ y w h < <(geometry_of "$strip")
  xdotool mousemove "$((w / 2))" "$((y + h / 2))"
  measure shown
  click_in "$strip" "$((w - 45 + 7))" 8
  wait_for 2 "the floating strip" window_mapped Form1
  xdotool mousemove 700 600
  measure floating
  floating=$(visible_window Form1)
  read -r _ _ fw _ < <(geometry_of "$floating")
  click_in "$floating" "$((fw - 4 - 45 + 7))" 8
  wait_for 2 "the docked strip is hidden" window_unmapped Form1
  echo "round $round of $ROUNDS measured" >&2
done

hwm=$(awk '/VmHWM/ {print $2}' "/proc/$MARQEL_PID/status")
pss=$(awk '/^Pss:/ {print $2}' "/proc/$MARQEL_PID/smaps_rollup")
base_hwm=$(awk '/VmHWM/ {print $2}' "/proc/$BASELINE_PID/status")
threads=$(ls "/proc/$MARQEL_PID/task" | wc -l)
helper_hwm=0
for helper in $helpers; do
  helper_hwm=$((helper_hwm + $(awk '/VmHWM/ {print $2}' "/proc/$helper/status" 2>/dev/null || echo 0)))
done

# Per state: medians over the rounds with lowest-highest, of the CPU seconds per minute, the
# ratio, and the wake-ups per second of each program.
python3 - "$RESULTS" "$SECONDS_PER_STATE" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
seconds = float(sys.argv[2])
def spread(values, fmt):
    values = sorted(values)
    return f"{fmt % statistics.median(values)} [{fmt % values[0]}-{fmt % values[-1]}]"
print(f"{'state':<16} {'Marqel CPU s/min':>24} {'baseline CPU s/min':>24} {'ratio':>20} {'wake-ups/s Marqel':>20} {'baseline':>10}")
for state in ["hidden-rest", "hidden-moving", "shown", "floating"]:
    mine = [r for r in rows if r[0] == state]
    ours = [float(r[1]) * 60 / seconds for r in mine]
    base = [float(r[2]) * 60 / seconds for r in mine]
    ratio = [o / b for o, b in zip(ours, base) if b > 0]
    wake = [int(r[3]) / seconds for r in mine]
    base_wake = [int(r[4]) / seconds for r in mine]
    print(f"{state:<16} {spread(ours, '%.4f'):>24} {spread(base, '%.4f'):>24} {spread(ratio, '%.2f'):>20}"
          f" {spread(wake, '%.1f'):>20} {statistics.median(base_wake):>10.1f}")
print(f"({len(rows) // 4} rounds of {seconds:g} s per state; median [lowest-highest])")
PY
kib() { awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; }
echo "peak resident memory: $(kib "$hwm") (baseline $(kib "$base_hwm")); proportional: $(kib "$pss"); threads at the end: $threads"
[ -n "$helpers" ] && echo "helper processes: $(echo $helpers | wc -w), peak resident $(kib "$helper_hwm") together"
echo "start to the strip shown at a waiting pointer: ${shown_ms} ms (the first tick is one interval earlier)"
