// The plates-and-shadows sample, played by its own fixture to one finish: under the in-game canvas,
// with a shot of the first round laid out, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_7d3c7151/GameController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

using Plates = GameContents::ZentrimCompany_fill_the_row_7d3c7151::GameController;

class PlatesSampleTest : public SampleFixtureTest {};

TEST_F(PlatesSampleTest, ItsFixtureMatchesSixItemsToOneFinish)
{
    const std::string id = "fill_the_row_7d3c7151";
    // The callback below shares these by reference across its calls, and the checks after the run
    // read what it left in them.
    bool shot = false;
    int still = 0;
    int mostStage = 0;
    PlayFixture(id, false, nullptr, 3600, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Plates>();
        if (!game) return;
        mostStage = std::max(mostStage, game->_stage);
        // ++still stands last in the chain, so it counts only calls that find the first round of
        // the first stage with its three pieces; the 90th such call goes on to the shot, and calls
        // in another state neither count nor reset it.
        if (shot || game->_round != 0 || game->_stage != 0 || game->_draggableRoundItems.size() != 3 || ++still < 90) return;
        // Set before the checks: a failed ASSERT returns from the callback alone, and the next
        // call must not start the shot again.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "fill_the_row_7d3c7151-round.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        // Screen y grows upwards, so a centre under the middle is in the lower half: with a screen
        // height of 1080, a rect at y 200 and 100 high has its centre at 250, below 540.
        const int middle = engine::Screen::Height() / 2;
        // The apple twice beside its plate below; pear, apple and banana in the top row.
        ASSERT_EQ(game->_staticRoundItems.size(), 3u);
        for (auto& element : game->_staticRoundItems) {
            SCOPED_TRACE(element->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, element.Get()));
            auto rect = engine::testing::ScreenRectOf(element.Get());
            ASSERT_TRUE(rect);
            EXPECT_LT(rect->y + rect->height / 2, middle);
        }
        EXPECT_EQ(game->_staticRoundItems[0]->Name(), "apple(Clone)");
        EXPECT_EQ(game->_staticRoundItems[2]->Name(), "apple-plate(Clone)");
        for (auto& piece : game->_draggableRoundItems) {
            SCOPED_TRACE(piece->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, piece.Get()));
            auto rect = engine::testing::ScreenRectOf(piece.Get());
            ASSERT_TRUE(rect);
            EXPECT_GT(rect->y + rect->height / 2, middle);
        }
    });
    if (HasFatalFailure()) return;
    // Without this a run that never reached the first round would pass with none of the layout
    // checks made.
    EXPECT_TRUE(shot);
    // Stages count from 0, so a peak of 1 means the second was reached and no later one seen.
    EXPECT_EQ(mostStage, 1);
    EXPECT_TRUE(log->Contains("Wrong"));
    EXPECT_TRUE(log->Contains("Move Back"));
    EXPECT_TRUE(log->Contains("Stage"));
    EXPECT_EQ(log->Count("Correct"), 6);
    EXPECT_FALSE(log->Contains("not found!"));
    ExpectNoSecondFinish();
}

TEST_F(PlatesSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("fill_the_row_7d3c7151", 12000); }

} // namespace
} // namespace Velmora::Cli::test
