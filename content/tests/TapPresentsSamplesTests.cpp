// The presents and balloons game played by its fixture: under the in-game canvas, with a shot
// mid-play whose balloons, pictures and presents are asserted where they stand, and down the menu
// road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tap/LantorixManagement_tap_debac392/Presents.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <map>

namespace Velmora::Cli::test {
namespace {

using GameContents::LantorixManagement_tap_debac392::BaloonObject;
using GameContents::LantorixManagement_tap_debac392::PresentGameScenario;

// Plays the presents sample through the shared fixture helpers and watches it from a callback. The
// callback notes whenever the wrong-answer sound is heard, and once, when the stars are asked for
// and the balloons have settled, it shoots the frame and checks balloons, pictures and presents.
// After the play the test body checks that both kinds asked for are used up and the ribbons are
// gone.
class TapPresentsSampleTest : public SampleFixtureTest {};

TEST_F(TapPresentsSampleTest, TheFixturePopsTheStarsThenTheApplesOpensThePresentsAndFinishesOnce)
{
    bool shot = false;
    // Counts the calls that find the sound playing, not the taps: one wrong tap can add many,
    // which is why the test asks only for more than none.
    int wrong = 0;
    PlayFixture("tap_presents", false, nullptr, 2400, [&] {
        auto* scenario = engine::SceneObject::FindObjectOfType<PresentGameScenario>();
        if (!scenario) return;
        if (auto* catcher = engine::SceneObject::Find("Catcher"))
            if (auto* source = catcher->GetComponent<engine::AudioSource>(); source && source->IsPlaying()) ++wrong;
        // Asked for the stars with every balloon at rest in its slot: the grid full of balloons.
        if (shot || scenario->needID != "star" || !scenario->Tapping()) return;
        // Balloon i belongs to slot i. One balloon more than half a unit from its slot puts the
        // shot off to a later call.
        for (size_t i = 0; i < scenario->currentBallons.size(); ++i)
            if ((scenario->currentBallons[i]->GetTransform()->Position() - scenario->needSpawnPoints[i]->Position())
                    .Magnitude() > 0.5f)
                return;
        // Set before the checks, so a failing one is not repeated on each later call.
        shot = true;
        const auto& screen = Shoot("tap_presents-balloons.png");
        // Two rows of ten.
        EXPECT_EQ(scenario->currentBallons.size(), 20u) << "ten slots of each row at this width";
        int shown = 0;
        for (auto& ref : scenario->currentBallons) {
            auto* balloon = ref.Get();
            if (engine::testing::Shows(screen, balloon->GetSceneObject())) ++shown;
            // The picture is checked apart from its balloon, since a balloon could be drawn with
            // its symbol missing.
            EXPECT_TRUE(engine::testing::Shows(screen, balloon->currentSymbol->GetSceneObject()))
                << "the picture of " << balloon->currentID;
        }
        EXPECT_EQ(shown, 20) << "every balloon is drawn in its slot";
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(engine::testing::Shows(screen, "Gift" + std::to_string(k))) << "the presents wait below";
        // Slots count from 0, so Slot0_10 is the eleventh of its row.
        EXPECT_FALSE(engine::SceneObject::Find("Slot0_10")) << "the row's slots past the tenth are off";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_GT(wrong, 0) << "the fixture's tap on a bear plays the wrong sound";
    auto* scenario = engine::SceneObject::FindObjectOfType<PresentGameScenario>();
    ASSERT_NE(scenario, nullptr);
    EXPECT_EQ(scenario->_iteration, 1);
    // Nothing is left to pop of either kind: the stars went first, then the apples.
    EXPECT_EQ(scenario->objectsCountDic["star"], 0);
    EXPECT_EQ(scenario->objectsCountDic["apple"], 0);
    EXPECT_FALSE(scenario->Listening()) << "the repetition press left with the finish";
    EXPECT_FALSE(engine::SceneObject::Find("Ribbon0")) << "the ribbons flew off";
    EXPECT_FALSE(log->Contains("[PresentGameScenario]")) << "the scene's lists are whole";
    ExpectNoSecondFinish();
}

TEST_F(TapPresentsSampleTest, TheFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_presents", 6000); }

} // namespace
} // namespace Velmora::Cli::test
