// The fill-the-row samples, each played by its own fixture to one finish: under the in-game canvas,
// with a shot of the first row waiting for its pieces, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_41ae5c23/GameController.h"
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_41ae5c23/GameControllerForLetters.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>

namespace Velmora::Cli::test {
namespace {

using FillTheRow = GameContents::ZentrimCompany_fill_the_row_41ae5c23::GameController;
using Letters = GameContents::ZentrimCompany_fill_the_row_41ae5c23::GameControllerForLetters;

class FillTheRowSampleTest : public SampleFixtureTest {
protected:
    // A letter stands over a picture of a word it begins (an apple under the A), as large as the
    // letter, for a child who cannot read it: its picture draws a quarter of its lower half.
    static void ExpectWordPicture(const engine::SceneObject* piece)
    {
        // A failed assertion leaves this helper only, and the caller goes on to its next element.
        auto* picture = piece->GetTransform()->Find("picture");
        ASSERT_NE(picture, nullptr) << piece->Name();
        auto* sprite = picture->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
        const auto rect = engine::testing::ScreenRectOf(picture->GetSceneObject());
        ASSERT_TRUE(sprite && rect) << piece->Name();
        const engine::RectInt lower = PartOf(*rect, 0.2f, 0.5f, 0.8f, 0.97f);
        // Multiplying the drawn pixels by four avoids integer division: an area of 60 by 40 has
        // 2,400 pixels and needs at least 600 drawn.
        EXPECT_GE(PixelsDrawnIn({picture->GetSceneObject(), sprite, *rect}, lower) * 4, lower.width * lower.height)
            << piece->Name() << "'s picture under its letter";
    }
};

TEST_F(FillTheRowSampleTest, ItsFixtureFillsBothRowsToOneFinish)
{
    const std::string id = "fill_the_row_41ae5c23";
    // The callback keeps running after the shot; this flag makes the picture and its checks happen
    // once.
    bool shot = false;
    int settled = 0;
    // Starts below the first round's number 0, so a controller that was never found cannot pass
    // for one that stayed in round 0.
    int mostRound = -1;
    PlayFixture(id, false, nullptr, 3600, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<FillTheRow>();
        if (!controller) return;
        mostRound = std::max(mostRound, controller->_round);
        // The first row with its two gaps, the two pieces waiting below it.
        if (shot || controller->_round != 0 || !controller->HintRunning() || controller->_roundDynamicItemsGC.size() != 2)
            return;
        // Counts the calls on which the row was ready and goes on at the thirtieth. The count is
        // not reset when the conditions lapse, so the thirty need not be in a row.
        if (++settled < 30) return;
        // Set before the assertions, so a failed one is reported once and not again on every later
        // call.
        shot = true;
        // Draws the frame now, so that the screen buffer read below shows the same moment as the
        // objects' positions.
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "fill_the_row_41ae5c23-pieces.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        // Screen y grows upward, so rect->y is the lower edge. With a height of 1000 the middle is
        // 500: a row picture at y 520 passes, and so does a piece at y 380 with height 110, whose
        // top is 490.
        const int middle = engine::Screen::Height() / 2;
        ASSERT_EQ(controller->_roundStaticItemsGC.size(), 4u);
        for (auto& element : controller->_roundStaticItemsGC) {
            SCOPED_TRACE(element->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, element.Get())) << "every picture and gap of the row is seen";
            auto rect = engine::testing::ScreenRectOf(element.Get());
            ASSERT_TRUE(rect);
            EXPECT_GT(rect->y, middle) << "the row stands in the upper half";
        }
        // Checked by position as well as by name, so a row laid out in another order fails even
        // when everything in it is visible.
        EXPECT_EQ(controller->_roundStaticItemsGC[1]->Name(), "pear");
        EXPECT_EQ(controller->_roundStaticItemsGC[3]->Name(), "cherries");
        for (auto& piece : controller->_roundDynamicItemsGC) {
            SCOPED_TRACE(piece->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, piece.Get())) << "every piece is seen";
            auto rect = engine::testing::ScreenRectOf(piece.Get());
            ASSERT_TRUE(rect);
            EXPECT_LT(rect->y + rect->height, middle) << "the pieces wait in the lower half";
        }
        // Half the view's height below zero: with _height 10 the box must be lower than -5.
        EXPECT_LT(controller->_gift->GetTransform()->Position().y, -0.5f * controller->_height)
            << "the box has gone below the view";
    });
    // The callback's fatal assertions return from the lambda only, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached the first row's pieces";
    // Rounds count from 0, so 1 means that the second row was reached and no third one began.
    EXPECT_EQ(mostRound, 1);
    EXPECT_EQ(GameSceneKey(),
              "Assets/GameContents/ZentrimCompany_fill_the_row_41ae5c23/fill_the_row_41ae5c23/Scenes/Main.kern");
    EXPECT_TRUE(log->Contains("Wrong")) << "the pear is dropped on the banana first";
    EXPECT_TRUE(log->Contains("Move Back"));
    // An exact count over both rows, so a correct drop that was lost or counted twice fails here.
    EXPECT_EQ(log->Count("Correct!"), 5);
    EXPECT_FALSE(log->Contains("not found!")) << "every sound the game asks for is in its table";
    ExpectNoSecondFinish();
}

