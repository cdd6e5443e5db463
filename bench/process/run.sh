#!/usr/bin/env bash
# Whole-process benchmark: the real program under Xvfb, side by side in one run with a baseline
# that only reads the pointer ten times a second.
#   bench/process/run.sh <marqel> <baseline> [seconds per state]
# Prints CPU seconds per minute in each state and the ratio to the baseline, peak resident and
# proportional memory, and the time from start to the strip shown at a waiting pointer.
set -u
MARQEL_BIN=$1 BASELINE_BIN=$2 SECONDS_PER_STATE=${3:-20}
. "$(dirname "$0")/../../tests/e2e/lib.sh"
start_display

# CPU time in nanoseconds from the scheduler's own account, far finer than the clock ticks of
# /proc/PID/stat.
cpu_ns() { awk '{print $1}' "/proc/$1/schedstat"; }
per_minute() { awk -v t="$1" -v s="$SECONDS_PER_STATE" 'BEGIN {printf "%.4f", t / 1e9 * 60 / s}'; }

# CPU seconds per minute of the program and of the baseline over the same window: "ours base".
measure_cpu() {
  local ours0 base0 ours1 base1
  ours0=$(cpu_ns "$MARQEL_PID") base0=$(cpu_ns "$BASELINE_PID")
  wake0=$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$MARQEL_PID/status")
  sleep "$SECONDS_PER_STATE"
  ours1=$(cpu_ns "$MARQEL_PID") base1=$(cpu_ns "$BASELINE_PID")
  wake1=$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$MARQEL_PID/status")
  echo "wake-ups per second: $(( (wake1 - wake0) / SECONDS_PER_STATE ))" >&2
  echo "$(per_minute $((ours1 - ours0))) $(per_minute $((base1 - base0)))"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
kib() { awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; }

# Start: the pointer waits at the edge; the strip shows on the second tick.
xdotool mousemove 0 300
start_ns=$(date +%s%N)
"$MARQEL_BIN" >"$E2E_DIR/marqel.log" 2>&1 &
MARQEL_PID=$!
wait_for 10 "the strip is shown" window_mapped Form1
shown_ms=$((($(date +%s%N) - start_ns) / 1000000))

"$BASELINE_BIN" &
BASELINE_PID=$!
trap 'kill $BASELINE_PID 2>/dev/null; cleanup' EXIT

# Docked and hidden.
xdotool mousemove 600 400
wait_for 2 "the strip hides" window_unmapped Form1
read -r hidden_cpu hidden_base < <(measure_cpu)
# Shown: the status lines refresh ten times a second.
touch_left_edge 300
strip=$(visible_window Form1)
read -r _ y w h < <(geometry_of "$strip")
xdotool mousemove "$((w / 2))" "$((y + h / 2))"
read -r shown_cpu shown_base < <(measure_cpu)
# Floating.
click_in "$strip" "$((w - 45 + 7))" 8
wait_for 2 "the floating strip" window_mapped Form1
xdotool mousemove 700 600
read -r floating_cpu floating_base < <(measure_cpu)

hwm=$(awk '/VmHWM/ {print $2}' "/proc/$MARQEL_PID/status")
pss=$(awk '/^Pss:/ {print $2}' "/proc/$MARQEL_PID/smaps_rollup")
base_hwm=$(awk '/VmHWM/ {print $2}' "/proc/$BASELINE_PID/status")

printf '%-28s %14s %18s %10s\n' "state" "Marqel CPU s/min" "baseline CPU s/min" "ratio"
row() { printf '%-28s %14s %18s %10s\n' "$1" "$2" "$3" "$(ratio "$2" "$3")"; }
row "docked and hidden" "$hidden_cpu" "$hidden_base"
row "shown, status lines 10/s" "$shown_cpu" "$shown_base"
row "floating" "$floating_cpu" "$floating_base"
echo "peak resident memory: $(kib "$hwm") (baseline $(kib "$base_hwm")); proportional: $(kib "$pss")"
echo "start to the strip shown at a waiting pointer: ${shown_ms} ms (the first tick is one interval earlier)"
