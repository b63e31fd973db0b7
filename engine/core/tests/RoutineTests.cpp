#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class RoutineTest : public test::EngineTest {};

struct Host : Behaviour {
    std::vector<std::string> trace;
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
    EXPECT_THAT(host->trace, ::testing::ElementsAre("outer", "inner", "inner done", "outer done"));
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, StopsWhenTheObjectIsDeactivatedOrDestroyed)
{
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    auto c = host->StartRoutine(host->Forever());
    Step(2);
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
    Step(14, 1.0f / 60);
    EXPECT_EQ(calls, 0);
    Step(1, 1.0f / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host->IsInvoking("Ping"));

    host->InvokeRepeating("Ping", 0.0f, 0.5f);
    Step(61, 1.0f / 60);
    EXPECT_EQ(calls, 4); // at 0, 0.5 and 1.0 s
    host->CancelInvoke("Ping");
    Step(60);
    EXPECT_EQ(calls, 4);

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
    Step(30);
    EXPECT_EQ(calls, 0);
}

} // namespace
