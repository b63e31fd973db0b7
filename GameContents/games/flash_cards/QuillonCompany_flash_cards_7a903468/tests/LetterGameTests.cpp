// The letter game's drop rule and hint on a canvas made in code: the nearest touching letter card
// decides, and only when the picture's point lies in its rectangle; the hint points from the card
// in play to the first letter card of its letter. A wrong drop is refused and the card flies
// home; the word's replay and the letter's sound do not start again while they play; the hint
// timer stays still while a card is held.
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_7a903468/LetterGame.h"
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_7a903468/Register.h"

#include "GameContents/kits/lesson_template/testing/CanvasGameTest.h"

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/PointerEventData.h"

#include <gmock/gmock.h>

namespace GameContents::QuillonCompany_flash_cards_7a903468::test {
namespace {

constexpr const char* kPictureController = R"({"name": "picture",
  "clips": [{"name": "idle", "length": 1},
            {"name": "shapeIncorrect", "length": 0.3, "events": [{"time": 0.3, "function": "IncorrectAnimFinished"}]}],
  "layers": [{"states": [{"name": "idle", "clip": "idle"}, {"name": "shapeIncorrect", "clip": "shapeIncorrect"}]}]})";

class LetterGameTest : public LessonTemplate::testing::ModuleCanvasTest {
protected:
    LetterGameTest() : ModuleCanvasTest(&Register, Stage::Made) {}
    void SetUp() override
    {
        ModuleCanvasTest::SetUp();
        engine::AudioSystem::Get().StartRecording();
    }
    // The game with its sounds, the hint timer (a long timeout) and the sound manager, started
    // with `pictures` and `letters`; its intro voice lasts half a second, it has no deal.
    CardGame* StartGame(std::vector<CardPicture*> pictures, std::vector<CardLetter*> letters)
    {
        auto* systems = Rect("Systems", nullptr, {0, 0})->GetSceneObject();
        hints = systems->AddComponent<LessonTemplate::HintsManager>();
        hints->_hintTimeOut = 100;
        auto* sounds = systems->AddComponent<LessonTemplate::SoundManager>();
        sounds->_efXSource = systems->AddComponent<engine::AudioSource>();
        auto* gameObj = Rect("Game", nullptr, {0, 0}, {10, 10})->GetSceneObject();
        gameObj->SetActive(false);
        auto* game = gameObj->AddComponent<CardGame>();
        hints->_hintGetterGo = gameObj;
        game->_introSound = Clip("intro", 0.5f);
        game->_approveSound = Clip("approve", 0.2f);
        game->_disapproveSound = Clip("disapprove", 0.2f);
        for (auto* p : pictures) game->PictureCards.emplace_back(p);
        for (auto* l : letters) game->LetterCards.emplace_back(l);
        gameObj->SetActive(true);
        Step();
        return game;
    }
    // A picture card in play, lying on its place in the stack, with the refusal animation.
    CardPicture* PictureInPlay(LetterType type, engine::Vector2 place)
    {
        auto* picture = Picture(type, place);
        auto* obj = picture->GetSceneObject();
        obj->AddComponent<LessonTemplate::ShapeMover>();
        obj->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
            engine::RuntimeAnimatorController::FromJson(kPictureController));
        picture->MyPosRt = Rect("Place", nullptr, place, {10, 10});
        picture->_myWordSound = Clip("word", 0.4f);
        picture->SetInteractable(true);
        return picture;
    }
    static int Started(const std::string& clip) { return engine::AudioSystem::Get().StartedCount(clip); }

    LessonTemplate::HintsManager* hints = nullptr;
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

// A wrong drop is refused with its sound and animation, and the card flies back to its place in
// the stack, where it can be picked up again; a right one lies on its letter and counts.
TEST_F(LetterGameTest, AWrongDropIsRefusedAndTheCardReturnsToItsPlaceARightOneStays)
{
    struct Case {
        const char* name;
        int dropOn; // 0: the A at (500, 500); 1: the B at (900, 500)
        bool right;
    };
    for (const Case& c : {Case{"on the wrong letter", 1, false}, Case{"on its own letter", 0, true}}) {
        SCOPED_TRACE(c.name);
        engine::AudioSystem::Get().StartRecording();
        auto* a = Letter("A", LetterType::A, {500, 500});
        auto* b = Letter("B", LetterType::B, {900, 500});
        CardLetter* letters[] = {a, b};
        auto* picture = PictureInPlay(LetterType::A, {1500, 800});
        auto* game = StartGame({picture}, {a, b});
        engine::PointerEventData press(nullptr);
        picture->OnPointerDown(press);
        ASSERT_TRUE(picture->IsBeingHold);
        picture->GetTransform()->SetPosition(letters[c.dropOn]->GetTransform()->Position());
        picture->GetSceneObject()->GetComponent<CardPutChecker>()->_touchingLettersList.emplace_back(letters[c.dropOn]);
        picture->OnPointerUp(press);
        Seconds(2);
        EXPECT_EQ(picture->IsCompleted, c.right);
        EXPECT_EQ(game->CurrentCardIndex, c.right ? 1 : 0);
        EXPECT_EQ(Started("disapprove"), c.right ? 0 : 1);
        EXPECT_EQ(Started("approve"), c.right ? 1 : 0);
        EXPECT_EQ(At(picture), c.right ? At(letters[c.dropOn]) : engine::Vector2(1500, 800));
        if (!c.right) {
            EXPECT_FALSE(picture->GetSceneObject()->GetComponent<engine::Animator>()->Enabled()) << "the refusal has played";
            picture->OnPointerDown(press);
            EXPECT_TRUE(picture->IsBeingHold) << "back in the stack, it can be picked up again";
        }
        for (auto* o : {a->GetSceneObject(), b->GetSceneObject(), picture->GetSceneObject(), game->GetSceneObject(),
                        hints->GetSceneObject()})
            engine::Object::Destroy(o);
        Step();
    }
}

