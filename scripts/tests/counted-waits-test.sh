#!/usr/bin/env bash
# scripts/counted-waits over a small tree of test sources: it names the file and line of each
# counted wait on a server or a launched run, and passes a wait on frames alone, the served forms
# and a counted wait marked as one on frames.
set -uo pipefail
source "$(dirname "$0")/case.sh"
mkdir -p "$work/shell/tests" "$work/games/tests"

# A server's test: two counted waits (lines 5 and 9), the served forms and a marked one.
cat >"$work/shell/tests/IconsTests.cpp" <<'CPP'
#include "engine/testing/TestServer.h"
TEST_F(T, A)
{
    srv.Start();
    for (int i = 0; i < 600 && engine::RequestsInFlight() > 0; ++i) Step(1);
    ASSERT_TRUE(StepUntil([] { return engine::RequestsInFlight() == 0; }, 600));
    for (int counted = 0; counted < 600 && !status;) {
        if (StepCounted()) ++counted;
    }
    for (int frame = 0; frame < 90 && !answered; ++frame) {
        Step();
        answered = log->Contains("answer");
    }
    // The panel's fade (a frame-time wait).
    for (int i = 0; i < 90 && !faded; ++i) Step();
    for (int i = 0; i < 60; ++i) Step(); // a number of frames, no wait
}
CPP
# A game's test without a server: a wait on its own events is one on frames.
cat >"$work/games/tests/GameTests.cpp" <<'CPP'
TEST_F(G, B)
{
    for (int i = 0; i < 600 && hub->Count("finish") == 0; ++i) Step();
    for (int i = 0; i < 600 && loader->RequestsInFlight() > 0; ++i) Step();
}
CPP

status=0
"$root/scripts/counted-waits" "$work" >"$work/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "the check ended with status $status, not 1: $(cat "$work/out")"
for at in shell/tests/IconsTests.cpp:5 shell/tests/IconsTests.cpp:10 games/tests/GameTests.cpp:4; do
  grep -q "^$at: a wait on another thread counts frames" "$work/out" || fail "$at is not named: $(cat "$work/out")"
done
found=$(grep -c ': a wait on another thread counts frames' "$work/out")
[ "$found" -eq 3 ] || fail "$found waits named, not 3: $(cat "$work/out")"

# With the waits served, the tree passes.
sed -i -e '5d' "$work/shell/tests/IconsTests.cpp" -e '/frame < 90/,+3d' "$work/shell/tests/IconsTests.cpp"
sed -i -e '/RequestsInFlight/d' "$work/games/tests/GameTests.cpp"
status=0
"$root/scripts/counted-waits" "$work" >"$work/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the served tree fails the check: $(cat "$work/out")"
exit $fails
