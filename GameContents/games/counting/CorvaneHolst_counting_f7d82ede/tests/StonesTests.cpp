// The stones game on a scene made in code, stepped in the frame loop: taps in counting order,
// wrong and ignored taps, the jump's timing and arc, the hop onto the finish stone and its one
// finish, short or gapped scene data, and the listeners that leave with the game.
#include "GameContents/games/counting/CorvaneHolst_counting_f7d82ede/Register.h"
#include "GameContents/games/counting/CorvaneHolst_counting_f7d82ede/Stones.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

namespace GameContents::CorvaneHolst_counting_f7d82ede::test {
namespace {

// Each test builds its scene with MakeGame and then moves time on with Step, so the waits are
// frame counts worked out from the clip lengths set there. A changed length means changed waits.
class StonesTest : public CountingKit::test::ModuleTest {
protected:
    StonesTest() : ModuleTest(&Register, 1600, 900) {}

    // Stones numbered `ids` in a row at one height, the finish stone numbered `finishId` after them.
    void MakeGame(std::vector<int> ids = {1, 2, 3}, int finishId = 4, int spoken = 5)
    {
        MakeCanvas();
        auto* obj = engine::SceneObject::Create("Game");
        // The object stays inactive while its fields are filled, so the controller wakes with the
        // whole scene in place when it is switched on at the end.
        obj->SetActive(false);
        game = obj->AddComponent<GameController>();
        game->audioSource = obj->AddComponent<engine::AudioSource>();
        game->intro = Clip("intro", 1.0f);
        game->task = Clip("task", 2.0f);
        game->wrong = Clip("wrong", 0.5f);
        game->finish = Clip("finish", 0.5f);
        game->compliment = Clip("compliment", 1.0f);
        game->wellDone = Clip("wellDone", 1.0f);
        // The clips run from 0 up, so the default 5 covers the numbers 0 to 4, just enough for a
        // finish stone numbered 4. Passing 2 leaves only 0 and 1.
        for (int k = 0; k < spoken; ++k)
            game->numbersStone.push_back({k, Picture(std::to_string(k)), Clip("n" + std::to_string(k), 0.3f)});
        for (int k = 0; k < 10; ++k) game->numbersFinish.push_back({k, Picture(std::to_string(k)), nullptr});
        hint = Rect("Hints", canvas, {0, 0}, {20, 20})->GetSceneObject()->AddComponent<CountingKit::HintTapController>();
        hint->repeat = true;
        game->hintController = hint;
        auto stone = [&](const std::string& name, int id, float x) {
            auto* rt = Rect(name, canvas, {x, -200}, {150, 100});
            rt->GetSceneObject()->AddComponent<engine::Image>();
            auto* s = rt->GetSceneObject()->AddComponent<StoneItem>();
            s->_id = id;
            s->_stoneTransform = rt;
            return s;
        };
        // Three stones stand at x -600, -300 and 0, between the player at -750 and the finish
        // stone at 600. A fourth would stand at 300.
        for (std::size_t i = 0; i < ids.size(); ++i) game->stoneItems.push_back(stone("Stone" + std::to_string(i), ids[i], -600.0f + 300.0f * float(i)));
        game->finishItem = stone("Finish", finishId, 600);
        player = Rect("Player", canvas, {-750, -200}, {80, 120})->GetSceneObject()->AddComponent<PlayerController>();
        game->playerController = player;
        obj->SetActive(true);
    }

    // Looks among the ordinary stones only; the finish stone is never found here, and a number
    // that no stone has gives null.
    StoneItem* StoneNumbered(int id)
    {
        for (auto& s : game->stoneItems)
            if (s->ID() == id) return s.Get();
        return nullptr;
    }
    float PlayerX() const { return player->GetTransform()->Position().x; }

