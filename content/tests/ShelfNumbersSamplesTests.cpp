// The numbers-on-a-shelf sample, played by its own fixture to one finish: under the in-game canvas,
// with shots of the shelf the child starts from and of the row with a red card on a wrong place,
// and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_2a0b93b5/GameController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace Velmora::Cli::test {
namespace {

using Shelf = GameContents::ZentrimCompany_fill_the_row_2a0b93b5::GameController;

class ShelfNumbersSampleTest : public SampleFixtureTest {};

TEST_F(ShelfNumbersSampleTest, ItsFixturePlacesEveryCardToOneFinish)
{
    const std::string id = "fill_the_row_2a0b93b5";
    bool shot = false, shelfShot = false;
    int red = 0, still = 0;
    std::vector<engine::Vector3> last;
    PlayFixture(id, false, nullptr, 3600, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Shelf>();
        if (!game || shot || game->_imageNumbers.size() < 6) return;
        if (!shelfShot && !game->_isIntro && !game->_dragItem && game->PlacedCount() == 3) {
            // The shelf as the child finds it once the three first cards have flown: every card
            // left stands on a place of its own, none hidden under another.
            std::vector<engine::Vector3> now;
            for (auto& card : game->_tempNumbers) now.push_back(card->GetTransform()->Position());
            still = now == last ? still + 1 : 0;
            last = now;
            if (still < 10) return;
            shelfShot = true;
            engine::SoftwareRenderer::Get().RenderFrame();
            ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                       "fill_the_row_2a0b93b5-shelf.png"));
            const auto& screen = *engine::RenderTexture::ScreenBuffer();
            ASSERT_EQ(game->_tempNumbers.size(), 7u);
            std::vector<engine::RectInt> cards;
            for (auto& card : game->_tempNumbers) {
                SCOPED_TRACE(card->Name());
                EXPECT_TRUE(engine::testing::Shows(screen, card.Get()));
                auto rect = engine::testing::ScreenRectOf(card.Get());
                ASSERT_TRUE(rect);
                for (const auto& other : cards) EXPECT_FALSE(engine::testing::Overlap(*rect, other)) << "two cards on one place";
                cards.push_back(*rect);
            }
            return;
        }
        // The 3 lies red on the place of the 6, the three first cards on theirs, six on the shelf.
        auto* six = game->_imageNumbers[5]->GetTransform();
        if (six->ChildCount() < 3 || game->_dragItem || ++red < 30) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "fill_the_row_2a0b93b5-red.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        engine::SceneObject* wrong = six->GetChild(2)->GetSceneObject();
        EXPECT_EQ(wrong->Name(), "3");
        EXPECT_TRUE(engine::testing::Shows(screen, wrong));
        EXPECT_EQ(wrong->GetComponent<engine::SpriteRenderer>()->GetColor().g, 0.0f) << "drawn red";
        EXPECT_EQ(game->PlacedCount(), 3);
        for (size_t i : {0u, 4u, 9u}) EXPECT_TRUE(Shelf::IsPlaced(game->_imageNumbers[i].Get()));
        ASSERT_EQ(game->_tempNumbers.size(), 6u);
        const int middle = engine::Screen::Height() / 2;
        for (auto& card : game->_tempNumbers) {
            SCOPED_TRACE(card->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, card.Get())) << "every shelf card is seen";
            auto rect = engine::testing::ScreenRectOf(card.Get());
            ASSERT_TRUE(rect);
            EXPECT_GT(rect->y, middle) << "the shelf stands above the row";
        }
        for (auto& target : game->_imageNumbers) {
            auto rect = engine::testing::ScreenRectOf(target.Get());
            ASSERT_TRUE(rect);
            EXPECT_LT(rect->y + rect->height, middle) << "the row lies below";
        }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shelfShot);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(log->Contains("Wrong!"));
    EXPECT_TRUE(log->Contains("Placed1"));
    EXPECT_TRUE(log->Contains("Move Back"));
    EXPECT_TRUE(log->Contains("EndGame!"));
    EXPECT_EQ(log->Count("Correct!"), 10);
    EXPECT_FALSE(log->Contains("not found!"));
    ExpectNoSecondFinish();
}

TEST_F(ShelfNumbersSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("fill_the_row_2a0b93b5", 12000); }

} // namespace
} // namespace Velmora::Cli::test
