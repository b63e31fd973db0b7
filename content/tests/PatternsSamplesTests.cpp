// The patterns sample, played by its own fixture to one finish: under the in-game canvas, with a
// shot of the first row waiting for its last picture, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_9e678b6b/GameController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

using Patterns = GameContents::ZentrimCompany_fill_the_row_9e678b6b::GameController;

// Plays the row-filling sample and examines its first round at rest, before its last picture has
// been placed. The callback waits for the round's objects, takes one shot and checks names and
// positions against the middle of the screen. After the play, the log shows whether the wrong
// move, the return of the picture and the right moves all took place.
class PatternsSampleTest : public SampleFixtureTest {};

TEST_F(PatternsSampleTest, ItsFixtureContinuesThreeRowsToOneFinish)
{
    const std::string id = "fill_the_row_9e678b6b";
    bool shot = false;
    int still = 0;
    PlayFixture(id, false, nullptr, 3600, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Patterns>();
        // A picture in the middle of a drag would be away from its resting place, so _dragItem
        // must be empty. The counter comes last and rises only when all else holds; the 60th such
        // call shoots.
        if (!game || shot || game->_round != 0 || game->_dynamicItemsRecycle.size() != 3 || !game->_eventSystem ||
            !game->_eventSystem->ActiveSelf() || game->_dragItem || ++still < 60)
            return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "fill_the_row_9e678b6b-row.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        // Screen y grows upward from the bottom, so the row must have y above this value and the
        // loose pictures must end below it.
        const int middle = engine::Screen::Height() / 2;
        // Sun moon sun moon sun and the slot above; the three loose pictures below.
        ASSERT_EQ(game->_staticItemsRecycle.size(), 6u);
        const char* row[5] = {"sun", "moon", "sun", "moon", "sun"};
        for (size_t j = 0; j < 6; ++j) {
            auto* element = game->_staticItemsRecycle[j].Get();
            SCOPED_TRACE(element->Name());
            // rfind from position 0 tests for a prefix, so a name that goes on after "sun" still
            // passes. The sixth element has no entry in row and is checked by its full name after
            // the loop.
            if (j < 5) { EXPECT_EQ(element->Name().rfind(row[j], 0), 0u); }
            EXPECT_TRUE(engine::testing::Shows(screen, element));
            auto rect = engine::testing::ScreenRectOf(element);
            ASSERT_TRUE(rect);
            EXPECT_GT(rect->y, middle);
        }
        EXPECT_EQ(game->_staticItemsRecycle[5]->Name(), "slot");
        for (auto& picture : game->_dynamicItemsRecycle) {
            SCOPED_TRACE(picture->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, picture.Get()));
            auto rect = engine::testing::ScreenRectOf(picture.Get());
            ASSERT_TRUE(rect);
            // The top edge counts here: on a screen 1080 high the middle is 540, and a picture at
            // y 400 and 120 high ends at 520 and passes.
            EXPECT_LT(rect->y + rect->height, middle);
        }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(log->Contains("Wrong"));
    EXPECT_TRUE(log->Contains("Move Back"));
    // One "Correct!" for each of the three rows; the wrong try before them must not add to the
    // count.
    EXPECT_EQ(log->Count("Correct!"), 3);
    EXPECT_EQ(log->Count("End!"), 2);
    EXPECT_FALSE(log->Contains("not found!"));
    ExpectNoSecondFinish();
}

TEST_F(PatternsSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("fill_the_row_9e678b6b", 12000); }

} // namespace
} // namespace Velmora::Cli::test
