// A script's `until` counts the frames a game spends waiting for an outside host: such a request
// (no network in a test; its name lookup may hang for seconds) ends only by failing, and a game
// sends its statistics one after another, so a wait for what never comes must still run out.
#include "app/cli/ScriptPlayer.h"

#include "engine/net/RequestsInFlight.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <netdb.h>
#include <string>
#include <string_view>

// Name lookups of hosts under ".slow-lookup.test" hang in the lookup until the test lets them
// go; every other name is looked up as usual. (A definition here is the one libcurl's resolver
// thread calls.)
namespace {

struct SlowLookups {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, bool> started, released;
};

SlowLookups& Lookups()
{
    // Never destroyed: a lookup let go may still be returning while the process exits.
    static auto* lookups = new SlowLookups;
    return *lookups;
}

bool IsSlowHost(const char* node)
{
    static constexpr std::string_view suffix = ".slow-lookup.test";
    std::string_view name = node ? node : "";
    return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

} // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints, struct addrinfo** res)
{
    if (IsSlowHost(node)) {
        auto& l = Lookups();
        std::unique_lock lock(l.mutex);
        l.started[node] = true;
        l.changed.notify_all();
        // Bounded, so that a run where nothing lets it go still ends.
        l.changed.wait_for(lock, std::chrono::seconds(20), [&] { return l.released[node]; });
        return EAI_NONAME;
    }
    using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    return real ? real(node, service, hints, res) : EAI_FAIL;
}

namespace Velmora::Cli {
namespace {

class ScriptOutsideHostTest : public engine::test::EngineTest {
protected:
    void TearDown() override
    {
        {
            auto& l = Lookups();
            std::lock_guard lock(l.mutex);
            for (auto& [host, started] : l.started) l.released[host] = true;
        }
        Lookups().changed.notify_all();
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
    ASSERT_TRUE(StepUntil(
        [&] {
            std::lock_guard lock(Lookups().mutex);
            return Lookups().started[host];
        },
        2'000'000));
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
