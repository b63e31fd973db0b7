// The find-a-match sample games, each opened from the packed content folder and played by its
// own fixture through the app's player, as `velmora --game ID --input` does.
#include "app/cli/GameOpener.h"
#include "app/cli/InputScript.h"
#include "app/cli/Launcher.h"
#include "app/cli/ScriptPlayer.h"
#include "content/tests/SampleFixture.h"

#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_8c0c65ae/ModuleProfile.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_c2b26f73/ModuleProfile.h"
#include "GameContents/kits/find_a_match/FindMatchGamePair.h"
#include "GameContents/kits/toolkit/runner/GameLogic.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "engine/assets/ContentServer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TreePaths.h"
#include "protocol/GameEventManager.h"

#include <gmock/gmock.h>

namespace Velmora::Cli {
namespace {

namespace fs = std::filesystem;
using GameContents::FindAMatch::FindMatchGamePair;
using GameContents::Toolkit::GameLogic;
using GameContents::Toolkit::ModuleContext;

std::vector<int> g_findAMatchFinishes;
void CountFindAMatchFinish() { g_findAMatchFinishes.push_back(engine::Time::FrameCount()); }

// On the sample fixture: what it plays answers to the sample's pieces record, and a shot of it
// gets every check a sample's shot gets.
class FindAMatchSampleTest : public test::SampleFixtureTest {
protected:
    void SetUp() override
    {
        SampleFixtureTest::SetUp();
        g_findAMatchFinishes.clear();
        GameEventManager::OnFinish().Add(&CountFindAMatchFinish);
    }
    void TearDown() override
    {
        GameEventManager::OnFinish().Remove(&CountFindAMatchFinish);
        SampleFixtureTest::TearDown();
    }

    static fs::path Fixture(const std::string& id)
    {
        return engine::testing::SourceDir() / "content" / "games" / id / "play.input";
    }

    void Open(const std::string& id)
    {
        PlaySample(id);
        const fs::path server = engine::testing::BinaryDir() / "content-server";
        CommandLine options =
            CommandLine::Parse({"--game", id, "--input", Fixture(id).string(), "--cdn-url", "file://" + server.string()});
        ASSERT_EQ(options.error, "");
        launcher = std::make_unique<Launcher>(options, engine::testing::BinaryDir());
        std::string why;
        ASSERT_TRUE(launcher->Start(why)) << why;
    }

    // Steps until the fixture has played; notes the frame the runner began its end.
    std::optional<int> PlayToTheEnd(int limit = 2400)
    {
        std::optional<int> status;
        for (int counted = 0; counted < limit && !status;) {
            if (StepSettled()) ++counted;
            auto* runner = engine::SceneObject::FindObjectOfType<GameLogic>();
            if (runner && runner->IsFinished() && !endBegan) endBegan = engine::Time::FrameCount();
            NoteStageEnds();
            status = launcher->ExitStatus();
        }
        return status;
    }

    // The drag game's stage ends begin at the drop that completes (or forces) the stage.
    void NoteStageEnds()
    {
        auto* pair = engine::SceneObject::FindObjectOfType<FindMatchGamePair>();
        const bool ending = pair && pair->InInteraction();
        if (ending && !stageEnding) stageEnds.push_back(engine::Time::FrameCount());
        stageEnding = ending;
    }

    std::shared_ptr<ModuleContext> ContextOf(const std::string& prefix)
    {
        return GameContents::Toolkit::test::RegisteredModuleContext(engine->GetRegistry(), prefix);
    }

