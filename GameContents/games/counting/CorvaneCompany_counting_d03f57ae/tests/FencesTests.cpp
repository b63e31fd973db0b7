// The fences game on a scene made in code, stepped in the frame loop: the draws of targets and
// counts, the last fence that never holds the target, bounded draws on short scene data, a
// wrong and a right tap, and the voice chain to one finish.
#include "GameContents/games/counting/CorvaneCompany_counting_d03f57ae/Fences.h"
#include "GameContents/games/counting/CorvaneCompany_counting_d03f57ae/Register.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"

#include <set>

namespace GameContents::CorvaneCompany_counting_d03f57ae::test {
namespace {

// Builds the whole game in code. A test calls MakeGame first and then Step, which lets the game
// make its first round by itself; only after that do the fence helpers have counts to compare.
class FencesTest : public CountingKit::test::ModuleTest {
protected:
    FencesTest() : ModuleTest(&Register, 1600, 1000) {}

    // The defaults describe scene data that is long enough: five rounds from counts up to 9, and
    // ten places for at most nine figures per fence. Tests pass smaller numbers to make the data
    // run short.
    void MakeGame(int fenceCount = 3, int rounds = 5, int maxEnemy = 9, int places = 10)
    {
        MakeCanvas();
        auto* blueprint = Rect("Figure", canvas, {0, 0}, {40, 40})->GetSceneObject();
        blueprint->AddComponent<EnemyController>();
        for (int look = 0; look < 2; ++look) Rect("Look" + std::to_string(look), blueprint->GetTransform(), {0, 0}, {40, 40});
        // The blueprint is only a template for the fences, so it stays inactive and does not act
        // as a figure of its own.
        blueprint->SetActive(false);

        auto* obj = engine::SceneObject::Create("Game");
        // The object stays inactive until its lists and references are filled, so that its
        // components do not start on half-built data.
        obj->SetActive(false);
        game = obj->AddComponent<GameController>();
        game->rounds = rounds;
        game->maxEnemy = maxEnemy;
        // Pictures start at 0, so the picture of k sits at index k. The voices added below start
        // at 1, so the voice of k sits at index k - 1: a maximum of 9 gives ten pictures and nine
        // voices.
        for (int k = 0; k <= maxEnemy; ++k) game->imageSprites.push_back(Picture(std::to_string(k)));
        audio = obj->AddComponent<AudioController>();
        audio->audioSource = obj->AddComponent<engine::AudioSource>();
        audio->soundStartRound = Clip("task", 1.0f);
        audio->soundWrong = Clip("wrong", 0.5f);
        audio->soundEndGame = Clip("end", 1.0f);
        audio->soundCompliments = Clips("great", {0.5f});
        for (int k = 1; k <= maxEnemy; ++k) audio->soundsLeter.push_back(Clip("n" + std::to_string(k), 0.5f));
        game->audioController = audio;
        auto* presenter = Rect("Presenter", canvas, {0, 300})->GetSceneObject()->AddComponent<PlaerController>();
        presenter->numebrImage = Rect("Number", canvas, {0, 300})->GetSceneObject()->AddComponent<engine::Image>();
        game->plaerController = presenter;
        hint = Rect("Hints", canvas, {0, 0}, {20, 20})->GetSceneObject()->AddComponent<CountingKit::HintTapController>();
        hint->repeat = true;
        game->hintController = hint;
        for (int f = 0; f < fenceCount; ++f) {
            // Fences are 300 wide and 500 apart, with centres at -500, 0 and 500 for three of
            // them. The gap of 200 keeps their areas from overlapping.
            auto* rt = Rect("Fence" + std::to_string(f), canvas, {float(-500 + 500 * f), -200}, {300, 200});
            rt->GetSceneObject()->AddComponent<engine::Image>();
            auto* fence = rt->GetSceneObject()->AddComponent<Fence>();
            fence->enemyBlueprint = blueprint;
            fence->enemyParent = rt;
            // Ten places run from x = -120 to 105, inside the fence's half width of 150. Each one
            // starts unfilled.
            for (int p = 0; p < places; ++p)
                fence->positions.push_back({Rect("Place" + std::to_string(p), rt, {float(-120 + 25 * p), 0}, {4, 4}), false});
            game->fences.push_back(fence);
        }
        obj->SetActive(true);
    }

    // The next round as the game makes it: the figures of the last one go first.
    void Redraw()
    {
        for (auto& f : game->fences) f->EndRound(false);
        game->SetUpRound();
    }

    // Finds the fence by its count alone, which is clear only because the counts of a round
    // differ. Gives null when no fence has the round's number.
    Fence* RightFence()
    {
        for (auto& f : game->fences)
            if (f->EnemyCount() == game->currentRoundEnemys) return f.Get();
        return nullptr;
    }
    Fence* WrongFence()
    {
        for (auto& f : game->fences)
            if (f->EnemyCount() != game->currentRoundEnemys) return f.Get();
        return nullptr;
    }

