// The two phonics samples, each played by its own fixture to one finish, with a shot of the
// first word in play, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/phonics/LetterGame.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

using GameContents::Phonics::LetterGame;
using GameContents::Phonics::LetterQuestion;
using GameContents::Phonics::LetterStill;

// Follows two word games through the shared LetterGame instance, counting the words that come into
// play and photographing the first. Each callback does its counting before the guard that stops
// further shots, so later words are still seen. ExpectShows reads the screen buffer without
// drawing, so a frame has to be rendered before it is called. It asserts that the object exists
// before using its name, and such a failure leaves only the helper.
class PhonicsSampleTest : public SampleFixtureTest {
protected:
    static void ExpectShows(const engine::SceneObject* object)
    {
        ASSERT_TRUE(object);
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), object)) << object->Name();
    }
};

// "cat" in play: the picture, its three cards face up in a row (the question card at the a),
// and three letters below, the a among them.
TEST_F(PhonicsSampleTest, TheHiddenLetterFixturePlaysBothWordsToOneFinish)
{
    bool shot = false;
    // Starting from -1 makes the first word, index 0, count as a change.
    int levelsSeen = 0, lastLevel = -1;
    PlayFixture("phonics_hidden_letter", false, nullptr, 8000, [&] {
        auto* game = LetterGame::Inst();
        if (!game) return;
        // A word is counted when its index differs from the last one seen in play, so many calls
        // on index 0 add one and the move to index 1 makes two.
        if (game->InPlay() && game->FinalShapeIndex() != lastLevel) {
            lastLevel = game->FinalShapeIndex();
            ++levelsSeen;
        }
        // Stands after the counting; placed before it, this return would stop the count at the
        // first word once the shot is taken.
        if (shot || !game->InPlay() || game->FinalShapeIndex() != 0) return;
        shot = true;
        ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "phonics_hidden_letter-level.png"));
        auto* shape = game->CurrentShape();
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->_myWord, "cat") << "the levels go by their order in the scene";
        ExpectShows(shape->GetSceneObject());
        ASSERT_EQ(game->CaList().size(), 3u);
        ASSERT_EQ(game->LmList().size(), 3u);
        // Lower than any real position, so the first card passes and each later card must lie
        // strictly to the right of the one before.
        float lastX = -1e9f;
        for (std::size_t i = 0; i < game->CaList().size(); ++i) {
            auto* card = game->CaList()[i].Get();
            ExpectShows(card->GetSceneObject());
            EXPECT_TRUE(card->GetComponent<GameContents::LessonTemplate::CardFlipper>()->IsOnFront()) << i;
            const auto p = card->GetTransform()->Position();
            EXPECT_GT(p.x, lastX) << "the word reads left to right";
            EXPECT_GT(p.y, game->LmList()[0]->GetTransform()->Position().y) << "the word stands above the choices";
            lastX = p.x;
        }
        // The cast gives null for a card of another type. Index 1 is the middle letter of "cat",
        // the one to be found.
        EXPECT_TRUE(dynamic_cast<LetterQuestion*>(game->CaList()[1].Get()));
        EXPECT_TRUE(dynamic_cast<LetterStill*>(game->CaList()[0].Get()));
        for (const auto& lm : game->LmList()) ExpectShows(lm->GetSceneObject());
    });
    EXPECT_TRUE(shot);
    EXPECT_EQ(levelsSeen, 2);
    // The text is matched with the spelling the log uses, so it has to stay as it is.
    EXPECT_EQ(log->Count("Here should game finsh"), 1);
    ExpectNoSecondFinish();
}

// "dog" in play: its three cards face up, its three letters below, no picture yet; once the word
// is built, the dog's picture with the word (the second shot).
TEST_F(PhonicsSampleTest, TheCardFlipFixtureBuildsBothWordsToOneFinish)
{
    // Two shots in a fixed order: the second is considered only once the first has been taken.
    bool shot = false, pictureShot = false;
    int levelsSeen = 0, lastLevel = -1;
    PlayFixture("phonics_card_flip", false, nullptr, 8000, [&] {
        auto* game = LetterGame::Inst();
        if (!game) return;
        if (game->InPlay() && game->FinalShapeIndex() != lastLevel) {
            lastLevel = game->FinalShapeIndex();
            ++levelsSeen;
        }
        // This block stands before the guard on shot below, which returns on every call after the
        // first shot and would keep the picture from being reached. Index 0 ties it to the first
        // word.
        if (shot && !pictureShot && game->FinalShapeIndex() == 0 && game->CurrentShape()) {
            auto* picture = game->CurrentShape()->GetSceneObject();
            // An active picture may still be growing, so the shot waits until its scale is almost
            // 1; the margin avoids an exact comparison of floats.
            if (picture->ActiveInHierarchy() && picture->GetTransform()->LocalScale().x > 0.99f) {
                pictureShot = true;
                ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
                EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                           "phonics_card_flip-word.png"));
                EXPECT_EQ(game->CurrentShape()->_myWord, "dog");
                ExpectShows(picture);
                // The cards must still be in view beside the finished picture.
                for (const auto& c : game->CaList()) ExpectShows(c->GetSceneObject());
            }
        }
        if (shot || !game->InPlay() || game->FinalShapeIndex() != 0) return;
        shot = true;
        ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "phonics_card_flip-level.png"));
        ASSERT_EQ(game->CaList().size(), 3u);
        ASSERT_EQ(game->LmList().size(), 3u);
        // The shape is already set while the word is being built, but its object stays switched
        // off, the opposite of the hidden-letter game, where the picture shows from the start.
        EXPECT_FALSE(game->CurrentShape()->GetSceneObject()->ActiveSelf()) << "the picture comes at the word's end";
        for (const auto& c : game->CaList()) {
            ExpectShows(c->GetSceneObject());
            // No card is a question card here, unlike the middle one in the hidden-letter game.
            EXPECT_TRUE(dynamic_cast<LetterStill*>(c.Get()));
        }
        for (const auto& lm : game->LmList()) {
            ExpectShows(lm->GetSceneObject());
            // A choice's letter, a child's symbol, reads 3:1 from its card.
            const auto card = engine::testing::ScreenRectOf(lm->GetSceneObject(), false);
            // The rectangle is needed as the area in which the contrast is measured, so it is
            // asserted before it is dereferenced.
            ASSERT_TRUE(card);
            EXPECT_TRUE(engine::testing::Reads(*engine::RenderTexture::ScreenBuffer(), *card, 3.0f, lm->GetSceneObject()->Name()));
        }
    });
    EXPECT_TRUE(shot);
    // Fails if the game moved on to the next word before the picture had reached full size.
    EXPECT_TRUE(pictureShot) << "the dog's picture never came in full with its word";
    EXPECT_EQ(levelsSeen, 2);
    EXPECT_EQ(log->Count("Here should game finsh"), 1);
    ExpectNoSecondFinish();
}

TEST_F(PhonicsSampleTest, TheHiddenLetterSampleIsPlayedDownTheMenuRoad)
{
    // No callback is passed, so this run does not repeat the checks on cards and letters.
    PlayDownTheMenuRoad("phonics_hidden_letter", 8000);
}

TEST_F(PhonicsSampleTest, TheCardFlipSampleIsPlayedDownTheMenuRoad)
{
    PlayDownTheMenuRoad("phonics_card_flip", 8000);
}

} // namespace
} // namespace Velmora::Cli::test
