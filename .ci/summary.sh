# Sourced by .ci/run: what a run keeps of each test step, said again at its end. The caller sets
# `step_log` (the file holding the output of the step just run), `status` (its exit code),
# `skipped` and `failed` (what is kept so far).

# Keeps the names of a run's skipped tests and the reason each gave (CTest prints the output of
# failed tests only; a test's whole output is in its LastTest.log). A reason is read in the form
# GoogleTest prints it: a line ending in ": Skipped", the reason, then "[  SKIPPED ] <name>".
#   keep_skipped <build folder> <what build>
keep_skipped() {
  local names reasons log="$1/Testing/Temporary/LastTest.log"
  names=$(grep -E '^[[:space:]]*[0-9]+ - .* \(Skipped\)$' "$step_log" || true)
  [ -n "$names" ] || return 0
  skipped+="ci: $(printf "%s\n" "$names" | wc -l) skipped in $1 ($2):"$'\n'"$names"$'\n'
  reasons=$(awk '/: Skipped$/ { grab = 1; why = ""; next }
    grab && /^\[  SKIPPED \]/ { print "    " $4 ": " why; grab = 0; next }
    grab { why = why (why == "" ? "" : " ") $0 }' "$log" 2>/dev/null || true)
  if [ -n "$reasons" ]; then skipped+="$reasons"$'\n'; fi
}

# Keeps the names of a run's failed tests (CTest's list is rewritten by the next run).
# CTest exits 8 when tests failed; any other code is a step that stopped before its tests ended
# (setup, configure, a compile or link error, a killed compiler): that step is named with its code
# and the lines of its output that say why.
#   keep_failed <build folder> <what build>
keep_failed() {
  local log="$1/Testing/Temporary/LastTestsFailed.log"
  if [ "$status" -eq 8 ] && [ -s "$log" ]; then
    failed+="ci: failed in $1 ($2):"$'\n'"$(cat "$log")"$'\n'
  else
    failed+="ci: $1 ($2) exited $status before its tests ended:"$'\n'
    failed+="$(grep -E -m 20 '^FAILED:|error:|Killed|No space left|Error [0-9]|No tests were found' "$step_log" || true)"$'\n'
  fi
}

# Keeps the benchmark programs that failed or skipped a row with an error, as scripts/bench names
# each ("== <program> FAILED (status N): <why>").
#   keep_failed_benchmarks <build folder>
keep_failed_benchmarks() {
  failed+="ci: the benchmarks of $1 exited $status:"$'\n'
  failed+="$(grep -E '^== .* FAILED \(status [0-9]+\)(: .*)?$' "$step_log" || true)"$'\n'
}

# What was kept: the skips, then the failures.
print_summary() { printf "%s" "$skipped$failed"; }
