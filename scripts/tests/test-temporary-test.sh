#!/usr/bin/env bash
# cmake/TestTemporary.cmake over a run's temporary folder in a folder of its own (standing for the
# machine's temporary folders): a run that leaves nothing passes; one that leaves a test program's
# folder, a file, or anything new beside the run's folder (hidden names too) fails naming each,
# and either way the run's folder is gone after. What stood beside it before the run, another
# run's folder (of this build or another) and a test program's run by hand are neither named nor
# touched; a folder that is no run's is refused, and left as it stands.
#   test-temporary-test.sh <cmake>
set -uo pipefail
cmake=$1
source "$(dirname "$0")/case.sh"
folder=$work/velmora-suite-0123456789ab-4000-a1B2c3
fixture() {
  "$cmake" -DFOLDER="$folder" -DMACHINE="$work" -DMODE="$1" -DSETTLE=0 -P "$root/cmake/TestTemporary.cmake" >"$work/out" 2>&1
}

mkdir "$folder"
fixture fresh || fail "fresh: $(cat "$work/out")"
fixture check || fail "a run that left nothing failed: $(cat "$work/out")"
[ ! -e "$folder" ] || fail "the run's folder is left after its check"
[ ! -e "$folder.before" ] || fail "the run's note is left after its check"
fixture fresh && fail "fresh passed without the run's folder: $(cat "$work/out")"

mkdir -p "$work/velmora-run-before" "$work/other-before"
mkdir "$folder"
touch "$folder/planted"
fixture fresh && fail "fresh passed on a folder that is not empty: $(cat "$work/out")"
rm "$folder/planted"
fixture fresh || fail "fresh: $(cat "$work/out")"
other=$work/velmora-suite-0123456789ab-4001-x9Y8z7
mkdir -p "$folder/velmora-tests-4242-Qw3rTy/stop-signals-4250-0" "$work/velmora-run-abcdef" "$work/velmora-tests-77-AbCdEf" \
  "$other/velmora-tests-4300-ZzZzZz" "$work/velmora-suite-fedcba987654-5000-Aa11Bb"
touch "$folder/velmora-tests-4242-Qw3rTy/record.json" "$folder/left.txt" "$work/gtest_captured_stream.Ab12Cd" "$work/.hidden-left" \
  "$other.before"
if fixture check; then fail "a run that left things passed: $(cat "$work/out")"; fi
said=$(tr -s ' \n' ' ' <"$work/out")
for name in "velmora-tests-4242-Qw3rTy (holding record.json, stop-signals-4250-0)" "left.txt" "$work/velmora-run-abcdef" \
  "$work/gtest_captured_stream.Ab12Cd" "$work/.hidden-left"; do
  [[ $said == *"$name"* ]] || fail "not named: $name in: $said"
done
for name in velmora-run-before other-before velmora-tests-77 4001 fedcba987654; do
  [[ $said != *"$name"* ]] || fail "named though not this run's: $name in: $said"
done
[ ! -e "$folder" ] || fail "the run's folder is left after a failed check"
[ -d "$other/velmora-tests-4300-ZzZzZz" ] && [ -e "$other.before" ] || fail "another run's folder was touched"

# A folder that is no run's (a TMPDIR set by hand) is neither checked nor removed.
mkdir -p "$work/mine" && touch "$work/mine/kept"
if "$cmake" -DFOLDER="$work/mine" -DMACHINE="$work" -DMODE=check -DSETTLE=0 -P "$root/cmake/TestTemporary.cmake" >"$work/out" 2>&1; then
  fail "a folder that is no run's was checked: $(cat "$work/out")"
fi
[ -e "$work/mine/kept" ] || fail "a folder that is no run's was emptied"
exit $fails
