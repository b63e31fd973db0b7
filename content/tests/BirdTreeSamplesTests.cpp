// The bird tree, played by its own fixture: under the in-game canvas (with a shot of the bird on a
// branch mid-play and one of the popup after the restarted play, whose objects are asserted where
// they stand) and down the menu road, where the popup's Back leaves it once and nothing finishes.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/BirdGame.h"
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/BirdSaveSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>

namespace Velmora::Cli::test {
namespace {

namespace Bird = GameContents::LantorixManagment_tap_ee367c62;

class BirdTreeSampleTest : public SampleFixtureTest {
protected:
    static void CountBack() { ++Backs(); }
    static int& Backs()
    {
        static int n = 0;
        return n;
    }
};

TEST_F(BirdTreeSampleTest, TheFixtureScoresFallsRestartsFallsAgainAndLeavesByThePopupsBack)
{
    Backs() = 0;
    GameEventManager::OnButtonBackClick().Add(&CountBack);
    StartFixture("tap_bird_tree");
    ASSERT_FALSE(HasFatalFailure());
    bool onBranch = false, popupShown = false;
    int plays = 0;
    bool wasInPlay = false;
    std::optional<int> status;
    for (int counted = 0; counted < 3000 && !status;) {
        if (StepCounted()) ++counted;
        status = launcher->ExitStatus();
        auto* game = engine::SceneObject::FindObjectOfType<Bird::BirdGameEventHandler>();
        if (!game) continue;
        if (game->InPlay() && !wasInPlay) ++plays;
        wasInPlay = game->InPlay();
        auto* buttons = game->controlButtons.Get();
        auto* score = game->scoreCounter.Get();
        if (!onBranch && plays == 1 && score->Score == 2 && buttons->ButtonsActive()) {
            // Landed on the second plain branch: the tree has stepped down twice under the bird.
            onBranch = true;
            const auto& screen = Shoot("tap_bird_tree-on-branch.png");
            EXPECT_TRUE(engine::testing::Shows(screen, "BirdPicture"));
            EXPECT_TRUE(engine::testing::Shows(screen, "Score")) << "the score, 2";
            EXPECT_TRUE(engine::testing::Reads(screen, *engine::testing::ScreenRectOf(score->scoreText->GetSceneObject(), false),
                                               3.0f, "the score"))
                << "the score stands 3:1 from its ground, whatever the sky behind";
            EXPECT_EQ(score->scoreText->GetText(), "2");
            auto* part = game->branchSpawner->currentPart.Get();
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part, game->branchSpawner->treeParts[1].Get());
            auto* branch = part->LeftBranch.Get();
            ASSERT_NE(branch, nullptr);
            EXPECT_EQ(branch->Type, Bird::BranchType::Default) << "the second hop went left";
            EXPECT_TRUE(engine::testing::Shows(screen, branch->GetSceneObject())) << "the branch under the bird";
            // A branch grows out of the trunk where the trunk is painted, not its picture's box:
            // the bark put back as it was, its trunk 52 px wide in its 64 px box, is told.
            auto& bark = *_samplePictures.pictures.at("bark").model.painted;
            const auto mended = bark;
            ExpectToldWhenPutBack(
                [&](bool back) {
                    bark.left = back ? 6 : mended.left;
                    bark.right = back ? 58 : mended.right;
                },
                "the bark's trunk", "stands 15 px apart from what " + PathOfObject(part->GetSceneObject()) + " paints");
            const auto at = buttons->GetTransform()->Position(), landing = buttons->leftBranch->Position();
            EXPECT_NEAR(at.x, landing.x, 0.5f);
            EXPECT_NEAR(at.y, landing.y, 0.5f);
            EXPECT_NEAR(part->GetTransform()->Position().y, buttons->leftBranch->Position().y - 75, 0.5f)
                << "the part landed on stands at the landing height";
        }
        auto* popup = game->popup.Get();
        if (!popupShown && plays == 2 && popup->GetSceneObject()->ActiveSelf() && popup->canvasGroup->Alpha() >= 1.0f &&
            popup->popup->LocalScale().x >= 0.999f) {
            popupShown = true;
            const auto& screen = Shoot("tap_bird_tree-popup.png");
            for (const char* name : {"Panel", "PopupScore", "PopupBest", "BackBtn", "RestartBtn"})
                EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
            // The result card's words, "Back" and "Again" on their keys among them, read.
            const auto texts = engine::testing::MeasureTexts(screen);
            for (const char* key : {"BackBtn/BackLabel", "RestartBtn/RestartLabel"})
                EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& m) { return m.path.ends_with(key); })) << key;
            EXPECT_TRUE(engine::testing::TextsRead(texts, "tap_bird_tree-popup.png"));
            EXPECT_EQ(popup->scoreText->GetText(), "3");
            EXPECT_EQ(popup->bestText->GetText(), "BEST 4") << "the first play's best stays";
            EXPECT_FALSE(buttons->ButtonsActive());
            EXPECT_FALSE(game->Listening());
            EXPECT_EQ(buttons->OnJumpEnded.Count(), 0u) << "the fatal landing let go of the jumps";
        }
    }
    GameEventManager::OnButtonBackClick().Remove(&CountBack);
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_TRUE(onBranch);
    EXPECT_TRUE(popupShown);
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(Backs(), 1) << "the popup's Back";
    EXPECT_TRUE(FinishFrames().empty()) << "the game never finishes";
    auto best = Bird::BirdSaveSystem::LoadPlayer();
    ASSERT_TRUE(best);
    EXPECT_EQ(best->Score, 4);
    EXPECT_EQ(log->Count("file not founded"), 1) << "the first game over found no file";
    for (const char* tag : {"[BirdGameEventHandler]", "[BranchSpawner]", "[TreeMovement]", "[NextColorChanger]",
                            "[BackgroundChanger]", "[Pool]"})
        EXPECT_FALSE(log->Contains(tag)) << tag << ": the scene's lists are whole";
    EXPECT_FALSE(log->Contains("has no atlas"));
    EXPECT_FALSE(log->Contains("has no image for region"));
}

TEST_F(BirdTreeSampleTest, TheFixtureLeavesByThePopupsBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("tap_bird_tree", 6000);
}

} // namespace
} // namespace Velmora::Cli::test
