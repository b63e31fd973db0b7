#!/usr/bin/env bash
# Two ctest runs of one build side by side, over a small build of its own that has the suite's
# run fixture (cmake/TestRunFixture.cmake) and one test, which leaves a file in its temporary
# folder and holds until this script lets it go. The second run begins while the first's test
# holds its file, and the first ends (its check and all) while the second's test still holds its
# own: each run had a folder of its own, neither's check names or removes the other's, both pass,
# and the folder standing for the machine's is left as it was (what a listing, ctest -N, left
# there removed once its ctest has ended).
#   test-runs-side-by-side-test.sh <cmake> <ctest>
set -uo pipefail
cmake=$1
ctest=$2
source "$(dirname "$0")/case.sh"
machine=$work/machine
signals=$work/signals
mkdir -p "$machine" "$signals" "$work/src"
cat >"$work/src/hold.sh" <<'HOLD'
# Leaves a file in its temporary folder, says where it runs, and holds until let go (at most a
# minute): the file must still be there.
touch "$TMPDIR/$ROLE-was-here" && echo "$TMPDIR" >"$SIGNALS/$ROLE-started"
for _ in $(seq 600); do [ -e "$SIGNALS/go-$ROLE" ] && break; sleep 0.1; done
[ -e "$SIGNALS/go-$ROLE" ] || { echo "never let go"; exit 1; }
[ -e "$TMPDIR/$ROLE-was-here" ] || { echo "its file was removed under it"; exit 1; }
rm "$TMPDIR/$ROLE-was-here"
HOLD
cat >"$work/src/CMakeLists.txt" <<EOF2
cmake_minimum_required(VERSION 3.20)
project(runs NONE)
enable_testing()
set(VELMORA_TEST_RUN_PREFIX velmora-suite-0123456789ab)
set(VELMORA_TEST_RUN_CHECK -DMACHINE=$machine -DSETTLE=0)
include($root/cmake/TestRunFixture.cmake)
velmora_run_temporary_fixture()
add_test(NAME Hold COMMAND bash $work/src/hold.sh)
EOF2
"$cmake" -S "$work/src" -B "$work/build" >"$work/configure.log" 2>&1 || fail "configure: $(cat "$work/configure.log")"
touch "$machine/before"
# A listing makes a run's folder and runs nothing: the next run removes it, its ctest gone.
(cd "$work/build" && TMPDIR=$machine "$ctest" -N >/dev/null 2>&1)
listed=$(cd "$machine" && ls -d velmora-suite-* 2>/dev/null)
[ -n "$listed" ] || fail "a listing made no run's folder"
started() { # waits (at most a minute) for the run $1's test to start
  for _ in $(seq 600); do [ -s "$signals/$1-started" ] && return 0; sleep 0.1; done
  return 1
}
run() { (cd "$work/build" && TMPDIR=$machine ROLE=$1 SIGNALS=$signals "$ctest" -V -j2 >"$work/$1.log" 2>&1) }
# The second begins once the first's test holds its file: what it finds of the first's is a
# running run's.
run a & a=$!
started a || fail "the first run's test never started: $(cat "$work/a.log")"
run b & b=$!
started b || fail "the second run's test never started: $(cat "$work/b.log")"
folder_a=$(cat "$signals/a-started" 2>/dev/null)
folder_b=$(cat "$signals/b-started" 2>/dev/null)
[ -n "$folder_a" ] && [ "$folder_a" != "$folder_b" ] || fail "the two runs share a folder: $folder_a"
touch "$signals/go-a"
wait $a || fail "the first run failed: $(cat "$work/a.log")"
[ -e "$folder_b/b-was-here" ] || fail "the first run removed the second's file"
touch "$signals/go-b"
wait $b || fail "the second run failed: $(cat "$work/b.log")"
for log in a b; do
  grep -q "The run left nothing in its temporary folder" "$work/$log.log" || fail "run $log: no check: $(cat "$work/$log.log")"
done
grep -q "$(basename "$folder_b")\|b-was-here" "$work/a.log" && fail "the first run names the second's: $(cat "$work/a.log")"
left=$(cd "$machine" && ls -A)
[ "$left" = before ] || fail "the runs left in the machine's folder: $left"
exit $fails
