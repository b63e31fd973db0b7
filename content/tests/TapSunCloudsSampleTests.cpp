// The sun and clouds game played by its fixture: under the in-game canvas, with shots mid-play
// whose objects are asserted where they stand, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tap/LantorixManagement_tap_c4d9651f/SunGame.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

namespace Sun = GameContents::LantorixManagement_tap_c4d9651f;

// Two tests run the tap_sun_clouds fixture, one with a callback that inspects the live game and
// one down the menu road. The callback returns early until the game's own counters reach a wanted
// state, then takes a picture and checks the objects on it, with one flag per picture so that each
// is taken once. The flags are asserted after the run, because a moment that never came would
// leave its checks unrun and the test green. The end state is then read from a scenario looked up
// anew.
class TapSunCloudsSampleTest : public SampleFixtureTest {
protected:
    // Falls back to a default RectInt when no rectangle is found, so a position comparison alone
    // does not prove that the object is there; pair it with a Shows check where presence matters.
    static engine::RectInt RectOf(const char* name)
    {
        auto r = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
        return r ? *r : engine::RectInt{};
    }

    // Names the animation on track 0. A missing graphic, state, entry or animation gives an empty
    // name, so a comparison fails with a readable message instead of dereferencing null.
    static std::string Playing(engine::SkeletonGraphic* graphic)
    {
        auto* state = graphic ? graphic->GetAnimationState() : nullptr;
        auto entry = state ? state->GetCurrent(0) : nullptr;
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }
};

TEST_F(TapSunCloudsSampleTest, TheFixtureTapsTheCloudsAwayTwiceAndTheFlowerBloomsToOneFinish)
{
    bool burst = false, covered = false;
    int waiting = 0;
    PlayFixture("tap_sun_clouds", false, nullptr, 3000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Sun::SunGameScenario>();
        if (!game || game->clouds.size() != 3) return;
        if (!burst && game->gameIteration == 0 && game->deletedCount == 1) {
            // Sparks where the first cloud was, the other two still over the sun.
            burst = true;
            const auto& screen = Shoot("tap_sun_clouds-burst.png");
            EXPECT_TRUE(engine::testing::Shows(screen, "Sparks"));
            const auto sparks = RectOf("Sparks"), sun = RectOf("Sun");
            EXPECT_TRUE(engine::testing::Overlap(sparks, sun)) << "the first cloud sat on the sun";
            int standing = 0;
            for (auto& cloud : game->clouds) standing += cloud->GetSceneObject()->ActiveSelf() ? 1 : 0;
            EXPECT_EQ(standing, 2);
        }
        // The returns in this block leave the whole callback, so it has to stay last: a check
        // placed after it would be skipped while this one waits.
        if (!covered && game->gameIteration == 1 && game->deletedCount == 0) {
            // The second round's clouds wait over the sun in the dark sky; the flower is well.
            for (auto& cloud : game->clouds)
                if (!cloud->button->Interactable()) return;
            if (!game->darkness->GetSceneObject()->ActiveSelf()) return;
            // Once the buttons' tint has faded from its disabled look.
            if (++waiting < 20) return;
            covered = true;
            const auto& screen = Shoot("tap_sun_clouds-second-round.png");
            for (const char* name : {"Sun", "Cloud1", "Cloud2", "Cloud3", "Flower"})
                EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
            const auto sun = RectOf("Sun"), flower = RectOf("Flower");
            for (const char* name : {"Cloud1", "Cloud2", "Cloud3"})
                EXPECT_TRUE(engine::testing::Overlap(RectOf(name), sun)) << name << " covers the sun";
            // Screen y grows upwards here, so y + height is the flower's top edge and sun.y the
            // sun's lower one.
            EXPECT_LT(flower.y + flower.height, sun.y) << "the flower grows below the sun";
            EXPECT_LT(RectOf("Cloud1").x, RectOf("Cloud2").x);
            EXPECT_LT(RectOf("Cloud2").x, RectOf("Cloud3").x);
            EXPECT_EQ(Playing(game->flowerState->animator.Get()), "good") << "no wilting in the second round";
            EXPECT_EQ(Playing(game->sunState->animator.Get()), "sad");
        }
    });
    // A fatal assertion ends only the function it stands in, so the test has to stop itself here.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(burst);
    EXPECT_TRUE(covered);
    auto* game = engine::SceneObject::FindObjectOfType<Sun::SunGameScenario>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->Finished());
    EXPECT_EQ(game->gameIteration, 0) << "back to the first round after the second clear sky";
    EXPECT_EQ(Playing(game->flowerState->animator.Get()), "perfect") << "the flower in bloom";
    EXPECT_EQ(Playing(game->sunState->animator.Get()), "smile");
    EXPECT_FALSE(game->darkness->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(log->Contains("[SunGameScenario]")) << "the scene's lists are whole";
    ExpectNoSecondFinish();
}

TEST_F(TapSunCloudsSampleTest, TheFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_sun_clouds", 6000); }

} // namespace
} // namespace Velmora::Cli::test
