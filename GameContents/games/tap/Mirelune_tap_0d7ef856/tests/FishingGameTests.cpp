// The fishing game's controller over the kit's pond: the intro holds the fisher, then fishing
// and the hint start; the repeat button speaks the task; it never finishes.
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/FishingGameMng.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Register.h"

#include "GameContents/kits/tappable_kit/tests/FishingScene.h"

namespace GameContents::Mirelune_tap_0d7ef856::test {
namespace {

// Adds the fishing controller to the pond fixture, which supplies the fisher, the two fish, the
// cursor and the hint checker.
class FishingGameTest : public TappableKit::test::PondTest {
protected:
    void MakeGame()
    {
        MakePond();
        auto* obj = engine::SceneObject::Create("GameMng");
        obj->GetTransform()->SetParent(root->GetTransform());
        game = obj->AddComponent<TapType12_18::GameMng>();
        game->intro = Clip("intro", 1);
        game->task = Clip("task", 0.8f);
        game->fisher = fisher;
        game->hintChecker = checker;
        // Wake comes last, after the controller hangs under root and has its voices, fisher and
        // checker, so that it starts with all of them set.
        Wake();
    }
    TapType12_18::GameMng* game = nullptr;
};

TEST_F(FishingGameTest, AFishTappedDuringTheIntroSwimsOnAndFishingStartsWhenItEnds)
{
    MakeGame();
    Step(Frames(0.5f));
    TapFish(right);
    EXPECT_TRUE(right->moving);
    EXPECT_FALSE(cursor->IsActive());
    // 0.5 s and 0.6 s make 1.1 s, just past the 1 s intro, so the fisher is free and the hint is
    // on.
    Step(Frames(0.6f));
    EXPECT_FALSE(fisher->busy);
    EXPECT_TRUE(cursor->IsActive());
    EXPECT_EQ(cursor->startPos, checker->GetTransform()->Position());
    TapFish(left);
    EXPECT_FALSE(left->moving) << "caught now";
    ASSERT_TRUE(StepUntil([&] { return !fisher->busy; }, Frames(4)));
    EXPECT_EQ(hub->Count("finish"), 0);
}

TEST_F(FishingGameTest, EachRepeatPressSpeaksTheTaskVoice)
{
    MakeGame();
    Step(Frames(1.2f));
    GameEventManager::TriggerButtonRepetitionClick();
    Step(2);
    EXPECT_EQ(audio->voiceSource->Clip(), game->task);
    Step(10);
    GameEventManager::TriggerButtonRepetitionClick();
    Step(2);
    EXPECT_LT(audio->voiceSource->Time(), 0.1f) << "restarted";
    // Three voices were announced: the intro and one for each press. The second press came while
    // the task was still being spoken and started it again from the beginning.
    EXPECT_EQ(hub->Count("showMegafone"), 3);
}

} // namespace
} // namespace GameContents::Mirelune_tap_0d7ef856::test
