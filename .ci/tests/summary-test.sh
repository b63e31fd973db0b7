#!/usr/bin/env bash
# The CI run's closing summary (.ci/summary.sh), read from recorded test steps: a step's output
# and its build folder's CTest logs give the skipped tests with the reason each gave and the
# failed ones; a step that stopped before its tests is named with the lines that say why, a
# benchmark step with the programs that failed. The window test's own skip, without a display,
# is read as the others.
#   summary-test.sh <cmake>
set -euo pipefail
cmake=${1:-cmake}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/../summary.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
# what, the summary expected (on stdin)
expect() {
  cat >"$work/expected"
  print_summary >"$work/actual"
  if ! diff -u "$work/expected" "$work/actual"; then
    echo "FAIL: $1"
    fails=1
  fi
}

cd "$here/recorded"
skipped="" failed="" status=8 step_log=step.log
keep_failed build checked
keep_skipped build checked
status=1 step_log=stopped.log
keep_failed build-rel optimised
keep_skipped build-rel optimised
expect "skips with their reasons, then failures" <<'SUMMARY'
ci: 2 skipped in build (checked):
	  2 - RestServerTest.AnswersFromTheLocalServer (Skipped)
	  3 - PackedContentTest.EverySampleIsPacked (Skipped)
    RestServerTest.AnswersFromTheLocalServer: no port on 127.0.0.1 could be bound
    PackedContentTest.EverySampleIsPacked: the packed content is missing run scripts/build first
ci: failed in build (checked):
4:LogMaskerShapes.APlantedSecretNeverAppears
ci: build-rel (optimised) exited 1 before its tests ended:
FAILED: httx/CMakeFiles/httx.dir/Unity/unity_3_cxx.cxx.o
/ci/velmora/httx/Loggers/LogMasker.cpp:396:5: error: use of undeclared identifier 'exacts'
SUMMARY

# A benchmark step where one program skipped its rows with an error and another ran.
skipped="" failed="" status=1 step_log=bench.log
keep_failed_benchmarks build-rel
expect "the benchmarks that failed" <<'SUMMARY'
ci: the benchmarks of build-rel exited 1:
== MathLessons FAILED (status 1): BM_LoadEquationLessonScene ERROR OCCURRED: 'the lesson scene did not load'
SUMMARY

# The window test run where there is no display, framed as CTest keeps a test's output.
mkdir -p "$work/build/Testing/Temporary"
{
  printf '1/1 Testing: AppRunsCleanInAWindow\nOutput:\n%s\n' "$(printf -- '-%.0s' {1..58})"
  env -u DISPLAY -u WAYLAND_DISPLAY "$cmake" -DNAME=AppRunsCleanInAWindow -DWINDOW=ON -P "$root/cmake/CheckAppRun.cmake" 2>&1
  printf '<end of output>\n'
} >"$work/build/Testing/Temporary/LastTest.log"
printf '\t  1 - AppRunsCleanInAWindow (Skipped)\n' >"$work/step.log"
cd "$work"
skipped="" failed="" status=0 step_log=step.log
keep_skipped build window
expect "the window test's skip" <<'SUMMARY'
ci: 1 skipped in build (window):
	  1 - AppRunsCleanInAWindow (Skipped)
    AppRunsCleanInAWindow: no display for a window (run it under xvfb-run -a)
SUMMARY

exit $fails
