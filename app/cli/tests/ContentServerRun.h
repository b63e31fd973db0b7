#pragma once
// The app run through its launcher with the packed content folder served by a real local server
// and a real data folder; pieces of input script played through the frame loop, with the
// server's hits counted by path.
#include "app/cli/Launcher.h"
#include "shell/testing/ShownKeysCheck.h"

#include "engine/di/ProjectContext.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestServer.h"
#include "engine/testing/TreePaths.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

namespace Velmora::Cli::Runs {

class ContentServerRun : public engine::test::EngineTest {
protected:
    // Every screen a script shoots shows texts, not keys.
    TestSupport::ShownKeysCheck shownKeys;

    void SetUp() override
    {
        EngineTest::SetUp();
        folder = engine::test::MakeTempDir("velmora-run");
        srv.server.set_mount_point("/content", (engine::testing::BinaryDir() / "content-server").string());
        srv.server.set_logger([this](const httplib::Request& req, const httplib::Response&) {
            std::lock_guard lock(hitsMutex);
            ++hits[req.path];
        });
        srv.Start();
    }
    void TearDown() override
    {
        player.reset();
        launcher.reset();
        srv.Stop();
        EngineTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Starts the app on `scene` with its content from the local server, from the test's folder.
    void Launch(const std::string& scene, std::vector<std::string> more = {})
    {
        std::vector<std::string> args{"--scene", scene, "--cdn-url", srv.Url("/content")};
        args.insert(args.end(), more.begin(), more.end());
        CommandLine options = CommandLine::Parse(args);
        ASSERT_EQ(options.error, "");
        launcher = std::make_unique<Launcher>(options, folder);
        std::string why;
        ASSERT_TRUE(launcher->Start(why)) << why;
    }
    // Plays a piece of input script to its end.
    void Play(const std::string& text, int maxFrames = 12000)
    {
        player = std::make_unique<ScriptPlayer>(InputScript::Parse(text), folder);
        StepUntil([&] { return !player->IsPlaying(); }, maxFrames);
        ASSERT_EQ(player->GetState(), ScriptPlayer::State::Finished) << player->Failure();
    }
    int HitsEndingWith(const std::string& suffix)
    {
        std::lock_guard lock(hitsMutex);
        int total = 0;
        for (auto& [path, count] : hits)
            if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
                total += count;
        return total;
    }
    template <class T>
    static std::shared_ptr<T> Service()
    {
        return engine::di::ProjectContext::Get().GetContainer().Resolve<T>();
    }
    std::filesystem::path folder;
    engine::test::TestServer srv;
    std::mutex hitsMutex;
    std::map<std::string, int> hits;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<ScriptPlayer> player;
};

} // namespace Velmora::Cli::Runs
