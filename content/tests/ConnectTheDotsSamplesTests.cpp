// The three connect-the-dots samples, each played by its own fixture to one finish: under the
// in-game canvas, with a shot of a half-connected shape or a coloured picture, and down the menu
// road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/ShapesGame.h"
#include "GameContents/kits/connect_the_dots/ShapesGame.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

namespace Letters = GameContents::ConnectTheDots;
namespace Stars = GameContents::QuillonCompany_connect_the_dots_bd72d7de;

class ConnectTheDotsSampleTest : public SampleFixtureTest {
protected:
    void Shoot(const std::string& file)
    {
        ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
    }
    // A drawn line or picture stands out from the frame around it.
    static void ExpectShows(const engine::SceneObject* object)
    {
        ASSERT_TRUE(object);
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), object)) << object->Name();
    }
    // Beside the shape's letter `i`, toward `away`, a picture of a word the letter begins, larger
    // than the letter and clear of it, for a child who cannot read it; its rect on the screen.
    static std::optional<engine::RectInt> ExpectWordBeside(const Letters::Shape* shape, int i, engine::Vector2 away)
    {
        auto* clicker = shape->ClickerAt(i)->GetSceneObject();
        auto* word = clicker->GetTransform()->Find(clicker->Name() + "Word");
        EXPECT_NE(word, nullptr) << clicker->Name();
        if (!word) return std::nullopt;
        ExpectShows(word->GetSceneObject());
        const auto picture = engine::testing::ScreenRectOf(word->GetSceneObject());
        const auto letter = engine::testing::ScreenRectOf(clicker, false);
        EXPECT_TRUE(picture && letter) << clicker->Name();
        if (!picture || !letter) return std::nullopt;
        EXPECT_FALSE(engine::testing::Overlap(*picture, *letter)) << clicker->Name() << "'s picture clear of it";
        EXPECT_GT(picture->width, letter->width) << clicker->Name();
        const float dx = float(picture->x + picture->width / 2 - letter->x - letter->width / 2);
        const float dy = float(picture->y + picture->height / 2 - letter->y - letter->height / 2);
        EXPECT_GT(dx * away.x + dy * away.y, float(letter->width) / 2) << clicker->Name() << "'s picture side";
        return picture;
    }
};

// The house half connected: two letters tapped, their lines drawn, the next letter waiting;
// then the kite's first three letters waiting for their first tap.
TEST_F(ConnectTheDotsSampleTest, TheLettersFixtureConnectsBothShapesToOneFinish)
{
    bool shot = false, kiteShot = false;
    int kiteSettled = 0;
    PlayFixture("connect_the_dots_letters", false, nullptr, 8000, [&] {
        auto* game = Letters::ShapesGame::Inst();
        if (!kiteShot && game && game->CurrentShapeIndex() == 1) {
            auto* kite = game->CurrentShape();
            const auto faded = [](const engine::Ref<engine::Image>& image) { return image && image->Color().a > 0.999f; };
            if (kite->LastClickerClickedIndex() != -1 || !kite->ClickerAt(0)->Interactable || !faded(kite->_shadowImg) ||
                !faded(kite->_outlineImg) || ++kiteSettled < 30)
                return;
            kiteShot = true;
            Shoot("connect_the_dots_letters-kite.png");
            // The kite's letters B, D and F each with their picture beside them, off the zigzag
            // between them: left of the B, above the D, below the F.
            const engine::Vector2 away[] = {{-1, 0}, {0, 1}, {0, -1}};
            for (int i = 0; i < 3; ++i) ExpectWordBeside(kite, i, away[i]);
            return;
        }
        if (shot || !game || game->CurrentShapeIndex() != 0) return;
        auto* house = game->CurrentShape();
        if (house->LastClickerClickedIndex() != 1 || house->LineAt(0)->Alpha() < 1.0f) return;
        shot = true;
        Shoot("connect_the_dots_letters-half.png");
        ExpectShows(house->LineAt(0)->GetSceneObject());
        ExpectShows(house->ClickerAt(2)->GetSceneObject());
        EXPECT_EQ(house->LineAt(2)->Alpha(), 0.0f) << "the lines still to come are not drawn";
        EXPECT_TRUE(house->ClickerAt(2)->Interactable);
        // Each letter still to tap has beside it, outside the outline, a picture of a word it
        // begins: a cat right of the C, a dog left of the D, an elephant left of the E.
        const auto corner = [&](int dot) { return engine::testing::ScreenRectOf(house->DotAt(dot)->GetSceneObject()); };
        const auto topLeft = corner(0), bottomRight = corner(2);
        ASSERT_TRUE(topLeft && bottomRight);
        const engine::RectInt outline{topLeft->x, bottomRight->y, bottomRight->x + bottomRight->width - topLeft->x,
                                      topLeft->y + topLeft->height - bottomRight->y};
        for (int i : {2, 3, 4}) {
            const auto picture = ExpectWordBeside(house, i, {i == 2 ? 1.0f : -1.0f, 0});
            if (picture) {
                EXPECT_FALSE(engine::testing::Overlap(*picture, outline)) << "letter " << i << "'s picture off the lines";
            }
        }
    });
    EXPECT_TRUE(shot);
    EXPECT_TRUE(kiteShot);
    EXPECT_EQ(log->Count("Complete the shape"), 2);
    EXPECT_TRUE(log->Contains("Game finish"));
    ExpectNoSecondFinish();
}

