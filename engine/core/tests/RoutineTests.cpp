/*
 * Checks when routines and delayed calls run, and what ends them early. Starting a routine runs it
 * up to its first wait, and each step of the engine then resumes those whose wait is over. The
 * host behaviour writes to its trace around every wait, so the trace shows how far a routine got.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace engine;

namespace {

class RoutineTest : public test::EngineTest {};

struct Host : Behaviour {
    std::vector<std::string> trace;
    // Logs the frame number on waking, so the test can tell the exact frame in which the wait
    // ended.
    Routine Waits(float seconds)
    {
        trace.push_back("begin");
        co_await WaitForSeconds{seconds};
        trace.push_back("after " + std::to_string(Time::FrameCount()));
    }
    Routine Inner()
    {
        trace.push_back("inner");
        co_await NextFrame{};
        trace.push_back("inner done");
    }
    // Waits for another routine, so "outer done" may come only after the inner one has run to its
    // end.
    Routine Outer()
    {
        trace.push_back("outer");
        co_await Inner();
        trace.push_back("outer done");
    }
    Routine Forever()
    {
        for (;;) {
            trace.push_back("tick");
            co_yield nullptr;
        }
    }
    // Switches its own object off in its body, nested one routine deep or not.
    Routine SwitchesItselfOff(bool nested)
    {
        trace.push_back("begin");
        co_await NextFrame{};
        // Either way the object goes off while this routine is running. In the nested form the
        // inner routine meets the next wait first, so this one is not resumed.
        if (nested) co_await TurnOff();
        else GetSceneObject()->SetActive(false);
        trace.push_back("after the switch");
        co_await NextFrame{};
        trace.push_back("never");
    }
    Routine TurnOff()
    {
        GetSceneObject()->SetActive(false);
        trace.push_back("inner after the switch");
        co_await NextFrame{};
        trace.push_back("never");
    }
    Routine StopsAll()
    {
        co_await NextFrame{};
        // Stops the routine that makes this call too. Its body goes on to the next wait, so the
        // line after it is still logged.
        StopAllRoutines();
        trace.push_back("after the stop");
        co_await NextFrame{};
        trace.push_back("never");
    }
    Routine Throws()
    {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFrameThatPassesTheTime)
{
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    host->StartRoutine(host->Waits(0.5f));
    // No step has run yet: the body up to the first wait runs inside StartRoutine.
    EXPECT_THAT(host->trace, ::testing::ElementsAre("begin"));
    Step(29, 1.0f / 60); // 0.483 s
    EXPECT_EQ(host->trace.size(), 1u);
    Step(1, 1.0f / 60); // 0.5 s
    EXPECT_THAT(host->trace, ::testing::ElementsAre("begin", "after 30"));
}

TEST_F(RoutineTest, NestedRoutinesRunInOrder)
{
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    auto c = host->StartRoutine(host->Outer());
    EXPECT_TRUE(c.IsRunning());
    Step();
    // One step is enough. When the inner routine ends, the outer one goes on in the same frame.
    EXPECT_THAT(host->trace, ::testing::ElementsAre("outer", "inner", "inner done", "outer done"));
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, StopsWhenTheObjectIsDeactivatedOrDestroyed)
{
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    auto c = host->StartRoutine(host->Forever());
    Step(2);
    // One tick comes from the start itself and one from each of the two frames.
    EXPECT_EQ(host->trace.size(), 3u);
    host->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(c.IsRunning());
    host->GetSceneObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(host->trace.size(), 3u) << "a stopped routine does not come back";

    auto c2 = host->StartRoutine(host->Forever());
    Object::Destroy(host->GetSceneObject());
    Step(3);
    EXPECT_FALSE(c2.IsRunning());
}

// A routine that stops itself (its object switched off, or every routine of its owner stopped)
// runs on to its next wait and ends there; its frames are not taken while it runs.
TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait)
{
    // Form 0 switches the object off in the routine's own body, form 1 does so one routine deeper,
    // and form 2 stops all routines of the host.
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        auto* host = SceneObject::Create("H")->AddComponent<Host>();
        auto c = host->StartRoutine(form == 2 ? host->StopsAll() : host->SwitchesItselfOff(form == 1));
        // The first step reaches the stop. The other two would reach "never" if the routine were
        // still resumed.
        Step(3);
        EXPECT_FALSE(c.IsRunning());
        if (form == 0) { EXPECT_THAT(host->trace, ::testing::ElementsAre("begin", "after the switch")); }
        if (form == 1) { EXPECT_THAT(host->trace, ::testing::ElementsAre("begin", "inner after the switch")); }
        if (form == 2) { EXPECT_THAT(host->trace, ::testing::ElementsAre("after the stop")); }
        // Switching the object on again must not revive a routine that was stopped.
        host->GetSceneObject()->SetActive(true);
        Step(2);
        EXPECT_EQ(std::count(host->trace.begin(), host->trace.end(), "never"), 0);
        Object::Destroy(host->GetSceneObject());
    }
}

TEST_F(RoutineTest, StopByHandleAndStopAll)
{
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    auto a = host->StartRoutine(host->Forever());
    auto b = host->StartRoutine(host->Forever());
    host->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    host->StopAllRoutines();
    EXPECT_FALSE(b.IsRunning());
}

TEST_F(RoutineTest, AnErrorStopsOnlyThatRoutine)
{
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    // Throws waits a frame first, so the error arises while the engine resumes routines, ahead of
    // the second routine in starting order.
    auto bad = host->StartRoutine(host->Throws());
    auto good = host->StartRoutine(host->Forever());
    Step(2);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "routine failed"));
}

TEST_F(RoutineTest, WaitUntilAndRealtimeUnderZeroTimeScale)
{
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    bool flag = false;
    int stage = 0;
    // The captures live in the lambda object, not in the routine's frame, so the lambda is kept in
    // a local that outlasts the waits.
    auto routine = [&]() -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        stage = 1;
        co_await WaitForSecondsRealtime{0.1f};
        stage = 2;
    };
    host->StartRoutine(routine());
    Step(3);
    EXPECT_EQ(stage, 0);
    flag = true;
    // Game time stands still from here. The condition is still asked each frame, and the realtime
    // wait ends after 6 / 60 = 0.1 s.
    Time::SetTimeScale(0);
    Step();
    EXPECT_EQ(stage, 1);
    Step(6, 1.0f / 60);
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, InvokeCallsByNameAfterTheDelayAndCancels)
{
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    int calls = 0;
    host->RegisterMethod("Ping", [&] { ++calls; });
    host->Invoke("Ping", 0.25f);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    // 14 frames make 0.233 s, and the fifteenth reaches the delay of 0.25 s.
    Step(14, 1.0f / 60);
    EXPECT_EQ(calls, 0);
    Step(1, 1.0f / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host->IsInvoking("Ping"));

    host->InvokeRepeating("Ping", 0.0f, 0.5f);
    // 61 frames make 1.017 s, which takes in the call at 1.0 s. The three calls add to the one
    // counted before.
    Step(61, 1.0f / 60);
    EXPECT_EQ(calls, 4); // at 0, 0.5 and 1.0 s
    host->CancelInvoke("Ping");
    Step(60);
    EXPECT_EQ(calls, 4);

    // A name that was not registered is reported at once, with no step needed.
    host->Invoke("Missing", 0);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Trying to Invoke method: H.Missing couldn't be called."));
}

TEST_F(RoutineTest, DelayedCallsOfADestroyedObjectNeverRun)
{
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    int calls = 0;
    host->RegisterMethod("Ping", [&] { ++calls; });
    host->Invoke("Ping", 0.1f);
    Object::Destroy(host->GetSceneObject());
    // The call would be due after about six frames, so 30 go well past it.
    Step(30);
    EXPECT_EQ(calls, 0);
}

} // namespace