    GameController* game = nullptr;
    PlayerController* player = nullptr;
    CountingKit::HintTapController* hint = nullptr;
};

TEST_F(StonesTest, TheStonesInCountingOrderLeadToTheFinishStoneAndOneFinish)
{
    MakeGame();
    Step();
    EXPECT_EQ(game->targetIndex, 1) << "the smallest number first";
    ASSERT_EQ(StoneNumbered(1)->StoneTransform()->ChildCount(), 1) << "one digit picture";
    EXPECT_EQ(game->finishItem->StoneTransform()->ChildCount(), 1);
    Step(Frames(0.8f));
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the intro";
    Tap(StoneNumbered(1));
    EXPECT_EQ(game->curentIndex, 0) << "no tap while the intro plays";
    // The intro lasts 1 s and had already begun at the last check, so another 1 s is enough to end
    // it.
    Step(Frames(1.0f));
    Tap(StoneNumbered(2));
    EXPECT_TRUE(player->IsWrong()) << "a stone further ahead is wrong";
    Tap(StoneNumbered(1));
    EXPECT_EQ(game->curentIndex, 0) << "no tap while the wrong sound plays";
    // 0.6 s outlasts the 0.5 s wrong clip, after which taps count again.
    Step(Frames(0.6f));
    Tap(StoneNumbered(1));
    EXPECT_EQ(game->curentIndex, 1);
    EXPECT_TRUE(player->IsProcessAnimation());
    Step(Frames(1.0f));
    EXPECT_FALSE(player->IsProcessAnimation());
    EXPECT_NEAR(PlayerX(), StoneNumbered(1)->GetTransform()->Position().x, 0.5f);
    EXPECT_EQ(game->targetIndex, 2);
    Tap(StoneNumbered(1));
    EXPECT_FALSE(player->IsProcessAnimation()) << "the stone it stands on does nothing";
    Tap(StoneNumbered(2));
    Step(Frames(1.0f));
    Tap(StoneNumbered(1));
    EXPECT_TRUE(player->IsWrong()) << "a stone already passed is wrong";
    Step(Frames(0.6f));
    Tap(StoneNumbered(3));
    // By 0.95 s after the tap the jump to stone 3 has landed and the next one has started without
    // a tap. The 0.4 s that follow end inside that second jump, where the stray tap is made.
    Step(Frames(0.95f));
    EXPECT_EQ(game->targetIndex, 4) << "the hop onto the finish stone comes by itself";
    EXPECT_TRUE(player->IsProcessAnimation());
    Step(Frames(0.4f));
    Tap(StoneNumbered(2));
    EXPECT_FALSE(player->IsWrong()) << "no wrong answer in the middle of the hop";
    Step(Frames(0.5f));
    EXPECT_NEAR(PlayerX(), game->finishItem->GetTransform()->Position().x, 0.5f);
    EXPECT_EQ(hub->Count("finish"), 0);
    // The closing takes 3 s, then 1 s for each of the two voices, 5 s in all. Checking at 4.8 s
    // and again at 5.2 s pins the event down to a window around that moment.
    Step(Frames(3.0f + 1.0f + 1.0f - 0.2f));
    EXPECT_EQ(hub->Count("finish"), 0);
    Step(Frames(0.4f));
    EXPECT_EQ(hub->Count("finish"), 1) << "3 s and both closing voices after the landing";
    // A further 5 s, as long as the whole closing, would show a second finish if the closing ran
    // again.
    Step(Frames(5.0f));
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(StonesTest, AJumpTakesItsTimeWhateverTheDistanceAndArcsBetweenLevelStones)
{
    MakeGame();
    player->jumpTime = 0.5f;
    Step(Frames(0.8f + 1.0f) + 1);
    const float startY = player->GetTransform()->Position().y;
    Tap(StoneNumbered(1));
    float highest = startY;
    int frames = 0;
    // The limit of 200 frames ends the loop even if the animation flag never clears; the frame
    // count check then fails instead of the test hanging.
    while (player->IsProcessAnimation() && frames < 200) {
        highest = std::max(highest, player->GetTransform()->Position().y);
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, Frames(0.9f), 3) << "0.4 s in place and the flight time";
    EXPECT_GT(highest, startY + 100) << "a level jump still rises";
    EXPECT_NEAR(player->GetTransform()->Position().y, startY, 0.5f);
}

TEST_F(StonesTest, TheHintIsArmedAfterTheTaskLengthAndAnIgnoredTapStillStopsIt)
{
    MakeGame();
    // The task clip lasts 2 s. Two frames short of that the hint must still be off, and three
    // frames later, one past it, the hint must be running.
    Step(Frames(2.0f) - 2);
    EXPECT_FALSE(hint->timerIsRunning);
    Step(3);
    ASSERT_TRUE(hint->timerIsRunning) << "task's length after the start, not after the intro";
    EXPECT_NEAR(hint->from.x, StoneNumbered(1)->GetTransform()->Position().x, 0.5f);
    // This event starts the task voice again, which is what makes the following tap on stone 2 an
    // ignored one rather than a wrong one.
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    Tap(StoneNumbered(2));
    EXPECT_FALSE(hint->timerIsRunning) << "ignored while the task plays, but the count stops";
    EXPECT_FALSE(player->IsWrong());
}

TEST_F(StonesTest, GappedOrShortSceneDataIsLoggedAndNeverReadPast)
{
    engine::LogCapture log;
    // Number 2 is missing between 1 and 3, and the two clips cover only 0 and 1 although the
    // finish stone is numbered 5, so both warnings are due.
    MakeGame({1, 3, 4}, 5, 2);
    Step();
    EXPECT_TRUE(log.Contains("no stone has number 2: the game cannot be finished"));
    EXPECT_TRUE(log.Contains("2 spoken numbers for numbers up to 5"));
    Step(Frames(1.9f));
    Tap(StoneNumbered(1));
    Step(Frames(1.0f));
    EXPECT_EQ(game->targetIndex, 2);
    // Neither stone is the awaited 2, so both taps are wrong; the 0.6 s lets each wrong sound end
    // before the next tap.
    for (int id : {3, 4}) {
        Tap(StoneNumbered(id));
        Step(Frames(0.6f));
    }
    EXPECT_EQ(game->curentIndex, 1) << "waits for a number no stone has";
    EXPECT_EQ(hub->Count("finish"), 0);
}

TEST_F(StonesTest, TheGameLeavesTheHubAndItsStonesWhenDestroyed)
{
    MakeGame();
    Step(Frames(2.0f));
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    // Fetched before the game goes, because the lookup reads the game's own list. The stone and
    // the player sit on objects of their own and outlive it.
    auto* first = StoneNumbered(1);
    engine::Object::Destroy(game->GetSceneObject());
    // One frame lets the destruction take effect before the event is sent.
    Step();
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "no task voice from a destroyed game";
    EXPECT_TRUE(first->onClick.IsEmpty()) << "the stones keep no handler of the game";
    EXPECT_TRUE(player->OnEndJump.IsEmpty());
}

} // namespace
} // namespace GameContents::CorvaneHolst_counting_f7d82ede::test