TEST_F(ConnectTheDotsSampleTest, TheVoicesFixturePlaysBothShapesToOneFinish)
{
    bool shot = false;
    PlayFixture("connect_the_dots_voices", false, nullptr, 8000, [&] {
        auto* game = Letters::ShapesGame::Inst();
        if (shot || !game || game->CurrentShapeIndex() != 1) return;
        auto* sun = game->CurrentShape();
        if (!sun->ClickerAt(0)->Interactable || sun->LastClickerClickedIndex() != -1) return;
        shot = true;
        Shoot("connect_the_dots_voices-clickers.png");
        // Every letter shows before the first tap.
        for (int i = 0; i < sun->ClickerCount(); ++i) ExpectShows(sun->ClickerAt(i)->GetSceneObject());
    });
    EXPECT_TRUE(shot);
    EXPECT_TRUE(log->Contains("Game finish"));
    ExpectNoSecondFinish();
}

// The heart half connected: each tapped star left its dot and the line to it, the next star
// waits where the next dot comes; then coloured in, its picture where the outline stood.
TEST_F(ConnectTheDotsSampleTest, TheStarsFixtureColoursBothPicturesToOneFinish)
{
    bool shot = false, half = false;
    PlayFixture("connect_the_dots_stars", false, nullptr, 8000, [&] {
        auto* game = Stars::ShapesGame::Inst();
        if (shot || !game || game->CurrentShapeIndex() != 0) return;
        auto* heart = game->CurrentShape();
        auto* next = heart->StarAt(3);
        if (!half && heart->LastShownStarIndex() == 3 && next->GetSceneObject()->ActiveInHierarchy() &&
            next->GetTransform()->LocalScale().x >= 1.0f && heart->LineAt(1)->Alpha() >= 1.0f && heart->DotAt(2)->Alpha() >= 1.0f) {
            half = true;
            Shoot("connect_the_dots_stars-connecting.png");
            for (int i = 0; i < 3; ++i) ExpectShows(heart->DotAt(i)->GetSceneObject());
            for (int i = 0; i < 2; ++i) ExpectShows(heart->LineAt(i)->GetSceneObject());
            ExpectShows(next->GetSceneObject());
            for (int i = 3; i < heart->DotCount(); ++i) EXPECT_EQ(heart->DotAt(i)->Alpha(), 0.0f) << "dot " << i << " waits for its star";
            EXPECT_FALSE(heart->StarAt(4)->GetSceneObject()->ActiveInHierarchy()) << "one star shows at a time";
        }
        if (!heart->_coloredImg->GetSceneObject()->ActiveInHierarchy() || heart->_coloredImg->Color().a < 1.0f) return;
        shot = true;
        Shoot("connect_the_dots_stars-coloured.png");
        ExpectShows(heart->_coloredImg->GetSceneObject());
        EXPECT_EQ(heart->_coloredImg->Color().a, 1.0f);
        EXPECT_EQ(heart->LineAt(0)->Alpha(), 0.0f) << "the lines have faded for the colour";
    });
    EXPECT_TRUE(half);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(log->Contains("Game finish"));
    ExpectNoSecondFinish();
}

TEST_F(ConnectTheDotsSampleTest, TheLettersFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("connect_the_dots_letters", 12000); }
TEST_F(ConnectTheDotsSampleTest, TheVoicesFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("connect_the_dots_voices", 12000); }
TEST_F(ConnectTheDotsSampleTest, TheStarsFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("connect_the_dots_stars", 12000); }

} // namespace
} // namespace Velmora::Cli::test
