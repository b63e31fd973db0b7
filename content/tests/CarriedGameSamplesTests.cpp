// The samples of the game types both find-a-match modules carry (sort by colour, the shooter,
// the fish feed, the maze), each opened by itself from the packed content folder and played by
// its own fixture through the app's player, as `velmora --game ID --input` does.
#include "app/cli/Launcher.h"

#include "GameContents/mazes/FloorCell.h"
#include "GameContents/mazes/PlayerControllerMaze2.h"
#include "GameContents/sort_by_color/PipeFishFeed.h"

#include "engine/assets/ContentServer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TreePaths.h"
#include "protocol/GameEventManager.h"

#include <gmock/gmock.h>

namespace Velmora::Cli {
namespace {

namespace fs = std::filesystem;

std::vector<int> g_carriedFinishFrames;
void CountCarriedFinish() { g_carriedFinishFrames.push_back(engine::Time::FrameCount()); }

struct Sample {
    const char* id;
    const char* module;
};

class CarriedGameSampleTest : public engine::test::EngineTest, public ::testing::WithParamInterface<Sample> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_carriedFinishFrames.clear();
        GameEventManager::OnFinish().Add(&CountCarriedFinish);
    }
    void TearDown() override
    {
        launcher.reset();
        GameEventManager::OnFinish().Remove(&CountCarriedFinish);
        engine::ContentServer::SetDefaultUrl("");
        EngineTest::TearDown();
    }
    std::unique_ptr<Launcher> launcher;
};

TEST_P(CarriedGameSampleTest, ItsFixturePlaysItToOneFinish)
{
    const std::string id = GetParam().id;
    const fs::path server = engine::testing::BinaryDir() / "content-server";
    const fs::path fixture = engine::testing::SourceDir() / "content" / "games" / id / "play.input";
    CommandLine options =
        CommandLine::Parse({"--game", id, "--input", fixture.string(), "--cdn-url", "file://" + server.string()});
    ASSERT_EQ(options.error, "");
    launcher = std::make_unique<Launcher>(options, engine::testing::BinaryDir());
    std::string why;
    ASSERT_TRUE(launcher->Start(why)) << why;

    const int start = engine::Time::FrameCount();
    std::optional<int> status;
    for (int i = 0; i < 2400 && !status; ++i) {
        Step();
        status = launcher->ExitStatus();
    }
    ASSERT_EQ(status, 0) << "the fixture did not play to its end within 2,400 frames: "
                         << launcher->Player()->Failure() << " / " << launcher->Game()->Failure();
    ASSERT_EQ(g_carriedFinishFrames.size(), 1u);
    EXPECT_LE(g_carriedFinishFrames[0] - start, 2400);
    EXPECT_TRUE(launcher->Game()->Finished());
    EXPECT_EQ(launcher->Game()->SceneKey(),
              std::string("Assets/GameContents/") + GetParam().module + "/" + id + "/Scenes/Main.kern");
    EXPECT_EQ(log->Count("GameComplete"), 1);
    EXPECT_TRUE(log->Contains("Game finished: " + id));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "has no activator")) << "every drop found its piece's activator";

    if (id == "find_a_match_sort_by_colour") {
        EXPECT_EQ(log->Count("Init SortByColorController"), 2);
        EXPECT_EQ(log->Count("Init Color6Controller"), 1);
    }

    // Nothing more comes after the end.
    Step(120);
    EXPECT_EQ(g_carriedFinishFrames.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Samples, CarriedGameSampleTest,
                         ::testing::Values(Sample{"find_a_match_sort_by_colour", "Fenwarlo_find_a_match_c2b26f73"},
                                           Sample{"find_a_match_shooter", "Fenwarlo_find_a_match_c2b26f73"},
                                           Sample{"find_a_match_fish_feed", "Fenwarlo_find_a_match_8c0c65ae"},
                                           Sample{"find_a_match_maze", "Fenwarlo_find_a_match_8c0c65ae"}),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli
