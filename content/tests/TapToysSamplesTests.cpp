// The one-scene tap games and toys of the studio, each played by its own fixture (under the in-game
// canvas, with a shot mid-play whose objects are asserted where they stand, and down the menu
// road): the rain, the falling sort, the star catch, the pipes and the endless fireworks.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tap/LantorixManagement_tap_27e092f6/Fireworks.h"
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Rain.h"
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Sort.h"
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Stars.h"
#include "GameContents/kits/lantorix_kit/Pipes.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"

#include <filesystem>

namespace Velmora::Cli::test {
namespace {

namespace Tap6 = GameContents::LantorixManagement_tap_baa046fe;

// Each game is driven by its own fixture while the test watches the live scene. Four tests hand
// PlayFixture a callback that waits for a telling moment, takes one picture and compares it with
// where the objects stand; the fireworks test steps the launcher in its own loop and watches until
// an exit status comes. Flags set at those moments are asserted afterwards, so a moment that never
// arrives fails the test. The end state is then read from objects looked up again. The menu road
// tests only start the shared helpers.
class TapToysSampleTest : public SampleFixtureTest {
protected:
    // A missing rectangle becomes a default RectInt, not a failure, which is why the callers check
    // with Shows before they compare most positions.
    static engine::RectInt RectOf(const char* name)
    {
        auto r = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
        return r ? *r : engine::RectInt{};
    }
};

TEST_F(TapToysSampleTest, TheRainFixtureTapsTheDropsIntoTheCloudTwiceAndTheFlowersGrowToOneFinish)
{
    bool shot = false;
    PlayFixture("tap_rain", false, nullptr, 3000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Tap6::RainGameScenario>();
        // Tests shot first, so once the picture is taken the later calls end here. gameIteration
        // is 0 in the first task and 1 in the second.
        if (shot || !game || game->gameIteration != 1 || game->rainDrops.size() != 3) return;
        // The second task's drops wait at their places, the flowers half grown below them.
        for (auto& drop : game->rainDrops)
            if (!drop->button->Interactable()) return;
        // Waits until the flowers are fully opaque, so that the picture does not catch them half
        // faded in.
        if (game->flowers->animator->Color().a < 1) return;
        shot = true;
        const auto& screen = Shoot("tap_rain-second-task.png");
        for (const char* name : {"Cloud", "Drop1", "Drop2", "Drop3", "Flowers"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        const auto cloud = RectOf("Cloud"), flowers = RectOf("Flowers");
        for (const char* name : {"Drop1", "Drop2", "Drop3"}) {
            const auto drop = RectOf(name);
            // The drop's top edge is held against the middle of the cloud, so a drop may overlap
            // the cloud's lower half. With a cloud at y 700 and 200 high the limit is 800: a drop
            // at 600 and 150 high tops out at 750 and passes.
            EXPECT_LT(drop.y + drop.height, cloud.y + cloud.height / 2) << name << " below the cloud";
            EXPECT_GT(drop.y, flowers.y + flowers.height / 2) << name << " above the flowers";
        }
        EXPECT_LT(RectOf("Drop1").x, RectOf("Drop2").x);
        EXPECT_LT(RectOf("Drop2").x, RectOf("Drop3").x);
        // Drawn by their skeletons, the flowers stand on the grass and the cloud keeps to the sky:
        // the flowers lifted into the sky, the cloud laid down on the grass, are told.
        const auto moved = [](const char* name, engine::Vector3 by) {
            // Only computes a shifted local position from the present one; nothing moves in this
            // lambda.
            return engine::SceneObject::Find(name)->GetTransform()->LocalPosition() + by;
        };
        ExpectToldWhenPutBack("Flowers", moved("Flowers", {0, 450, 0}),
                              "Canvas/Flowers (the skeleton Skeletons/flowers.json) at ");
        ExpectToldWhenPutBack("Cloud", moved("Cloud", {0, -700, 0}),
                              "Canvas/Cloud (the skeleton Skeletons/cloud.json) at ");
        // A skeleton of the scenery (the cloud run on past the screen's edge) that says no place is told for it.
        engine::Transform* cloudTransform = engine::SceneObject::Find("Cloud")->GetTransform();
        // Read once before the lambda below moves the cloud. Reading the position inside it would
        // start from the already shifted place and lose the way back.
        const engine::Vector3 at = cloudTransform->LocalPosition();
        ExpectToldWhenPutBack(
            [&](bool back) {
                // Here back means that the mistake is put in: true blanks the place and shifts the
                // cloud 850 to the right, false sets "sky" and the old position again. The entry
                // belongs to the fixture, not to the lambda, so it has to be restored for whatever
                // reads it later.
                _samplePictures.skeletons["cloud"].on = back ? "" : "sky";
                cloudTransform->SetLocalPosition(back ? at + engine::Vector3{850, 0, 0} : at);
            },
            "the cloud saying no place", "but says not where it belongs");
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<Tap6::RainGameScenario>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->Finished());
    EXPECT_EQ(game->gameIteration, 0) << "back to the first task after the second rain";
    auto* state = game->flowers->animator->GetAnimationState();
    ASSERT_NE(state, nullptr);
    // Asserted fatally because the next line dereferences the entry.
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "idle-whole") << "the flowers stand whole";
    EXPECT_FALSE(log->Contains("[RainGameScenario]")) << "the scene's lists are whole";
    ExpectNoSecondFinish();
}

TEST_F(TapToysSampleTest, TheRainFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_rain", 6000); }

TEST_F(TapToysSampleTest, TheFallingSortFixtureSortsFruitAndVehiclesUntilTheBarIsFullToOneFinish)
{
    bool shot = false;
    PlayFixture("tap_falling_sort", false, nullptr, 3000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Tap6::SortGameScenario>();
        if (shot || !game || game->Counted() < 6) return;
        auto* falling = engine::SceneObject::Find("Falling");
        // Rebuilt on every call, so no pointer to a falling picture is kept from one call to the
        // next.
        std::vector<Tap6::SortElmnt*> inView;
        for (auto* p : falling->GetComponentsInChildren<Tap6::SortElmnt>(false)) {
            auto r = engine::testing::ScreenRectOf(p->GetSceneObject());
            // Takes only untapped pictures that lie wholly on the screen. A tapped one may already
            // have left its lane, and one cut by the edge would be a poor thing to look for in the
            // picture.
            if (!p->Tapped() && r && engine::testing::Inside(*r, {0, 0, engine::Screen::Width(), engine::Screen::Height()}))
                inView.push_back(p);
        }
        // Returns without setting shot, so a later call tries again.
        if (inView.size() < 3) return;
        shot = true;
        const auto& screen = Shoot("tap_falling_sort-lanes.png");
        for (const char* name : {"Basket", "ToyBox", "ProgressBar"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        for (auto* p : inView) {
            EXPECT_TRUE(engine::testing::Shows(screen, p->GetSceneObject())) << "a falling picture";
            const float x = p->GetTransform()->Position().x;
            // The lanes lie 250 to either side of x = 960, at 710 and 1210; the tolerance of one
            // unit absorbs float rounding.
            EXPECT_TRUE(std::abs(x - 710) < 1 || std::abs(x - 1210) < 1) << "in one of the two lanes";
        }
        // Taking the twenty expected at the end as a full bar of 1, five steps make 5 / 20 = 0.25,
        // and the bound of 0.24 leaves a little room for rounding.
        EXPECT_GE(game->_slider->Value(), 0.24f) << "five steps done, the sixth under way";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<Tap6::SortGameScenario>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isFinish);
    EXPECT_GE(game->Counted(), 20);
    EXPECT_FALSE(game->Listening()) << "the repetition press left with the bar";
    // Every picture put away lies in its kind's container: fruit left, vehicles right.
    int put = 0;
    for (auto* p : engine::SceneObject::Find("InContainers")->GetComponentsInChildren<Tap6::SortElmnt>(false)) {
        ++put;
        // The limits lie outside the lanes, so a picture that never left its lane fails: 710 is
        // not below 600 and 1210 is not above 1320.
        const float x = p->GetTransform()->Position().x;
        if (p->isFirstGroupElmnt) EXPECT_LT(x, 600) << "a fruit in the basket";
        else EXPECT_GT(x, 1320) << "a vehicle in the box";
    }
    // Without this count an empty InContainers would pass, since the loop above would check
    // nothing.
    EXPECT_GE(put, 20);
    EXPECT_FALSE(log->Contains("[SortSpawner]"));
    ExpectNoSecondFinish();
}

TEST_F(TapToysSampleTest, TheFallingSortFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_falling_sort", 6000); }

TEST_F(TapToysSampleTest, TheStarCatchFixtureDragsTheCartUnderTheStarsAndCatchesTwentyToOneFinish)
{
    bool shot = false;
    PlayFixture("tap_star_catch", false, nullptr, 3000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Tap6::StarSpawner>();
        if (shot || !game || game->Caught() < 5) return;
        auto caught = engine::SceneObject::Find("Caught")->GetComponentsInChildren<Tap6::StarElmnt>(false);
        std::vector<Tap6::StarElmnt*> settled;
        for (auto* s : caught)
            if (s->GetTransform()->Position().y > 980) settled.push_back(s);
        // Four settled out of at least five caught is enough, so the latest star may still be on
        // its way to its place.
        if (settled.size() < 4) return;
        shot = true;
        const auto& screen = Shoot("tap_star_catch-caught.png");
        for (const char* name : {"Cart", "Wheel0", "Wheel1", "ProgressBar"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        for (auto* s : settled) EXPECT_TRUE(engine::testing::Shows(screen, s->GetSceneObject())) << "a caught star";
        // The centre is computed in whole pixels, so an odd width loses half a pixel: x 810 and
        // width 301 give 810 + 150 = 960. The tolerance of 2 covers that.
        EXPECT_NEAR(RectOf("Cart").x + RectOf("Cart").width / 2, 960, 2) << "dragged to the middle";
        EXPECT_FALSE(engine::testing::Shows(screen, "TopPanel")) << "the top panel comes at the end";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<Tap6::StarSpawner>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->stopGame);
    // An exact count, unlike the sorting game, where more than twenty is accepted.
    EXPECT_EQ(game->Caught(), 20) << "a star a second: every bar step ends before the next catch";
    // The counterpart of the mid-play check that TopPanel was not to be seen: by now it must have
    // faded in.
    EXPECT_NEAR(game->top->Alpha(), 1.0f, 0.01f);
    // Matches the logged text literally, both spaces included, so a change to the log's wording
    // fails here even when the cart stands right.
    EXPECT_TRUE(log->Contains("x = 960  xx = 960")) << "the cart stood under the finger";
    EXPECT_FALSE(log->Contains("[StarSpawner]")) << "the scene's lists are whole";
    ExpectNoSecondFinish();
}

TEST_F(TapToysSampleTest, TheStarCatchFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_star_catch", 6000); }

TEST_F(TapToysSampleTest, ThePipesFixtureTurnsEveryPieceRightAndTheWaterRunsThroughToOneFinish)
{
    using GameContents::LantorixKit::Pipe;
    using GameContents::LantorixKit::PipeParent;
    bool shot = false;
    PlayFixture("tap_pipes", false, nullptr, 3000, [&] {
        auto* chain = engine::SceneObject::FindObjectOfType<PipeParent>();
        if (shot || !chain || !chain->Finishing() || chain->childPipes.size() != 5) return;
        // Shot while the water has reached the third piece.
        if (!chain->childPipes[1]->animationFinish) return;
        shot = true;
        const auto& screen = Shoot("tap_pipes-water.png");
        for (const char* name : {"Shower", "Pipe0", "Pipe1", "Pipe2", "Pipe3", "Pipe4", "Flower"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        for (auto& pipe : chain->childPipes) {
            auto* skin = pipe->_skeletonData->GetSkeleton()->GetSkin();
            // Inside the callback a fatal assertion leaves only the lambda; the HasFatalFailure
            // check after the run is what ends the test.
            ASSERT_NE(skin, nullptr);
            EXPECT_EQ(skin->Name(), "right") << pipe->GetSceneObject()->Name();
            EXPECT_TRUE(pipe->isCorrect);
        }
        // The chain from the shower along the top, down and along the bottom to the flower.
        EXPECT_LT(RectOf("Shower").x, RectOf("Pipe0").x);
        // With y growing upwards, this is the step where the chain drops from the top row to the
        // bottom one.
        EXPECT_GT(RectOf("Pipe2").y, RectOf("Pipe3").y);
        EXPECT_LT(RectOf("Pipe4").x, RectOf("Flower").x);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* chain = engine::SceneObject::FindObjectOfType<PipeParent>();
    ASSERT_NE(chain, nullptr);
    // An empty list would pass this loop, but shot is set only once the chain has held five
    // pieces.
    for (auto& pipe : chain->childPipes) EXPECT_TRUE(pipe->animationFinish) << pipe->GetSceneObject()->Name();
    EXPECT_FALSE(log->Contains("[PipeParent]")) << "ids 0 to 4 with an angle each";
    EXPECT_FALSE(log->Contains("[PipeGameScenario]"));
    ExpectNoSecondFinish();
}

TEST_F(TapToysSampleTest, ThePipesFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_pipes", 6000); }

TEST_F(TapToysSampleTest, TheFireworksFixtureBurstsOnItsOwnAndUnderTheFingerWithoutAFinish)
{
    namespace fs = std::filesystem;
    using GameContents::LantorixManagement_tap_27e092f6::FireworkAnimationHandler;
    // The fixture up to its back press: the game stays open to be looked at.
    const fs::path fixture = FixtureWithoutBack("tap_fireworks");
    StartFixture("tap_fireworks", fixture);
    if (HasFatalFailure()) return;
    bool shot = false, autoStopped = false, autoAgain = false;
    std::optional<int> status;
    // Only the steps that StepCounted reports as counted use up the 3000. The loop tests whether
    // status holds a value, not what the value is, so an exit status of 0 ends it as well.
    for (int counted = 0; counted < 3000 && !status;) {
        if (StepCounted()) ++counted;
        status = launcher->ExitStatus();
        auto* toy = engine::SceneObject::FindObjectOfType<FireworkAnimationHandler>();
        if (!toy || !toy->pool) continue;
        // The order of the two branches matters: the show that runs from the start is not taken
        // for a restart, because autoAgain needs a stop seen first. A run of on, off, on sets
        // autoStopped at the second state and autoAgain at the third.
        if (!toy->isAutoSalute) autoStopped = true;
        else if (autoStopped) autoAgain = true;
        // Shot during the drag's trail of bursts.
        if (shot || toy->isAutoSalute || toy->Bursts() < 12) continue;
        int alive = 0;
        // The pool's list may hold null entries and inactive bursts; neither counts as alive.
        for (auto& b : toy->pool->PoolList())
            if (b && b->GetSceneObject()->ActiveSelf()) ++alive;
        if (alive < 4) continue;
        shot = true;
        const auto& screen = Shoot("tap_fireworks-trail.png");
        EXPECT_TRUE(engine::testing::Shows(screen, "Moon"));
        int seen = 0;
        for (auto& b : toy->pool->PoolList())
            if (b && b->GetSceneObject()->ActiveSelf() && engine::testing::Shows(screen, b->GetSceneObject())) ++seen;
        // One fewer than the four active bursts required above, which leaves room for one that is
        // active but not visible in the picture.
        EXPECT_GE(seen, 3) << "bursts drawn along the drag";
    }
    // An empty optional never equals 0, so a run that used up its steps without exiting fails here
    // too.
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_TRUE(shot);
    EXPECT_TRUE(autoStopped) << "the touches stopped the show of its own";
    EXPECT_TRUE(autoAgain) << "and 3 s later it started again";
    auto* toy = engine::SceneObject::FindObjectOfType<FireworkAnimationHandler>();
    ASSERT_NE(toy, nullptr);
    EXPECT_GE(toy->pool->PoolList().size(), 4u);
    EXPECT_TRUE(FinishFrames().empty()) << "the toy never finishes";
    std::error_code ec;
    // Removes the whole folder around the shortened fixture, so that folder must hold nothing else
    // worth keeping. The error code overload reports a failed removal through ec instead of
    // throwing, and ec does not decide the test.
    fs::remove_all(fixture.parent_path(), ec);
}

TEST_F(TapToysSampleTest, TheFireworksFixtureLeavesByTheBackButtonDownTheMenuRoad)
{
    // The toy has no finish to play to, so this road ends with the back button where the other
    // games use PlayDownTheMenuRoad.
    LeaveByBackDownTheMenuRoad("tap_fireworks", 6000);
}

} // namespace
} // namespace Velmora::Cli::test