    // Null until MakeGame sets them.
    GameController* game = nullptr;
    AudioController* audio = nullptr;
    CountingKit::HintTapController* hint = nullptr;
};

// Eight rounds use up the eight numbers from 2 to 9 exactly, so a single repeated target would
// make the set smaller than 8.
TEST_F(FencesTest, TheDrawsGiveDistinctTargetsAndCountsAndTheLastFenceNeverTheTarget)
{
    MakeGame(3, 8, 9);
    Step();
    std::set<int> rightIndex;
    // Starts at 1 because the Step above has already made the first round: one and seven more give
    // eight targets.
    for (int r = 1; r < 8; ++r) Redraw();
    std::set<int> targets(game->previusNumbers.begin(), game->previusNumbers.end());
    EXPECT_EQ(targets.size(), 8u) << "every target of a play differs";
    EXPECT_GE(*targets.begin(), 2);
    EXPECT_LE(*targets.rbegin(), 9);
    for (int trial = 0; trial < 60; ++trial) {
        // All eight targets are used by now. Forgetting them gives each trial the full range to
        // draw from again.
        game->previusNumbers.clear();
        Redraw();
        std::set<int> counts;
        for (auto& f : game->fences) counts.insert(f->EnemyCount());
        EXPECT_EQ(counts.size(), 3u) << "a round's counts differ";
        for (int i = 0; i < 3; ++i)
            if (game->fences[std::size_t(i)].Get() == game->currentFance.Get()) rightIndex.insert(i);
        EXPECT_EQ(int(game->currentFance->enemyControllers.size()), game->currentRoundEnemys) << "one figure per count";
    }
    // Sixty trials give both of the first two fences ample chance to hold the target, so the set
    // is compared as a whole: a missing 0 or 1 fails just as a 2 does.
    EXPECT_EQ(rightIndex, (std::set<int>{0, 1})) << "the first two fences hold it, never the last";
}

// One scene falls short in three ways: targets 2 to 4 are three for five rounds, five fences share
// counts up to 4, and three places must take up to four figures.
TEST_F(FencesTest, ShortSceneDataIsLoggedAndItsDrawsStillEnd)
{
    // Must exist before the game starts, since the warnings are logged while it is being set up.
    engine::LogCapture log;
    MakeGame(5, 5, 4, 3);
    Step();
    EXPECT_TRUE(log.Contains("5 rounds but only 3 distinct targets"));
    EXPECT_TRUE(log.Contains("5 fences but counts only up to 4"));
    EXPECT_TRUE(log.Contains("has 3 places for up to 4 figures"));
    for (int r = 0; r < 6; ++r) Redraw(); // would draw for ever without a bound
    // The first round and six more record seven targets although only three distinct ones exist,
    // so repeats are accepted once the numbers run out.
    EXPECT_EQ(game->previusNumbers.size(), 7u);
    for (auto& f : game->fences) EXPECT_LE(int(f->enemyControllers.size()), 3) << "no figure without a place";
    Step(Frames(3.0f)); // full fences: their figures stay, the others wander
}

// Two rounds are played through taps. The waits are built from the clip lengths set in MakeGame,
// so changing a clip there means changing the sums here.
TEST_F(FencesTest, AWrongTapWaitsForItsSoundAndTheRightTapsOfAllRoundsFinishAfterTheVoiceChain)
{
    MakeGame(3, 2, 5);
    Step(Frames(0.7f + 1.0f + 1.6f));
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the task voice";
    EXPECT_TRUE(hint->timerIsRunning) << "armed on the right fence";
    EXPECT_NEAR(hint->from.x, game->currentFance->GetTransform()->Position().x, 0.5f);
    // Both taps come without a step between them, so the second one meets the wrong sound at its
    // very start and must be ignored.
    Tap(WrongFence());
    Tap(RightFence());
    EXPECT_EQ(game->currentRound, 1) << "no tap while the wrong sound plays";
    // The wrong clip lasts 0.5 s; after that the same right tap has to count.
    Step(Frames(0.5f));
    Tap(RightFence());
    Step(Frames(0.1f));
    EXPECT_TRUE(game->fences[0]->enemyControllers.empty()) << "the round is over";
    Step(Frames(5.0f));
    EXPECT_EQ(game->currentRound, 2);
    Step(Frames(1.6f));
    ASSERT_TRUE(game->fences[0]->startPointer);
    Tap(RightFence());
    EXPECT_EQ(hub->Count("finish"), 0);
    // Number voice 0.5 s, compliment 0.5 s and end voice 1.0 s, with 0.2 s to spare.
    Step(Frames(0.5f + 0.5f + 1.0f + 0.2f));
    EXPECT_EQ(hub->Count("finish"), 1) << "after number, compliment and end voice";
    // A long further wait shows that the finish is told once and that no third round begins.
    Step(Frames(6.0f));
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(game->currentRound, 2) << "no round after the last";
}

// One fence with four places and at most three figures leaves at least one place free, so the
// figures have somewhere to move.
TEST_F(FencesTest, AFigureInAMoveIsNeverGivenAnotherOne)
{
    MakeGame(1, 1, 3, 4);
    Step(Frames(3.0f));
    auto* fence = game->fences[0].Get();
    ASSERT_FALSE(fence->enemyControllers.empty());
    // Checked after every single step for 12 seconds, because a wrong state in the middle of a
    // move could be gone again by its end.
    for (int i = 0; i < Frames(12.0f); ++i) {
        std::vector<int> before;
        for (auto& e : fence->enemyControllers) before.push_back(e->currentPosition);
        Step();
        int filled = 0;
        for (auto& p : fence->positions) filled += p.isFilled ? 1 : 0;
        // A figure holding two places would push the filled count above the number of figures, and
        // two figures sharing one would push it below.
        ASSERT_EQ(filled, int(fence->enemyControllers.size())) << "one place per figure, also mid-move";
        (void)before;
    }
}

} // namespace
} // namespace GameContents::CorvaneCompany_counting_d03f57ae::test