// A press on an answered card replays its word, and a press during that replay does nothing
// more; a letter card's sound does not start again while it plays. Each plays again once done.
TEST_F(LetterGameTest, TheWordReplayAndTheLetterSoundDoNotStartAgainWhileTheyPlay)
{
    auto* letter = Letter("A", LetterType::A, {500, 500});
    letter->_myLetterSound = Clip("letterA", 0.4f);
    auto* picture = PictureInPlay(LetterType::A, {1500, 800});
    StartGame({picture}, {letter});
    picture->IsCompleted = true;
    picture->SetInteractable(false);
    engine::PointerEventData press(nullptr);
    struct Case {
        const char* name;
        const char* clip;
        std::function<void()> press;
    };
    for (const Case& c : {Case{"the word of an answered card", "word", [&] { picture->OnPointerDown(press); }},
                          Case{"the letter card's sound", "letterA", [&] {
                                   letter->OnPointerDown(press);
                                   letter->OnPointerUp(press);
                               }}}) {
        SCOPED_TRACE(c.name);
        const int before = Started(c.clip);
        c.press();
        EXPECT_EQ(Started(c.clip), before + 1);
        Seconds(0.2f);
        c.press();
        EXPECT_EQ(Started(c.clip), before + 1) << "a press while it plays does not start it again";
        Seconds(0.3f);
        c.press();
        EXPECT_EQ(Started(c.clip), before + 2) << "once it has played, a press plays it again";
        Seconds(0.5f);
    }
}

// The hint timer stands still while the child holds a picture card: held as the task voice ends,
// or picked up after it; it runs again once the card is back in the stack.
TEST_F(LetterGameTest, NoHintTimeRunsWhileACardIsHeld)
{
    for (bool heldBeforeTheVoiceEnds : {true, false}) {
        SCOPED_TRACE(heldBeforeTheVoiceEnds ? "held as the task voice ends" : "picked up after it");
        auto* picture = PictureInPlay(LetterType::A, {1500, 800});
        auto* game = StartGame({picture}, {Letter("A", LetterType::A, {500, 500})});
        engine::PointerEventData press(nullptr);
        if (heldBeforeTheVoiceEnds) {
            picture->OnPointerDown(press);
            ASSERT_FALSE(game->TaskSoundPlayed);
        }
        Seconds(1);
        ASSERT_TRUE(game->TaskSoundPlayed);
        if (!heldBeforeTheVoiceEnds) {
            EXPECT_FALSE(hints->_paused) << "the timer runs before the card is picked up";
            picture->OnPointerDown(press);
        }
        ASSERT_TRUE(picture->IsBeingHold);
        Seconds(2);
        EXPECT_TRUE(hints->_paused);
        EXPECT_FLOAT_EQ(hints->_currentHintTimeout, 0.0f);
        if (!heldBeforeTheVoiceEnds) {
            EXPECT_FALSE(hints->_hintShowingAllowed) << "picked up, no hint may show";
        }
        picture->GetTransform()->SetPosition({1200, 800, 0});
        picture->OnPointerUp(press);
        Seconds(1);
        EXPECT_FALSE(hints->_paused) << "back in the stack, the timer runs again";
        EXPECT_GT(hints->_currentHintTimeout, 0.0f);
        for (auto* o : {picture->GetSceneObject(), game->GetSceneObject(), hints->GetSceneObject()}) engine::Object::Destroy(o);
        Step();
    }
}

// The lesson template's classes in this module's forms.
TEST_F(LetterGameTest, TheHintManagerLeavesItsHandAloneAndTheSoundManagerIsKept)
{
    ExpectHandLeftAloneAndSoundsKept(kTypePrefix);
}

} // namespace
} // namespace GameContents::QuillonCompany_flash_cards_7a903468::test
