#!/usr/bin/env bash
# cmake/TestTemporary.cmake over a run's temporary folder in a folder of its own (standing for the
# machine's temporary folder): a run that leaves nothing passes; one that leaves a test program's
# folder, a file, or one of the app's folders beside the run's fails naming each, and either way
# the run's folder is gone after, and what stood beside it before the run is not named.
#   test-temporary-test.sh <cmake>
set -uo pipefail
cmake=$1
source "$(dirname "$0")/case.sh"
folder=$work/velmora-suite-0123456789ab
fixture() { "$cmake" -DFOLDER="$folder" -DMODE="$1" -DSETTLE=0 -P "$root/cmake/TestTemporary.cmake" >"$work/out" 2>&1; }

fixture fresh || fail "fresh: $(cat "$work/out")"
[ -d "$folder" ] || fail "fresh made no folder"
fixture check || fail "a run that left nothing failed: $(cat "$work/out")"
[ ! -e "$folder" ] || fail "the run's folder is left after its check"

mkdir -p "$work/velmora-run-before"
fixture fresh || fail "fresh: $(cat "$work/out")"
mkdir -p "$folder/velmora-tests-4242/stop-signals-4250-0" "$work/velmora-run-abcdef" "$work/velmora-tests-77"
touch "$folder/velmora-tests-4242/record.json" "$folder/left.txt"
if fixture check; then fail "a run that left things passed: $(cat "$work/out")"; fi
said=$(tr -s ' \n' ' ' <"$work/out")
for name in "velmora-tests-4242 (holding record.json, stop-signals-4250-0)" "left.txt" "$work/velmora-run-abcdef"; do
  [[ $said == *"$name"* ]] || fail "not named: $name in: $said"
done
for name in velmora-run-before velmora-tests-77; do
  [[ $said != *"$name"* ]] || fail "named though not this run's: $name in: $said"
done
[ ! -e "$folder" ] || fail "the run's folder is left after a failed check"
exit $fails
