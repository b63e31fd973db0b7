// The food game played by its own fixture: under the in-game canvas, with a shot mid-play of a dish
// half in colour whose pieces are asserted where they stand, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tap/LantorixManagement_tap_08a6b0ab/FoodGame.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"

namespace Velmora::Cli::test {
namespace {

using GameContents::LantorixManagement_tap_08a6b0ab::Food;
using GameContents::LantorixManagement_tap_08a6b0ab::TapNineGameScenario;

// Plays the food sample through the shared fixture helpers and follows it from a callback that
// does two jobs. It counts the dishes as they come up, through the whole play, and once, when the
// salad is a third in colour, it shoots the frame and checks the pieces. The test body then checks
// the count, the shot and the finished game.
class TapFoodSampleTest : public SampleFixtureTest {};

TEST_F(TapFoodSampleTest, TheFixtureFillsTheSaladAndThePizzaTheBearEatsBothAndThePlayFinishesOnce)
{
    bool shot = false;
    int dishesSeen = 0;
    // No dish has this id, so the first one, id 0 included, counts as a change.
    int lastDish = -1;
    PlayFixture("tap_food", false, nullptr, 2400, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<TapNineGameScenario>();
        if (!game) return;
        // A dish counts once its id is new and its object is active; until then the old id stays,
        // so a dish switched on later is not missed. This stands before the early returns below,
        // so the pizza is counted after the salad's shot is done.
        if (game->currentFoodId != lastDish && game->CurrentFood() &&
            game->CurrentFood()->GetSceneObject()->ActiveSelf()) {
            lastDish = game->currentFoodId;
            ++dishesSeen;
        }
        auto* salad = engine::SceneObject::Find("Salad");
        if (shot || !salad || !salad->ActiveInHierarchy()) return;
        auto* colour = engine::SceneObject::Find("SaladColour")->GetComponent<engine::Image>();
        // One ingredient in and its fill step over: a third of the salad in colour.
        if (colour->FillAmount() < 0.33f) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "tap_food-salad.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, "Salad")) << "the dish, its outline and a third in colour";
        EXPECT_TRUE(engine::testing::Shows(screen, "Cucumber")) << "an ingredient still waits";
        EXPECT_TRUE(engine::testing::Shows(screen, "Carrot"));
        EXPECT_TRUE(engine::testing::Shows(screen, "Boy")) << "the bear waits for his dish";
        EXPECT_TRUE(engine::testing::Shows(screen, "TableSalad")) << "the table dish has come in";
        auto* tomato = engine::SceneObject::Find("Tomato");
        // The tapped ingredient is still found but shrunk to almost nothing, so its scale is
        // checked and not its absence.
        EXPECT_LT(tomato->GetTransform()->LocalScale().x, 0.01f) << "the tapped tomato is in the dish";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(dishesSeen, 2) << "the salad, then the pizza";
    auto* game = engine::SceneObject::FindObjectOfType<TapNineGameScenario>();
    ASSERT_NE(game, nullptr);
    // Read from the game itself; the check at the end looks at the finish from the outside.
    EXPECT_TRUE(game->Finished());
    EXPECT_FALSE(log->Contains("[TapNineGameScenario]")) << "the scene's lists are whole";
    ExpectNoSecondFinish();
}

TEST_F(TapFoodSampleTest, TheFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_food", 6000); }

} // namespace
} // namespace Velmora::Cli::test
