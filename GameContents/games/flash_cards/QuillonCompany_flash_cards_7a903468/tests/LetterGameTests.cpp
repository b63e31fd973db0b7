// The letter game's drop rule and hint on a canvas made in code: the nearest touching letter card
// decides, and only when the picture's point lies in its rectangle; the hint points from the card
// in play to the first letter card of its letter.
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_7a903468/LetterGame.h"
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_7a903468/Register.h"

#include "GameContents/kits/lesson_template/testing/CanvasGameTest.h"

#include <gmock/gmock.h>

namespace GameContents::QuillonCompany_flash_cards_7a903468::test {
namespace {

class LetterGameTest : public LessonTemplate::testing::ModuleCanvasTest {
protected:
    LetterGameTest() : ModuleCanvasTest(&Register, Stage::Made) {}
    CardLetter* Letter(const std::string& name, LetterType type, engine::Vector2 at)
    {
        auto* letter = Rect(name, nullptr, at, {200, 260})->GetSceneObject()->AddComponent<CardLetter>();
        letter->_letterType = type;
        return letter;
    }
    CardPicture* Picture(LetterType type, engine::Vector2 at)
    {
        auto* obj = Rect("Picture", nullptr, at, {180, 240})->GetSceneObject();
        auto* picture = obj->AddComponent<CardPicture>();
        picture->_letterType = type;
        obj->AddComponent<CardPutChecker>();
        return picture;
    }
};

TEST_F(LetterGameTest, TheNearestTouchingLetterDecidesOnlyWhenThePictureLiesInItsRectangle)
{
    struct Case {
        const char* name;
        engine::Vector2 picture;
        std::vector<int> touching; // 0: the A at (500, 500); 1: the B at (700, 500)
        bool onPosition;
        bool correct;
        int target;
    };
    const Case cases[] = {
        {"touching none", {500, 500}, {}, false, false, -1},
        {"on its own letter", {520, 500}, {0}, true, true, 0},
        {"on another letter", {690, 500}, {1}, true, false, 1},
        {"two touch: the nearer decides", {580, 500}, {1, 0}, true, true, 0},
        // Nearest to the A, whose rectangle (y 370 to 630) does not hold the point.
        {"the nearer does not hold the point", {595, 760}, {0, 1}, false, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* a = Letter("A", LetterType::A, {500, 500});
        auto* b = Letter("B", LetterType::B, {700, 500});
        auto* picture = Picture(LetterType::A, c.picture);
        auto* checker = picture->GetSceneObject()->GetComponent<CardPutChecker>();
        CardLetter* letters[] = {a, b};
        for (int i : c.touching) checker->_touchingLettersList.emplace_back(letters[i]);
        bool on = true, correct = true;
        CardLetter* target = a;
        checker->CheckLetterTouch(on, correct, target);
        EXPECT_EQ(on, c.onPosition);
        EXPECT_EQ(correct, c.correct);
        EXPECT_EQ(target, c.target < 0 ? nullptr : letters[c.target]);
        for (auto* o : {a->GetSceneObject(), b->GetSceneObject(), picture->GetSceneObject()}) engine::Object::Destroy(o);
        Step();
    }
}

TEST_F(LetterGameTest, TheHintGoesFromTheCardInPlayToTheFirstLetterOfItsLetter)
{
    auto* gameObj = Rect("Game", nullptr, {0, 0}, {10, 10})->GetSceneObject();
    gameObj->SetActive(false);
    auto* game = gameObj->AddComponent<CardGame>();
    auto* first = Letter("C1", LetterType::C, {300, 300});
    auto* second = Letter("C2", LetterType::C, {600, 300});
    auto* other = Letter("A", LetterType::A, {900, 300});
    game->LetterCards = {other, first, second};
    auto* picture = Picture(LetterType::C, {1500, 800});
    picture->MyPosRt = Rect("Place", nullptr, {1500, 800}, {10, 10});
    game->PictureCards = {picture};
    engine::Vector2 s, e;
    engine::SceneObject* on = nullptr;
    ASSERT_TRUE(game->GetHintPositions(s, e, on));
    EXPECT_EQ(s, (engine::Vector2{1500, 800}));
    EXPECT_EQ(e, At(first)) << "the first of the letters in the list";
    picture->_letterType = LetterType::Z;
    EXPECT_FALSE(game->GetHintPositions(s, e, on)) << "no letter card for it: no hint";
    game->CurrentCardIndex = 1;
    EXPECT_FALSE(game->GetHintPositions(s, e, on));
}

// The lesson template's classes in this module's forms.
TEST_F(LetterGameTest, TheHintManagerLeavesItsHandAloneAndTheSoundManagerIsKept)
{
    ExpectHandLeftAloneAndSoundsKept(kTypePrefix);
}

} // namespace
} // namespace GameContents::QuillonCompany_flash_cards_7a903468::test