    std::optional<int> endBegan;
    std::vector<int> stageEnds;
    bool stageEnding = false;
};

class FindAMatchSampleFixtureTest : public FindAMatchSampleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FindAMatchSampleFixtureTest, ItsFixturePlaysItToOneFinish)
{
    const std::string id = GetParam();
    Open(id);
    ASSERT_FALSE(HasFatalFailure());
    const int start = engine::Time::FrameCount();
    auto status = PlayToTheEnd();
    ASSERT_EQ(status, 0) << "the fixture did not play to its end within 2,400 frames: "
                         << launcher->Player()->Failure() << " / " << launcher->Game()->Failure();
    ASSERT_EQ(g_findAMatchFinishes.size(), 1u);
    EXPECT_LE(g_findAMatchFinishes[0] - start, 2400);
    EXPECT_TRUE(launcher->Game()->Finished());
    EXPECT_THAT(launcher->Game()->SceneKey(), ::testing::EndsWith("/" + id + "/Scenes/Main.kern"));
    EXPECT_EQ(log->Count("GameComplete"), 1);
    EXPECT_TRUE(log->Contains("Game finished: " + id));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "cannot play")) << "every reaction entry exists";

    if (id == "find_a_match_episode") {
        // Twelve items: the last stage's end writes its line where the others drop the curtain.
        EXPECT_EQ(log->Count("EndGameLevel"), 1);
        EXPECT_EQ(log->Count("!!!!!!!!!!!!!!!!!!!!!!!!!"), 1);
    }
    if (id == "find_a_match_drag") {
        // Three stages ended once each: the star forced its stage, the hat's forced advance came
        // after its own count had ended the last one. The end came 1.2 s after the last drop.
        EXPECT_EQ(stageEnds.size(), 3u);
        EXPECT_EQ(log->Count("EndGameLevel"), 1);
        ASSERT_FALSE(stageEnds.empty());
        EXPECT_NEAR(g_findAMatchFinishes[0] - stageEnds.back(), 72, 2);
    }
    if (id == "find_a_match_tap") {
        // Five steps, each ended once; the pear's handler logs its taps.
        EXPECT_EQ(log->Count("EndGameLevel"), 5);
        EXPECT_GE(log->Count("!!!!!!!!!!!!Interaction"), 2);
    }
    if (id == "find_a_match_second") {
        // Both steps ended; the finish came after the cloud's one-second fade.
        EXPECT_EQ(log->Count("EndGameLevel"), 2);
        ASSERT_TRUE(endBegan);
        EXPECT_NEAR(g_findAMatchFinishes[0] - *endBegan, 60, 2);
    }
    Step(120);
    EXPECT_EQ(g_findAMatchFinishes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Samples, FindAMatchSampleFixtureTest,
                         ::testing::Values("find_a_match_drag", "find_a_match_tap", "find_a_match_episode",
                                           "find_a_match_second"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(FindAMatchSampleTest, TheSecondGameLeftDuringItsFadeRaisesNoFinish)
{
    Open("find_a_match_second");
    ASSERT_FALSE(HasFatalFailure());
    for (int counted = 0; counted < 2400 && !endBegan;) {
        if (StepSettled()) ++counted;
        auto* runner = engine::SceneObject::FindObjectOfType<GameLogic>();
        if (runner && runner->IsFinished()) endBegan = engine::Time::FrameCount();
    }
    ASSERT_TRUE(endBegan) << launcher->Player()->Failure();
    Step(20);
    // The child leaves: the game's scene goes.
    for (auto* root : engine::SceneManager::GetActiveScene()->GetRootSceneObjects()) engine::Object::Destroy(root);
    Step(120);
    EXPECT_TRUE(g_findAMatchFinishes.empty());
    EXPECT_FALSE(log->Contains("GameComplete"));
}

TEST_F(FindAMatchSampleTest, BothModulesGamesPlayInOneRunWithTheirStateApart)
{
    Open("find_a_match_episode");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(PlayToTheEnd(), 0) << launcher->Player()->Failure();
    auto first = ContextOf(GameContents::Fenwarlo_find_a_match_c2b26f73::kTypePrefix);
    auto second = ContextOf(GameContents::Fenwarlo_find_a_match_8c0c65ae::kTypePrefix);
    EXPECT_FALSE(first->hints.Targets().empty()) << "the episode game leaves its pictures' hints behind";
    EXPECT_TRUE(second->hints.Targets().empty());
    const size_t firstHints = first->hints.Targets().size();
    const bool firstLock = first->tap.blocked;

    // The second module's game, opened in the same run.
    GameOpener game("find_a_match_second", engine::ContentServer::DefaultUrl());
    std::string why;
    ASSERT_TRUE(game.Start(why)) << why;
    auto script = InputScript::Load(Fixture("find_a_match_second"), why);
    ASSERT_TRUE(script) << why;
    ScriptPlayer player(std::move(*script), engine::testing::BinaryDir());
    player.SetTapsChecked(false); // a game's fixture, as the launcher plays one
    bool secondHinted = false;
    for (int counted = 0; counted < 2400 && player.IsPlaying();) {
        if (StepSettled()) ++counted;
        secondHinted = secondHinted || !second->hints.Targets().empty();
    }
    EXPECT_EQ(player.GetState(), ScriptPlayer::State::Finished) << player.Failure();
    EXPECT_TRUE(game.Finished());
    EXPECT_EQ(g_findAMatchFinishes.size(), 2u);
    EXPECT_TRUE(secondHinted);
    EXPECT_EQ(first->hints.Targets().size(), firstHints) << "the second game never touched the first module's hints";
    EXPECT_EQ(first->tap.blocked, firstLock);
}

using DragFixtureRoadTest = test::SampleFixtureTest;

// The drag game's fixture, the README's example, plays down the menu road until the end panel
// has faded in and said so: it does not quit while the canvas is still taking the finish.
TEST_F(DragFixtureRoadTest, TheFixtureEndsOnlyAfterTheEndPanelHasTakenTheFinish)
{
    const fs::path folder = engine::test::MakeTempDir("velmora-find_a_match_drag-road");
    const auto status = RunDownTheMenuRoad("find_a_match_drag", folder, 8000);
    ASSERT_TRUE(launcher);
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_EQ(FinishFrames().size(), 1u);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 1) << "said before the fixture ended";
    launcher.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

} // namespace
} // namespace Velmora::Cli
