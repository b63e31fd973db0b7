// The app against the devserver's maker services: a fresh install reports its first start once.
#include "app/cli/Launcher.h"
#include "tools/devserver/DevServer.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Velmora::Cli {
namespace {

// Runs the launcher against an in-process devserver and counts the events that server has
// received. The server and the data folder belong to the fixture, so both outlive a launcher: a
// second launch in the same test finds what the first one left on disk, and the event list keeps
// growing across launches.
class MakerServicesRunTest : public engine::test::EngineTest {
protected:
    void StartServer(velmora::devserver::MakerSettings maker = {})
    {
        velmora::devserver::DevServerOptions options;
        options.maker = maker;
        options.log = [](const std::string&) {};
        server = std::make_unique<velmora::devserver::DevServer>(options);
        server->Start();
    }
    void TearDown() override
    {
        // The launcher goes first, while the engine and the server it was given are still there;
        // the folder is removed last.
        launcher.reset();
        EngineTest::TearDown();
        if (server) server->Stop();
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Needs StartServer first, since it reads the server's URL; on false, the tests print `why`.
    bool Launch()
    {
        CommandLine options = CommandLine::Parse({"--services-url", server->BaseUrl()});
        launcher = std::make_unique<Launcher>(options, folder);
        return launcher->Start(why);
    }
    nlohmann::json Events() { return nlohmann::json::parse(server->Events()); }

    std::filesystem::path folder = engine::test::MakeTempDir("velmora-maker-run");
    std::unique_ptr<velmora::devserver::DevServer> server;
    std::unique_ptr<Launcher> launcher;
    std::string why;
};

TEST_F(MakerServicesRunTest, AFreshDataFolderPostsOneFirstStartAndASecondStartNone)
{
    StartServer();
    ASSERT_TRUE(Launch()) << why;
    ASSERT_TRUE(StepUntil([&] { return Events().size() >= 1; }, 2000000));
    // Waiting on for this later log line gives a duplicate event time to arrive before the exact
    // count.
    ASSERT_TRUE(StepUntil([&] { return log->Contains("[UpdateAppService] Update status: None"); }, 2000000));
    EXPECT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0]["event_type"], "first-start");
    EXPECT_TRUE(Events()[0]["payload"]["ab_test"].is_null());

    launcher.reset();
    RestartEngine();
    ASSERT_TRUE(Launch()) << why;
    ASSERT_TRUE(StepUntil([&] { return log->Contains("[AnalyticsSender] [MMP] is not first"); }, 2000000));
    // An event that must not come cannot be waited for, so 120 more frames run before the total is
    // checked: still 1, the first launch's.
    Step(120);
    EXPECT_EQ(Events().size(), 1u);
}

} // namespace
} // namespace Velmora::Cli
