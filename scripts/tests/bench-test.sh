#!/usr/bin/env bash
# scripts/bench over a program one of whose rows ends with an error: the program ends well, and
# the script still fails it, names it and exits 1, in its brief run (CI's) and in its full one.
# Then over programs that die: one that says why, and one that prints nothing at all, each failed
# and named with the others still run.
#   bench-test.sh <folder holding bench_ErroredRow>
set -uo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/case.sh"

# The program's own status is 0: only the row says it failed.
status=0
"$bin/bench_ErroredRow" --benchmark_min_time=0.01 >"$work/own" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the program itself ended with status $status"
grep -q 'ERROR OCCURRED' "$work/own" || fail "the program's row did not end with an error: $(cat "$work/own")"

for mode in --brief full; do
  args=()
  [ "$mode" = --brief ] && args=(--brief)
  status=0
  VELMORA_BENCH_BIN="$bin" VELMORA_BENCH_BUILD="$work/build" VELMORA_BENCH_REPS=2 \
    "$root/scripts/bench" "${args[@]}" ErroredRow >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$mode: scripts/bench ended with status $status, not 1"
  grep -q '^== ErroredRow FAILED (status 1): BM_.* ERROR OCCURRED' "$work/err" || fail "$mode: no FAILED line saying why: $(cat "$work/err")"
  grep -qx 'failed: ErroredRow' "$work/err" || fail "$mode: the program is not named among the failed"
done

# Programs that abort, one with a last word and one silent, beside one that runs.
dying=$work/dying
mkdir -p "$dying"
printf '#!/bin/sh\necho "malloc(): corrupted top size" >&2\nkill -ABRT $$\n' >"$dying/bench_Says"
printf '#!/bin/sh\nkill -ABRT $$\n' >"$dying/bench_Silent"
cp "$bin/bench_ErroredRow" "$dying/bench_Runs"
chmod +x "$dying/bench_Says" "$dying/bench_Silent"
status=0
VELMORA_BENCH_BIN="$dying" VELMORA_BENCH_BUILD="$work/build" \
  "$root/scripts/bench" --brief Says Silent Runs >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "dying: scripts/bench ended with status $status, not 1"
grep -qx '== Says FAILED (status 134): malloc(): corrupted top size' "$work/err" ||
  fail "dying: no FAILED line with the program's last word: $(cat "$work/err")"
grep -qx '== Silent FAILED (status 134)' "$work/err" || fail "dying: the silent program is not failed alone: $(cat "$work/err")"
grep -q '^== Runs$' "$work/out" || fail "dying: the programs after them did not run"
grep -qx 'failed: Says Silent Runs' "$work/err" || fail "dying: the failed are not named: $(cat "$work/err")"
exit $fails
