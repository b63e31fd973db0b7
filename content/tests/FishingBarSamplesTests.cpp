// The fishing game with its score bar, played by its own fixture (under the in-game canvas, with a
// shot mid-play whose objects are asserted where they stand, and down the menu road) to its one
// finish.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Fishing.h"
#include "GameContents/kits/tappable_kit/Fishing.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <vector>

namespace Velmora::Cli::test {
namespace {

namespace Tap6 = GameContents::LantorixManagement_tap_baa046fe;
using GameContents::TappableKit::Fish;
using GameContents::TappableKit::Fisher;

class FishingBarSampleTest : public SampleFixtureTest {
protected:
    // The two rectangles overlap once `a` is grown by `margin` on every side.
    static bool Near(engine::RectInt a, engine::RectInt b, int margin)
    {
        // Strict comparisons, so edges that only touch do not count. With a at x 0 and width 10
        // and a margin of 60, a b starting at x 69 is near across and one starting at 70 is not.
        return a.x - margin < b.x + b.width && b.x < a.x + a.width + margin && a.y - margin < b.y + b.height &&
               b.y < a.y + a.height + margin;
    }
    static engine::RectInt RectOf(engine::SceneObject* obj)
    {
        auto r = engine::testing::ScreenRectOf(obj);
        // An object without a screen rectangle becomes an empty one at the origin, which the size
        // checks in the test then reject.
        return r ? *r : engine::RectInt{};
    }
};

TEST_F(FishingBarSampleTest, TheFixtureCatchesTwentyFishIntoTheBucketUntilTheBarIsFullToOneFinish)
{
    bool shot = false;
    PlayFixture("tap_fishing_bar", false, nullptr, 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Tap6::GameMng>();
        auto* fisher = engine::SceneObject::FindObjectOfType<Fisher>();
        // Waits for a moment worth a picture: at least three fish caught, the fisher busy and the
        // rod stretched to 400 or more. The null tests come first because the rest reads through
        // both pointers.
        if (shot || !game || !fisher || game->Caught() < 3 || !fisher->busy || fisher->rod->SizeDelta().x < 400) return;
        // The line is out to a hooked fish, another swims (the third waits in the bucket), the bar
        // shows three twentieths.
        Fish* hooked = nullptr;
        std::vector<Fish*> swimming;
        for (auto* fish : engine::SceneObject::FindObjectsOfType<Fish>()) {
            // A fish that is not moving is either on the line or at rest in the bucket. Its
            // distance from its bucket point tells which: more than 1 away is hooked, and a nearer
            // one is left out of both groups.
            if (fish->moving) swimming.push_back(fish);
            else if ((engine::Vector2{fish->GetTransform()->Position().x, fish->GetTransform()->Position().y} -
                      fish->bucket).Magnitude() > 1)
                hooked = fish;
        }
        // If the fish are not placed this way yet, shot stays false and a later call tries again.
        if (!hooked || swimming.size() != 1) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "tap_fishing_bar-line-out.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"Fisher", "Rod", "Bucket", "ProgressBar", "Fill"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        EXPECT_TRUE(engine::testing::Shows(screen, hooked->GetSceneObject())) << "the hooked fish";
        for (auto* fish : swimming) EXPECT_TRUE(engine::testing::Shows(screen, fish->GetSceneObject())) << "a swimming fish";
        const auto barRect = RectOf(engine::SceneObject::Find("ProgressBar"));
        const auto fill = RectOf(engine::SceneObject::Find("Fill"));
        // Three of twenty is 0.15 of the bar, between the tenth and the half allowed here: on a
        // bar 400 wide the fill is about 60, inside 40 to 200.
        EXPECT_GT(fill.width, barRect.width / 10) << "three catches filled";
        EXPECT_LT(fill.width, barRect.width / 2);
        EXPECT_GT(barRect.y + barRect.height, 0);
        EXPECT_LE(barRect.y + barRect.height, engine::Screen::Height()) << "the bar in view";
        // The line reaches from the fisher out to the hooked fish.
        const auto rod = RectOf(fisher->rod->GetSceneObject()), man = RectOf(fisher->GetSceneObject());
        const auto fish = RectOf(hooked->GetSceneObject());
        // The larger side is taken because the line may run mostly across or mostly down the
        // screen.
        EXPECT_GT(std::max(rod.width, rod.height), 300) << "stretched";
        EXPECT_TRUE(Near(rod, man, 0)) << "from the fisher";
        // The line may end up to 60 pixels short of the fish's rectangle, whereas at the fisher's
        // end the two must overlap.
        EXPECT_TRUE(Near(rod, fish, 60)) << "to the fish";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<Tap6::GameMng>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isFinish);
    EXPECT_EQ(game->Caught(), 20);
    // Counted from 0, so the twentieth catch leaves it at 19.
    EXPECT_EQ(game->iteration, 19) << "the twentieth word was the last";
    // Twenty of twenty fills the slider to exactly 1.
    EXPECT_FLOAT_EQ(game->_slider->Value(), 1);
    EXPECT_FALSE(game->_graphicRaycaster->Enabled()) << "no taps once the bar is full";
    EXPECT_FALSE(game->_helper->needShowHelp) << "the hand is off";
    // The game keeps three fish in all, so the twenty catches come from the same few being used
    // again.
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<Fish>().size(), 3u) << "two swim, one waits in the bucket";
    EXPECT_FALSE(log->Contains("[GameMng]")) << "the scene's data is whole";
    EXPECT_FALSE(log->Contains("[FishFactory]"));
    EXPECT_FALSE(log->Contains("[Fisher]"));
    ExpectNoSecondFinish();
}

TEST_F(FishingBarSampleTest, TheFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_fishing_bar", 6000); }

} // namespace
} // namespace Velmora::Cli::test
