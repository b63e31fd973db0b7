// A script's `until` counts the frames a game spends waiting for an outside host: such a request
// (no network in a test; its name lookup may hang for seconds) ends only by failing, and a game
// sends its statistics one after another, so a wait for what never comes must still run out.
#include "app/cli/ScriptPlayer.h"

#include "engine/net/RequestsInFlight.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlowLookups.h"
#include "engine/testing/TestServer.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora::Cli {
namespace {

class ScriptOutsideHostTest : public engine::test::EngineTest {
protected:
    void TearDown() override
    {
        engine::test::ReleaseAllLookups();
        EngineTest::TearDown();
    }
    // Steps until the player stops, at most `most` frames; the frames it took.
    int PlayOut(ScriptPlayer& player, int most)
    {
        int frames = 0;
        while (player.IsPlaying() && frames < most) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(ScriptOutsideHostTest, AnUntilRunsOutWhileOnlyAnOutsideHostIsAwaited)
{
    const std::string host = "stats.slow-lookup.test";
    auto outside = engine::WebRequest::Post("http://" + host + "/events", "{}", "application/json");
    outside->SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return engine::test::LookupStarted(host); }, 2'000'000));
    ASSERT_EQ(engine::RequestsInFlight(), 1);
    ASSERT_EQ(engine::LocalRequestsInFlight(), 0);

    ScriptPlayer player(InputScript::Parse("until Nowhere 30\n"), dataDir);
    EXPECT_EQ(PlayOut(player, 300), 31) << "the outside request held the count";
    EXPECT_EQ(player.GetState(), ScriptPlayer::State::Failed);
    EXPECT_NE(player.Failure().find("\"Nowhere\" was not there within 30 frames"), std::string::npos) << player.Failure();
    EXPECT_FALSE(outside->IsDone()) << "the lookup was still under way all along";
    outside->Abort();
}

// The test's own server, held: the frames while it answers are not counted.
TEST_F(ScriptOutsideHostTest, AnUntilDoesNotCountTheFramesWhileThisMachineAnswers)
{
    engine::test::TestServer server;
    server.Start();
    auto local = engine::WebRequest::Get(server.Url("/hang"));
    local->SendWebRequest();
    Step();
    ASSERT_EQ(engine::LocalRequestsInFlight(), 1);
    ScriptPlayer player(InputScript::Parse("until Nowhere 30\n"), dataDir);
    EXPECT_EQ(PlayOut(player, 200), 200);
    EXPECT_TRUE(player.IsPlaying()) << "the held answer's frames ran the bound out";
    server.Release();
    EXPECT_TRUE(StepUntil([&] { return local->IsDone(); }, 600));
    PlayOut(player, 300);
    EXPECT_EQ(player.GetState(), ScriptPlayer::State::Failed);
}

} // namespace
} // namespace Velmora::Cli
