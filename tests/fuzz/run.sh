#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build for SECONDS each, starting from the seeds in corpus/ and the
# inputs earlier runs kept (BUILD/fuzz-corpus). An input that breaks a property is saved as
# BUILD/fuzz-crashes/<fuzzer>-crash-<hash>; copy it into corpus/<fuzzer>/ so that the corpus
# test keeps it. Exits 1 when any fuzzer found one.
# Usage: tests/fuzz/run.sh BUILD SECONDS
set -uo pipefail
build=${1:?usage: run.sh BUILD SECONDS}
seconds=${2:-30}
here=$(cd "$(dirname "$0")" && pwd)
crashes="$build/fuzz-crashes"
mkdir -p "$crashes"

failed=()
for fuzzer in number_rule regfile mountinfo volume_labels meminfo format_size; do
  program="$build/tests/fuzz/targets/fuzz_$fuzzer"
  [ -x "$program" ] || { echo "fuzz: $program is missing: build the fuzz preset first" >&2; exit 2; }
  kept="$build/fuzz-corpus/$fuzzer"
  mkdir -p "$kept"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096
           -artifact_prefix="$crashes/$fuzzer-" -print_final_stats=1)
  [ -f "$here/dict/$fuzzer.dict" ] && options+=(-dict="$here/dict/$fuzzer.dict")
  log="$build/fuzz-$fuzzer.log"
  "$program" "${options[@]}" "$kept" "$here/corpus/$fuzzer" >"$log" 2>&1
  status=$?
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | awk '{print $2}')
  inputs=$(find "$kept" -type f | wc -l)
  if [ "$status" -eq 0 ]; then
    printf 'fuzz %-14s %4ss  %10s runs  coverage %5s  corpus %5s  ok\n' "$fuzzer" "$seconds" "${runs:-?}" "${coverage:-?}" "$inputs"
  else
    printf 'fuzz %-14s FAILED (status %s), see %s\n' "$fuzzer" "$status" "$log"
    grep -E 'property broken|ERROR: |SUMMARY: |Test unit written' "$log" | head -n 5
    failed+=("$fuzzer")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: broken properties in: ${failed[*]}" >&2; exit 1; }
