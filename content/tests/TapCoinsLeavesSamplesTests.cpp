// The coin balloons and the falling leaves, each played by its own fixture (under the in-game
// canvas, with a shot mid-play whose objects are asserted where they stand, and down the menu
// road).
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tap/LantorixManagement_tap_b6103842/Leaves.h"
#include "GameContents/games/tap/LantorixManagement_tap_e89b2014/Coins.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace Velmora::Cli::test {
namespace {

// Plays the coin and leaf samples through the shared fixture helpers, with callbacks that wait for
// a telling moment and check the picture drawn there. The coins test waits for two moments in
// order, a balloon ready to pop and then the tablet at rest with its first row full; the leaves
// test waits for one. Flags captured by reference make each shot happen once and are checked after
// the play, together with the game's end state and a log without the scene's own messages.
class TapBalloonsLeavesSampleTest : public SampleFixtureTest {};

TEST_F(TapBalloonsLeavesSampleTest, TheCoinsFixturePopsTwoBalloonsFillsTwoRowsAndFinishesOnce)
{
    using GameContents::LantorixManagement_tap_e89b2014::BaloonObject;
    using GameContents::LantorixManagement_tap_e89b2014::Game;
    bool risen = false, filled = false;
    PlayFixture("tap_coins", false, nullptr, 2400, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Game>();
        if (!game) return;
        auto* balloon = engine::SceneObject::FindObjectOfType<BaloonObject>();
        // Iteration 0 keeps this to the first balloon, while both rows are still empty.
        if (!risen && balloon && balloon->_canPop && game->iteration == 0) {
            risen = true;
            const auto& screen = Shoot("tap_coins-balloon.png");
            EXPECT_TRUE(engine::testing::Shows(screen, "Balloon")) << "the red balloon is drawn where it rests";
            EXPECT_FALSE(engine::SceneObject::Find("GridCoin00")->GetComponent<engine::Image>()->Enabled())
                << "the row starts empty";
        }
        auto* tablet = engine::SceneObject::Find("Tablet");
        // The remainder folds the angle to between -180 and 180, so a tablet at 359.8 degrees
        // counts as 0.2 off upright and passes, where the plain value would not. Asking for
        // `risen` first keeps an upright tablet from being shot before the balloon has come.
        if (!filled && risen && game->iteration == 0 && tablet &&
            std::abs(std::remainder(tablet->GetTransform()->LocalEulerAngles().z, 360.0f)) < 0.5f) {
            filled = true;
            const auto& screen = Shoot("tap_coins-tablet.png");
            // GridCoin00 to GridCoin08 make up the first row; the first digit is the row, so
            // GridCoin10 opens the second.
            for (int i = 0; i < 9; ++i) {
                const std::string name = "GridCoin0" + std::to_string(i);
                EXPECT_TRUE(engine::testing::Shows(screen, name)) << name << " landed in the first row";
            }
            EXPECT_TRUE(engine::testing::Shows(screen, "Number")) << "the tablet shows its number";
            EXPECT_FALSE(engine::SceneObject::Find("GridCoin10")->GetComponent<engine::Image>()->Enabled())
                << "the second row waits for the second balloon";
        }
    });
    // An ASSERT that fails within the helper returns only from there, so the test stops here
    // itself.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(risen);
    EXPECT_TRUE(filled);
    auto* game = engine::SceneObject::FindObjectOfType<Game>();
    ASSERT_NE(game, nullptr);
    // One iteration for each of the two balloons, so both rows were played.
    EXPECT_EQ(game->iteration, 2);
    EXPECT_FALSE(game->Listening()) << "the repetition press left with the finish";
    EXPECT_FALSE(log->Contains("[Game]")) << "the scene's lists are whole";
    ExpectNoSecondFinish();
}

TEST_F(TapBalloonsLeavesSampleTest, TheCoinsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_coins", 6000); }

TEST_F(TapBalloonsLeavesSampleTest, TheLeavesFixtureFeedsThreeLeavesToTheFrogAndFinishesOnce)
{
    using GameContents::LantorixManagement_tap_b6103842::SecoundStage;
    bool shot = false;
    PlayFixture("tap_leaves", false, nullptr, 2400, [&] {
        auto* stage = engine::SceneObject::FindObjectOfType<SecoundStage>();
        auto* leaf = engine::SceneObject::Find("Leaf(Clone)");
        // The limit lies a little under a third: an empty bar waits, while one leaf's share of
        // about 0.333 passes without an exact comparison.
        if (shot || !stage || !leaf || !stage->progressBar || stage->progressBar->Value() < 0.3f) return;
        auto rect = engine::testing::ScreenRectOf(leaf);
        // Waits for a leaf that is on the screen over its whole height. On a screen 1080 high, a
        // leaf 100 high at y 1000 reaches 1100 and is still too high up.
        if (!rect || rect->y + rect->height > engine::Screen::Height() || rect->y < 0) return;
        shot = true;
        const auto& screen = Shoot("tap_leaves-falling.png");
        EXPECT_TRUE(engine::testing::Shows(screen, "Frog")) << "the frog eats at the bottom";
        EXPECT_TRUE(engine::testing::Shows(screen, leaf)) << "a leaf falls";
        EXPECT_TRUE(engine::testing::Shows(screen, "Fill")) << "the bar has its first third";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* stage = engine::SceneObject::FindObjectOfType<SecoundStage>();
    // The stage may be gone once the play is over; its listening is checked only if it is still
    // found.
    if (stage) { EXPECT_FALSE(stage->Listening()); }
    EXPECT_FALSE(log->Contains("[FunGameMainScenario]")) << "the bar can fill";
    EXPECT_FALSE(log->Contains("[LeafSpawner]"));
    ExpectNoSecondFinish();
}

TEST_F(TapBalloonsLeavesSampleTest, TheLeavesFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_leaves", 6000); }

} // namespace
} // namespace Velmora::Cli::test
