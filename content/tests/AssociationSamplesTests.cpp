// The pick-the-animal and pick-the-worker samples, each played by its own fixture to one finish:
// under the in-game canvas, with a shot of the first round ready (the item in the bubble, the two
// characters on their spawn points), and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/association/OblasterCompany_association_beea28b9/GameController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/CaseNames.h"

namespace Velmora::Cli::test {
namespace {

using Association = GameContents::OblasterCompany_association_beea28b9::AssociationGame;

struct AssociationCase {
    std::string id;
    // Names of scene objects, as SceneObject::Find looks them up; left and right are also the
    // halves of the screen they must stand in.
    std::string item, left, right; // the first round's item and the characters shown
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one SampleFixtureTest already has.
class AssociationSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<AssociationCase> {};

// The checks run in the callback handed to PlayFixture, on the live scene in the middle of the
// play. A failed ASSERT there leaves only the callback, so the test asks HasFatalFailure once the
// play returns.
TEST_P(AssociationSampleTest, ItsFixturePicksThreeRoundsToOneFinish)
{
    const auto& c = GetParam();
    bool shot = false;
    int ready = 0;
    PlayFixture(c.id, false, nullptr, 3600, [&] {
        // The counter comes last in the condition, so it grows only on calls where the round is up
        // and the hint's timer runs. The first four such calls are let pass and the fifth takes
        // the shot; they need not follow one another.
        auto* game = engine::SceneObject::FindObjectOfType<Association>();
        if (shot || !game || game->_stage != 1 || game->_currentNumber == 0 || !game->hint ||
            !game->hint->timerIsRunning || ++ready < 5)
            return;
        // Set before the checks, so that a failed ASSERT does not run them again on the next call.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (c.id + "-round.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        const int middle = engine::Screen::Width() / 2, half = engine::Screen::Height() / 2;
        auto left = engine::testing::ScreenRectOf(engine::SceneObject::Find(c.left));
        auto right = engine::testing::ScreenRectOf(engine::SceneObject::Find(c.right));
        auto item = engine::testing::ScreenRectOf(engine::SceneObject::Find(c.item));
        ASSERT_TRUE(left && right && item);
        EXPECT_TRUE(engine::testing::Shows(screen, c.left));
        EXPECT_TRUE(engine::testing::Shows(screen, c.right));
        EXPECT_TRUE(engine::testing::Shows(screen, c.item)) << "the item in the bubble";
        EXPECT_TRUE(engine::testing::Shows(screen, "Bubble"));
        // Whole rects are compared, not middles: the left character's right edge must fall short
        // of the screen's middle, and the right one's left edge must lie past it. Below, y grows
        // upward, so the item's lower edge must clear both half the screen's height and the left
        // character's top.
        EXPECT_LT(left->x + left->width, middle) << "the first character stands left";
        EXPECT_GT(right->x, middle) << "the second character stands right";
        EXPECT_GT(item->y, half) << "the item above the characters";
        EXPECT_LT(left->y + left->height, item->y);
        // Each character is a picture within its round outline, whichever way it faces: the
        // stage shows at its corners and at the middle of its sides.
        for (const std::string& name : {c.left, c.right}) {
            ExpectClearCorner(name);
            auto* object = engine::SceneObject::Find(name);
            auto* sprite = object->GetComponent<engine::SpriteRenderer>();
            ASSERT_TRUE(sprite) << name;
            const auto rect = engine::testing::ScreenRectOf(object, false);
            ASSERT_TRUE(rect) << name;
            const int my = rect->y + rect->height / 2;
            // Two pixels in from the outermost columns: a rect at x 100, 200 wide, covers columns
            // 100 to 299 and is sampled at 102 and 297.
            const int sides[2] = {rect->x + 2, rect->x + rect->width - 3};
            engine::Color32 shown[2], behind[2];
            auto frame = engine::SoftwareRenderer::Get().RenderFrame();
            // The same two pixels are read with the character drawn and again with its renderer
            // off; near equal colours mean the picture paints nothing there. Comparing with the
            // real background spares the test from knowing the stage's colours.
            for (int k = 0; k < 2; ++k) shown[k] = frame->Texel(sides[k], my);
            sprite->SetEnabled(false);
            frame = engine::SoftwareRenderer::Get().RenderFrame();
            for (int k = 0; k < 2; ++k) behind[k] = frame->Texel(sides[k], my);
            // The play goes on with this object after the callback, so it must be drawn again
            // before anything else runs.
            sprite->SetEnabled(true);
            for (int k = 0; k < 2; ++k) {
                EXPECT_TRUE(NearColour(shown[k], behind[k])) << name << " is drawn past its outline at x " << sides[k];
            }
        }
    });
    if (HasFatalFailure()) return;
    // Without this, a play that never reached a ready round would pass with none of the checks
    // above having run.
    EXPECT_TRUE(shot);
    ExpectNoSecondFinish();
}

TEST_P(AssociationSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 12000); }

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Samples, AssociationSampleTest,
                         ::testing::Values(AssociationCase{"association_beea28b9_animals", "Fish", "Dog", "Cat"},
                                           AssociationCase{"association_beea28b9_workers", "Brush", "Baker", "Painter"}),
                         [](const auto& info) {
                             // The test's name is what follows the last underscore, "animals" for
                             // association_beea28b9_animals; googletest needs these names to be
                             // unique in the suite, so a new case needs an ending of its own.
                             return info.param.id.substr(info.param.id.rfind('_') + 1);
                         });

} // namespace
} // namespace Velmora::Cli::test
