// The cup shuffle and the counter games, each played by its own fixture (under the in-game canvas,
// with a shot mid-play whose objects are asserted where they stand, and down the menu road).
#include "content/tests/SampleFixture.h"

#include "GameContents/games/counting/CorvaneCompany_counting_d03f57ae/Fences.h"
#include "GameContents/games/counting/CorvaneHolst_counting_f7d82ede/Stones.h"
#include "GameContents/games/counting/TaskelCompany_counting_e9fe8490/CounterScene.h"
#include "GameContents/kits/cup_shuffle/CupShuffle.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <filesystem>

namespace Velmora::Cli::test {
namespace {

// The played tests share one pattern. A callback runs again and again while the fixture plays,
// waits for one chosen moment, takes the shot and asserts on it there, and the end state is
// checked once the play is over. The endless game never finishes, so its test steps the launcher
// in a loop of its own instead. The callbacks look the game up afresh on each call and must bear
// its absence, since the scene may not be up yet.
class CupsCountersSampleTest : public SampleFixtureTest {};

TEST_F(CupsCountersSampleTest, TheCupsFixtureFindsTheThingInBothRoundsToOneFinish)
{
    using GameContents::CupShuffle::CupShuffleScenario;
    using GameContents::CupShuffle::RoundController;
    // Set once the awaited moment has been shot. It keeps the callback from shooting twice, and
    // the check on it after the play fails the test if the moment never came; without that check
    // the assertions inside would be skipped unnoticed.
    bool shot = false;
    PlayFixture("tap_cups", false, nullptr, 3000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<CupShuffleScenario>();
        // Only the first round is looked at: roundIteration is 0 until that round is over, and the
        // end check expects it to have reached 2.
        if (shot || !game || game->roundIteration != 0) return;
        auto* round = game->rounds[0].Get();
        // Shot while the cups stand pressable in their last places, before the press.
        if (!round || round->iteration < 2 || !round->cups[0]->canvasGroup->Interactable()) return;
        // The checks above tell that the cups can be pressed, not where they stand, so this one
        // holds the shot until Cup11 has reached x 1400 on the right.
        if (engine::SceneObject::Find("Cup11")->GetTransform()->Position().x < 1400) return;
        // Set before the assertions, because a failed ASSERT leaves only the callback; with the
        // flag set later, the next call would shoot and fail all over again.
        shot = true;
        const auto& screen = Shoot("tap_cups-shuffled.png");
        // Filled in the order of the names below, so index 0 is Cup10, 1 is Cup11 and 2 is Cup12.
        // The order comparisons rest on this.
        std::vector<engine::RectInt> cups;
        for (const char* name : {"Cup10", "Cup11", "Cup12"}) {
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
            auto r = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
            // The rectangle is optional, so it must be known to exist before it is dereferenced on
            // the next line.
            ASSERT_TRUE(r) << name;
            cups.push_back(*r);
        }
        // The main cup went right, the green one left, the red one to the middle.
        EXPECT_LT(cups[2].x, cups[0].x);
        // With the line above this fixes the whole row, from left to right Cup12, Cup10, Cup11,
        // without tying the test to exact pixels.
        EXPECT_LT(cups[0].x, cups[1].x);
        EXPECT_FALSE(engine::SceneObject::Find("Thing1")) << "the ball is hidden under its cup";
    });
    // A fatal failure inside the callback does not end the test by itself; this stops it before
    // the end state is read from a play that already went wrong.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<CupShuffleScenario>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->roundIteration, 2);
    EXPECT_FALSE(game->Listening()) << "the repetition press left with the last round";
    // The component's tag anywhere in the log counts as a complaint here, so even a harmless new
    // message carrying that tag would fail the test.
    EXPECT_FALSE(log->Contains("[CupShuffleScenario]")) << "the scene's lists are whole";
    EXPECT_FALSE(log->Contains("[RoundController]"));
    ExpectNoSecondFinish();
}

TEST_F(CupsCountersSampleTest, TheCupsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_cups", 6000); }

TEST_F(CupsCountersSampleTest, TheEndlessCupsFixturePlaysTwoRoundsWithoutAFinish)
{
    namespace fs = std::filesystem;
    using GameContents::CupShuffle::CupShuffleScenario;
    // The fixture up to its back press: the game stays open to be looked at.
    const fs::path fixture = FixtureWithoutBack("tap_cups_endless");
    StartFixture("tap_cups_endless", fixture);
    if (HasFatalFailure()) return;
    bool shot = false;
    // Empty while the launcher still runs. An empty optional is not equal to 0, so the check after
    // the loop fails both for a bad exit status and for a play that ran out of steps.
    std::optional<int> status;
    // Counted by handle, not address: a new copy may take the freed one's place.
    int rounds = 0;
    engine::Ref<GameContents::CupShuffle::RoundController> current;
    // Only steps for which StepCounted returns true use up the 3000, so the loop may go round more
    // often than that. It ends early as soon as an exit status is there.
    for (int counted = 0; counted < 3000 && !status;) {
        if (StepCounted()) ++counted;
        // Read before the continue statements below, so that the loop still sees the exit when the
        // game or its round is already gone.
        status = launcher->ExitStatus();
        auto* game = engine::SceneObject::FindObjectOfType<CupShuffleScenario>();
        if (!game || !game->round) continue;
        // An empty handle counts as a change, which takes in the first round as well as one whose
        // predecessor has been freed. Seen over the whole play, the count goes from 0 to 1, 2 and
        // 3, once for each copy.
        if (!current || current.Get() != game->round.Get()) {
            current = game->round;
            ++rounds;
        }
        // Shot once the first wrong cup has flown off: two cups left on the table.
        auto* gone = engine::SceneObject::Find("Cup2");
        // Later rounds have cups of their own to lose, so the shot is tied to the first. Until
        // Cup2 has risen to y 1200 the loop just goes on stepping.
        if (shot || rounds != 1 || !gone || gone->GetTransform()->Position().y < 1200) continue;
        shot = true;
        const auto& screen = Shoot("tap_cups_endless-one-gone.png");
        EXPECT_TRUE(engine::testing::Shows(screen, "Cup0"));
        EXPECT_TRUE(engine::testing::Shows(screen, "Cup1"));
        // A cup without a screen rectangle passes as gone; the && also keeps the missing rectangle
        // from being dereferenced.
        EXPECT_FALSE(engine::testing::ScreenRectOf(gone) &&
                     engine::testing::Inside(*engine::testing::ScreenRectOf(gone), {0, 0, engine::Screen::Width(), engine::Screen::Height()}))
            << "the wrong cup left the play area";
    }
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_TRUE(shot);
    EXPECT_EQ(rounds, 3) << "two rounds played, a third begun, each a new copy";
    EXPECT_TRUE(FinishFrames().empty()) << "the endless game never finishes";
    // One such line for each round begun, the unfinished third included, so this must agree with
    // the count of rounds above.
    EXPECT_EQ(log->Count("the thing lies under cup"), 3);
    EXPECT_FALSE(log->Contains("[CupShuffleScenario]")) << "the scene's lists are whole";
    std::error_code ec;
    // Removes the whole directory the fixture lies in, so FixtureWithoutBack must give it one of
    // its own. With the error code passed, a failed removal is not thrown and does not fail the
    // test.
    fs::remove_all(fixture.parent_path(), ec);
}

TEST_F(CupsCountersSampleTest, TheEndlessCupsFixtureLeavesByTheBackButtonDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("tap_cups_endless", 6000);
}

namespace Counter = GameContents::TaskelCompany_counting_e9fe8490;

// The objects of a counter scene's list that stand grown on the screen.
std::vector<engine::SceneObject*> Grown(const std::vector<engine::Ref<Counter::AnimationObjects>>& list)
{
    // Empty handles are passed over and the list's order is kept. The pointers are plain ones, to
    // be used at once and not kept from one step to the next.
    std::vector<engine::SceneObject*> out;
    for (auto& o : list)
        if (o && o->idleOn) out.push_back(o->GetSceneObject());
    return out;
}

TEST_F(CupsCountersSampleTest, TheWeatherCounterFixtureBuildsBothCountsToOneFinish)
{
    bool shot = false, second = false;
    // Calls counted while the counter stands at the wanted number, one tally for each task. They
    // are not reset if the number changes in between, so they are a total and not an unbroken run.
    int still = 0, stillSecond = 0;
    PlayFixture("counting_plus_minus", false, nullptr, 3000, [&] {
        // This block has to come before the first task's, whose return is taken on every call once
        // its shot is done. The tally is raised last in the condition, so only calls that meet all
        // the rest add to it.
        auto* game = engine::SceneObject::FindObjectOfType<Counter::CucumberController>();
        // The second task: its card asks for four umbrellas, the first card is gone.
        if (!second && game && !game->isItFirstTask && game->Counter() == 2 && ++stillSecond >= 30) {
            second = true;
            const auto& screen = Shoot("counting_plus_minus-umbrellas.png");
            EXPECT_TRUE(engine::testing::Shows(screen, "TaskCard1")) << "the number asked for shows";
            ASSERT_EQ(game->taskCards.size(), 2u);
            EXPECT_FALSE(game->taskCards[0]->ActiveInHierarchy());
        }
        // The thirtieth call that finds the first task at two goes on to the shot; the wait gives
        // the clouds time to grow after the press.
        if (shot || !game || !game->isItFirstTask || game->Counter() != 2 || ++still < 30) return;
        shot = true;
        const auto& screen = Shoot("counting_plus_minus-two-clouds.png");
        // The card with the number asked for and what to count, above the row.
        EXPECT_TRUE(engine::testing::Shows(screen, "TaskCard0")) << "the number asked for shows";
        // The size is asserted first because the next line indexes the list.
        ASSERT_EQ(game->taskCards.size(), 2u);
        EXPECT_FALSE(game->taskCards[1]->ActiveInHierarchy()) << "one task's card at a time";
        // Two clouds grown in the top row, the plus and minus below, OK between them.
        auto clouds = Grown(game->cucumberObjects);
        ASSERT_EQ(clouds.size(), 2u);
        auto plus = engine::testing::ScreenRectOf(engine::SceneObject::Find("Plus"));
        auto minus = engine::testing::ScreenRectOf(engine::SceneObject::Find("Minus"));
        auto ok = engine::testing::ScreenRectOf(engine::SceneObject::Find("Ok"));
        ASSERT_TRUE(plus && minus && ok);
        for (auto* cloud : clouds) {
            EXPECT_TRUE(engine::testing::Shows(screen, cloud)) << cloud->Name();
            // Screen rectangles count y upwards from the bottom, so y plus height is the top edge
            // of the plus button, and the cloud's lower edge must lie above it.
            EXPECT_GT(engine::testing::ScreenRectOf(cloud)->y, plus->y + plus->height) << "above the buttons";
        }
        EXPECT_FALSE(engine::testing::Shows(screen, "First2")) << "the third cloud is not there yet";
        for (const char* name : {"Plus", "Minus", "Ok"}) EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        EXPECT_LT(minus->x, ok->x);
        EXPECT_LT(ok->x, plus->x);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(second);
    auto* game = engine::SceneObject::FindObjectOfType<Counter::CucumberController>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Progress(), 2);
    EXPECT_EQ(game->TaskOne(), 4);
    EXPECT_TRUE(game->Finished());
    EXPECT_FALSE(log->Contains("[CucumberController]")) << "the scene's lists are whole";
    ExpectNoSecondFinish();
}

TEST_F(CupsCountersSampleTest, TheWeatherCounterFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("counting_plus_minus", 6000); }

TEST_F(CupsCountersSampleTest, TheFruitCounterFixtureFillsItsGaugeToOneFinish)
{
    bool shot = false;
    int still = 0;
    PlayFixture("counting_plus_minus_fruits", false, nullptr, 3000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Counter::CucumberController>();
        // The first task goes by unshot. In the second, the shot waits for the fortieth call with
        // the counter at three, so that the gauge has come to rest before its fill is compared.
        if (shot || !game || game->isItFirstTask || game->Counter() != 3 || ++still < 40) return;
        shot = true;
        const auto& screen = Shoot("counting_plus_minus_fruits-three-pears.png");
        auto pears = Grown(game->pepperObjects);
        ASSERT_EQ(pears.size(), 3u);
        for (auto* pear : pears) EXPECT_TRUE(engine::testing::Shows(screen, pear)) << pear->Name();
        auto* gauge = game->stickFixer.Get();
        ASSERT_NE(gauge, nullptr);
        // The second task's gauge: three segments full, the fourth empty.
        for (int i = 0; i < 3; ++i) {
            // The segments fill one for each thing counted: at three, indices 0 to 2 are full and
            // index 3 is empty. stickImages2 belongs to the second task, stickImages to the first.
            EXPECT_FLOAT_EQ(gauge->stickImages2[std::size_t(i)]->FillAmount(), 1.0f) << i;
            EXPECT_TRUE(engine::testing::Shows(screen, gauge->stickImages2[std::size_t(i)]->GetSceneObject())) << i;
        }
        EXPECT_FLOAT_EQ(gauge->stickImages2[3]->FillAmount(), 0.0f);
        EXPECT_FLOAT_EQ(gauge->stickImages[0]->FillAmount(), 0.0f) << "the first gauge emptied at the switch";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<Counter::CucumberController>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Progress(), 2);
    EXPECT_FALSE(log->Contains("[CucumberController]"));
    ExpectNoSecondFinish();
}

TEST_F(CupsCountersSampleTest, TheFruitCounterFixturePlaysItDownTheMenuRoad)
{
    PlayDownTheMenuRoad("counting_plus_minus_fruits", 6000);
}

TEST_F(CupsCountersSampleTest, TheFencesFixturePicksTheRightFenceInThreeRoundsToOneFinish)
{
    namespace Fences = GameContents::CorvaneCompany_counting_d03f57ae;
    bool shot = false;
    int still = 0;
    std::vector<int> targets;
    PlayFixture("counting_fences", false, nullptr, 3000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Fences::GameController>();
        if (!game) return;
        // Notes one target for each round, when the round number first exceeds the length of the
        // list: at round 1 the list is empty and takes one, then nothing more until round 2.
        // Comparing lengths rather than values keeps two equal targets in a row apart. It stands
        // before the return below, or the rounds after the shot would be missed.
        if (int(targets.size()) < game->currentRound) targets.push_back(game->currentRoundEnemys);
        if (shot || game->currentRound != 1 || !game->fences[0]->startPointer || ++still < 20) return;
        shot = true;
        const auto& screen = Shoot("counting_fences-first-round.png");
        // Three fences in a row with their figures, the owl and the number picture above.
        for (const char* name : {"Fence0", "Fence1", "Fence2", "Presenter", "NumberPicture"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        for (auto& fence : game->fences) {
            // The count a fence reports must match the figures it really holds, as the player
            // counts the figures.
            EXPECT_EQ(int(fence->enemyControllers.size()), fence->EnemyCount());
            for (auto& figure : fence->enemyControllers)
                EXPECT_TRUE(engine::testing::Shows(screen, figure->GetSceneObject())) << fence->GetSceneObject()->Name();
        }
        EXPECT_EQ(game->currentFance.Get(), game->fences[0].Get());
        // The owl, drawn standing on its shadow, perches on the first fence; put back where it
        // hung, in the sky above the fences, it is told.
        ExpectToldWhenPutBack("Presenter", {-620, 300, 0},
                              "Canvas/Presenter (the skeleton Skeletons/presenter.json) at ");
        EXPECT_LT(engine::testing::ScreenRectOf(engine::SceneObject::Find("Fence0"))->x,
                  engine::testing::ScreenRectOf(engine::SceneObject::Find("Fence1"))->x);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    // These numbers hang on the seed and on the order of the random draws, so a change to either
    // in the game can alter them without a rule being broken.
    EXPECT_EQ(targets, (std::vector<int>{4, 3, 5})) << "the seeded draws";
    auto* game = engine::SceneObject::FindObjectOfType<Fences::GameController>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->currentRound, 3);
    EXPECT_FALSE(log->Contains("[GameController] 3")) << "the scene data fits the draws";
    ExpectNoSecondFinish();
}

TEST_F(CupsCountersSampleTest, TheFencesFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("counting_fences", 6000); }

TEST_F(CupsCountersSampleTest, TheStonesFixtureHopsAcrossTheStonesInOrderToOneFinish)
{
    namespace Stones = GameContents::CorvaneHolst_counting_f7d82ede;
    bool shot = false;
    int wrongs = 0;
    bool wasWrong = false;
    std::vector<int> landings;
    PlayFixture("counting_stones", false, nullptr, 3000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Stones::GameController>();
        if (!game) return;
        auto* frog = game->playerController.Get();
        // Counts the moments at which the frog turns wrong, not the calls during which it stays
        // so: false, true, true, false gives 1. The remembered state must therefore be updated
        // after this comparison.
        if (frog->IsWrong() && !wasWrong) ++wrongs;
        wasWrong = frog->IsWrong();
        // Notes the index only when it changes, so 0, 0, 1, 1, 2 becomes 0, 1, 2. The test for an
        // empty list comes first because back() needs an element, and it also lets the starting
        // index in. Like the count above, it must run before the return below to see the stones
        // after the shot.
        if (landings.empty() || landings.back() != game->curentIndex) landings.push_back(game->curentIndex);
        // Shot once the frog stands on the second stone, before the third is tapped.
        if (shot || game->curentIndex != 2 || frog->IsProcessAnimation()) return;
        shot = true;
        const auto& screen = Shoot("counting_stones-second-stone.png");
        for (const char* name : {"Stone1", "Stone2", "Stone3", "Stone4", "Stone5", "FinishStone", "Frog"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        for (auto& stone : game->stoneItems) {
            // Asserted before the child is fetched by index; a second digit picture left on a
            // stone would fail here as well.
            ASSERT_EQ(stone->StoneTransform()->ChildCount(), 1) << "one digit picture";
            EXPECT_TRUE(engine::testing::Shows(screen, stone->StoneTransform()->GetChild(0)->GetSceneObject()));
        }
        const auto frogAt = frog->GetTransform()->Position();
        const auto stoneAt = engine::SceneObject::Find("Stone2")->GetTransform()->Position();
        // Only x is compared, within one unit, so the frog may stand higher or lower than the
        // stone's own position.
        EXPECT_NEAR(frogAt.x, stoneAt.x, 1.0f) << "the frog stands on the stone it was sent to";
        // Where it sat on the bank before, a little above the grass, it sat on the river's air.
        ExpectToldWhenPutBack("Frog", {-880, -300, 0}, "Canvas/Frog (the skeleton Skeletons/frog.json) at (26,194 108x80) "
                                                        "stands on the ground but ends at y 194, 34 px above");
        EXPECT_LT(engine::testing::ScreenRectOf(engine::SceneObject::Find("Stone1"))->x,
                  engine::testing::ScreenRectOf(engine::SceneObject::Find("FinishStone"))->x);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(wrongs, 1) << "the stone further ahead, tapped first";
    EXPECT_EQ(landings, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "in counting order";
    auto* game = engine::SceneObject::FindObjectOfType<Stones::GameController>();
    ASSERT_NE(game, nullptr);
    // The five stones take the numbers 1 to 5 and the finish stone comes after them as 6. The
    // landings above end at 5, so the last hop shows only in targetIndex.
    EXPECT_EQ(game->targetIndex, 6) << "on the finish stone";
    EXPECT_FALSE(log->Contains("[GameController] no stone has number")) << "the scene's numbers have no gap";
    ExpectNoSecondFinish();
}

TEST_F(CupsCountersSampleTest, TheStonesFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("counting_stones", 6000); }

} // namespace
} // namespace Velmora::Cli::test
