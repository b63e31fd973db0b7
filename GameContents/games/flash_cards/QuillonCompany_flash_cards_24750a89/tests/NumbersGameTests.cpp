// The counting cards on a canvas made in code: the common sounds' lookup, the number judge, the
// hint's target and the answers that vanish the pairs and end the game.
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_24750a89/NumbersGame.h"
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_24750a89/Register.h"

#include "GameContents/kits/lesson_template/testing/CanvasGameTest.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace GameContents::QuillonCompany_flash_cards_24750a89::test {
namespace {

class NumbersGameTest : public LessonTemplate::testing::ModuleCanvasTest {
protected:
    NumbersGameTest() : ModuleCanvasTest(&Register, Stage::Made) {}
    // Cards get their amount after the component is added, so a case can choose any NumberType for
    // a card at any place on the canvas.
    NumberCard* Number(NumberType type, engine::Vector2 at)
    {
        auto* number = Rect("Number", nullptr, at, {200, 200})->GetSceneObject()->AddComponent<NumberCard>();
        number->_numberType = type;
        return number;
    }
    PictureCard* Picture(NumberType type, engine::Vector2 at)
    {
        auto* picture = Rect("Picture", nullptr, at, {180, 180})->GetSceneObject()->AddComponent<PictureCard>();
        picture->_numberType = type;
        return picture;
    }
    // An inactive game never starts: the cases drive it. An active one registers as the game.
    CardGame* Game(bool active = false)
    {
        // The activity is set before AddComponent, so the game component joins an object that
        // already has its final state; adding it first would put it on an object not yet switched
        // off.
        auto* obj = Rect("Game", nullptr, {0, 0}, {10, 10})->GetSceneObject();
        obj->SetActive(active);
        return obj->AddComponent<CardGame>();
    }
};

TEST_F(NumbersGameTest, ACommonSoundIsTheFirstOfItsTypeAndAMissingTypeIsLoggedWithNoClip)
{
    auto* manager = Rect("Sounds", nullptr, {0, 0})->GetSceneObject()->AddComponent<CSManager>();
    auto approve = Clip("approve", 0.2f), other = Clip("other", 0.3f), task = Clip("task", 1);
    // Two clips share the Approve type on purpose: the lookup has to return the earlier entry,
    // approve, and not other. Fanfars is left out of the list so that the last lookup has nothing
    // to find.
    manager->CSL = {{approve, ECommonSound::Approve}, {other, ECommonSound::Approve}, {task, ECommonSound::Task}};
    EXPECT_EQ(manager->GetSoundByEnum(ECommonSound::Approve), approve);
    EXPECT_EQ(manager->GetSoundByEnum(ECommonSound::Task), task);
    // The capture has to exist before the failing lookup, or the message would be logged with
    // nothing listening.
    engine::LogCapture capture;
    EXPECT_EQ(manager->GetSoundByEnum(ECommonSound::Fanfars), nullptr);
    EXPECT_TRUE(capture.Contains("Sound of this type not added to system! (Fanfars)"));
}

TEST_F(NumbersGameTest, APictureMatchesOnlyTheNumberOfItsAmount)
{
    auto* two = Picture(NumberType::Two, {100, 100});
    struct Case {
        NumberType number;
        bool right;
    };
    // The picture stands for Two, so of the amounts One, Two and Three just the middle one may
    // pass; the neighbours on both sides catch a judge that compares with less-than or
    // greater-than.
    for (const auto& c : {Case{NumberType::One, false}, Case{NumberType::Two, true}, Case{NumberType::Three, false}}) {
        auto* number = Number(c.number, {500, 500});
        EXPECT_EQ(two->CheckMatch(number, two), c.right) << int(c.number);
    }
    // A drop on no number reaches the judge as null and has to count as a wrong answer.
    EXPECT_FALSE(two->CheckMatch(nullptr, two));
}

TEST_F(NumbersGameTest, TheHintGoesFromTheFirstPictureOfTheFirstNumberInPlayToThatNumber)
{
    auto* game = Game();
    auto* one = Number(NumberType::One, {300, 800});
    auto* two = Number(NumberType::Two, {600, 800});
    auto* three = Number(NumberType::Three, {900, 800});
    game->NumberCards = {one, two, three};
    auto* p3 = Picture(NumberType::Three, {300, 200});
    auto* p1 = Picture(NumberType::One, {600, 200});
    auto* p2 = Picture(NumberType::Two, {900, 200});
    // The pictures are listed in another order than the numbers, with p3 in front, so a hint that
    // simply took the first picture would fail the check against p1.
    game->PictureCards = {p3, p1, p2};
    engine::Vector2 s, e;
    // The out value starts as a real object, so the null check below proves that the call clears
    // it.
    engine::SceneObject* on = this->canvas->GetSceneObject();
    ASSERT_TRUE(game->GetHintPositions(s, e, on));
    EXPECT_EQ(on, nullptr);
    EXPECT_EQ(s, At(p1));
    EXPECT_EQ(e, At(one));
    one->GetSceneObject()->SetActive(false); // answered
    ASSERT_TRUE(game->GetHintPositions(s, e, on));
    EXPECT_EQ(s, At(p2));
    EXPECT_EQ(e, At(two));
    // With one answered, Two is the first number in play and its picture is gone. Three and p3
    // would still make a pair, yet the hint has to give up and not move on to the next number.
    game->PictureCards = {p3, p1};
    EXPECT_FALSE(game->GetHintPositions(s, e, on)) << "no picture for the number in play: no hint";
    // With all three numbers inactive there is no target left, although pictures are still listed.
    two->GetSceneObject()->SetActive(false);
    three->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(game->GetHintPositions(s, e, on));
}

TEST_F(NumbersGameTest, EachAnswerVanishesItsPairAndTheLastEndsWithTheClosingVoiceAfterTheZoom)
{
    auto* sounds = Rect("Sounds", nullptr, {0, 0})->GetSceneObject();
    auto* manager = sounds->AddComponent<CSManager>();
    manager->CSL = {{Clip("end", 1), ECommonSound::End}, {Clip("fanfare", 0.5f), ECommonSound::Fanfars}};
    auto* game = Game(true);
    // One zoom side takes 0.25 s, so growing and shrinking take 0.5 s together. The waits below
    // are chosen around that: 0.2 s is still within the growth, and 0.2 + 0.4 = 0.6 s is past the
    // end.
    game->_zoomOneSideTime = 0.25f;
    game->_zoomCorrectAnswer = 1.2f;
    auto* one = Number(NumberType::One, {300, 800});
    auto* two = Number(NumberType::Two, {600, 800});
    auto* p1 = Picture(NumberType::One, {300, 200});
    auto* p2 = Picture(NumberType::Two, {600, 200});
    game->NumberCards = {one, two};
    game->PictureCards = {p1, p2};

    p1->SetAnswer(one);
    EXPECT_EQ(p1->GetTransform()->Parent(), one->GetTransform()) << "laid on its number";
    EXPECT_EQ(game->_correctAnswerIndex, 0);
    EXPECT_FALSE(game->RepetitionButtonLocked);
    Seconds(0.2f);
    EXPECT_GT(one->GetTransform()->LocalScale().x, 1.0f) << "zoomed";
    Seconds(0.4f);
    EXPECT_FALSE(one->GetSceneObject()->ActiveSelf()) << "the pair vanished";

    p2->SetAnswer(two);
    EXPECT_TRUE(game->RepetitionButtonLocked) << "the last answer locks the repeat press at once";
    // 0.45 s is just short of the 0.5 s zoom, so the finish must not have been sent yet.
    Seconds(0.45f);
    EXPECT_EQ(hub->Count("finish"), 0);
    // By now 1.65 s have passed since the last answer, more than the 0.5 s zoom plus the 1 s end
    // clip, so the finish is due.
    Seconds(1.2f);
    EXPECT_EQ(hub->Count("finish"), 1) << "after the zoom and the closing voice";
    // One more second shows that the finish is sent once and not repeated.
    Seconds(1);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The lesson template's classes in this module's forms.
TEST_F(NumbersGameTest, TheHintManagerLeavesItsHandAloneAndTheSoundManagerIsKeptAndAPickUpForbidsHints)
{
    ExpectHandLeftAloneAndSoundsKept(kTypePrefix);
    // The component is made by its registered name, so the check sees the values that the shaping
    // function in Register gave it and not the class defaults.
    auto* card = MadeAs<LessonTemplate::InteractorMovable>(kTypePrefix + ".InteractorMovable");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->_selectForbidsHints) << "a pick-up forbids hint showing";
}

} // namespace
} // namespace GameContents::QuillonCompany_flash_cards_24750a89::test
