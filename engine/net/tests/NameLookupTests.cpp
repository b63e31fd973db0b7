#include "engine/net/RequestsInFlight.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ServedWait.h"
#include "engine/testing/SlowLookups.h"
#include "engine/testing/TestServer.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::test {
namespace {

class NameLookupTest : public EngineTest {};

// Aborting a request, or the engine going away at exit, while its host name is still being
// looked up returns at once: nothing waits for the lookup (it ends on its own later).
TEST_F(NameLookupTest, EndingARequestDoesNotWaitForItsNameLookup)
{
    for (bool atExit : {false, true}) {
        const std::string host = atExit ? "exit.slow-lookup.test" : "abort.slow-lookup.test";
        auto& l = Lookups();
        auto request = WebRequest::Get("http://" + host + "/bundle");
        request->SendWebRequest();
        ASSERT_TRUE(StepUntil([&] { return LookupStarted(host); }, 2'000'000))
            << host;
        if (atExit) engine.reset();
        else request->Abort();
        {
            std::lock_guard lock(l.mutex);
            EXPECT_FALSE(l.returned[host]) << host << ": ending the request waited for the lookup";
            l.released[host] = true;
        }
        l.changed.notify_all();
        EXPECT_TRUE(request->IsDone()) << host;
        EXPECT_EQ(request->Error(), "Request aborted") << host;
    }
}

// A served wait lets the test's own server take its time, but a request to an outside host
// (no network in a test: its name lookup may hang for seconds) does not hold the wait's count,
// so a wait for what never comes still runs out its frames.
TEST_F(NameLookupTest, AServedWaitCountsFramesWhileOnlyAnOutsideHostIsAwaited)
{
    auto& l = Lookups();
    const std::string host = "stats.slow-lookup.test";
    auto outside = WebRequest::Post("http://" + host + "/events", "{}", "application/json");
    outside->SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return LookupStarted(host); }, 2'000'000));
    EXPECT_EQ(RequestsInFlight(), 1);
    EXPECT_EQ(LocalRequestsInFlight(), 0);
    int frames = 0;
    EXPECT_FALSE(StepUntilServed(*engine, [&] { return ++frames > 1000; }, 60));
    EXPECT_LE(frames, 62) << "the outside request held the count";

    // The test's own server, held: its frames are not counted until it answers.
    TestServer server;
    server.Start();
    auto local = WebRequest::Get(server.Url("/hang"));
    local->SendWebRequest();
    engine->Step(1.0f / 60.0f);
    EXPECT_EQ(LocalRequestsInFlight(), 1);
    frames = 0;
    EXPECT_TRUE(StepUntilServed(*engine, [&] {
        if (++frames == 200) server.Release();
        return local->IsDone();
    }, 60)) << "the wait ran out while its own server was answering";
    EXPECT_GE(frames, 200);
    outside->Abort();
    {
        std::lock_guard lock(l.mutex);
        l.released[host] = true;
    }
    l.changed.notify_all();
}

} // namespace
} // namespace engine::test