TEST_F(FillTheRowSampleTest, TheLettersFixtureFillsBothRowsToOneFinish)
{
    const std::string id = "fill_the_row_41ae5c23_letters";
    bool shot = false;
    int settled = 0;
    PlayFixture(id, false, nullptr, 3600, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<Letters>();
        // The order matters: the null test guards the reads after it, and ++settled stands last so
        // that it counts only calls on which everything before it held.
        if (!controller || shot || controller->_round != 0 || !controller->HintRunning() ||
            controller->_roundDynamicItemsGC.size() != 4 || ++settled < 30)
            return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "fill_the_row_41ae5c23_letters-pieces.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        const int middle = engine::Screen::Height() / 2;
        // The gap's template waits with the other templates, unseen (it stood on the sun).
        auto* gapTemplate = controller->_slots.empty() ? nullptr : controller->_slots[0].Get();
        // An empty slot list gives null and fails here, before the template is read.
        ASSERT_NE(gapTemplate, nullptr);
        // Passes for an inactive template, and also for an active one that does not show on the
        // screen.
        EXPECT_FALSE(gapTemplate->ActiveInHierarchy() && engine::testing::Shows(screen, gapTemplate));
        // A, the gap of B, C, the gap of D and E in the row; B, D and the distractors A and E below.
        ASSERT_EQ(controller->_roundStaticItemsGC.size(), 5u);
        // The letters standing in the row carry the (Clone) suffix, while the gaps at places 1 and
        // 3 have the bare name of the letter they wait for.
        const char* row[5] = {"A(Clone)", "B", "C(Clone)", "D", "E(Clone)"};
        for (size_t i = 0; i < 5; ++i) {
            auto* element = controller->_roundStaticItemsGC[i].Get();
            SCOPED_TRACE(element->Name());
            EXPECT_EQ(element->Name(), row[i]);
            EXPECT_TRUE(engine::testing::Shows(screen, element));
            auto rect = engine::testing::ScreenRectOf(element);
            ASSERT_TRUE(rect);
            EXPECT_GT(rect->y, middle);
            // Even places hold letters, which have a word picture; the gaps at 1 and 3 are
            // skipped.
            if (i % 2 == 0) ExpectWordPicture(element);
        }
        std::vector<std::string> pieces;
        for (auto& piece : controller->_roundDynamicItemsGC) {
            pieces.push_back(piece->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, piece.Get())) << piece->Name();
            auto rect = engine::testing::ScreenRectOf(piece.Get());
            ASSERT_TRUE(rect);
            EXPECT_LT(rect->y + rect->height, middle);
            ExpectWordPicture(piece.Get());
        }
        // Sorted first, so the check is on which pieces wait and not on the order they were dealt
        // in.
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces, std::vector<std::string>({"A", "B", "D", "E"}));
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    // The gaps of both rounds in one line, two for each round; that is where the four correct
    // drops expected below come from.
    EXPECT_TRUE(log->Contains("gaps: B D / C D /"));
    EXPECT_TRUE(log->Contains("Wrong")) << "the distractor A dropped on a gap";
    EXPECT_EQ(log->Count("Correct!"), 4);
    // One for each round, so a round that ended twice would show.
    EXPECT_EQ(log->Count("EndRound"), 2);
    EXPECT_FALSE(log->Contains("not found!"));
    ExpectNoSecondFinish();
}

TEST_F(FillTheRowSampleTest, TheLettersFixturePlaysItDownTheMenuRoad)
{
    // Uses the letters fixture's own id; the plain game takes the same road in the test below.
    PlayDownTheMenuRoad("fill_the_row_41ae5c23_letters", 12000);
}

TEST_F(FillTheRowSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("fill_the_row_41ae5c23", 12000); }

} // namespace
} // namespace Velmora::Cli::test
