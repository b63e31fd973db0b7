// The answer-list game played from its packed sample with simulated touches: the whole word,
// its split and shuffle demo, drops into places, the hint, the repeat press and its lock, the
// closing voice and the one finish; and the demo's orders for every word length.
#include "GameContents/games/spelling/QuillonCompany_spelling_4054ba89/AnswerList.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/testing/PackedLessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"

#include <algorithm>
#include <cmath>

namespace GameContents::QuillonCompany_spelling_4054ba89 {
// Declared by hand because the game's header does not; the fixture takes its address as a template
// argument.
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_spelling_4054ba89::test {
namespace {

// Loads the packed sample for each scene test and offers lookups by letter, since the slot order
// says nothing about which letter is where.
class AnswerListTest : public LessonTemplate::test::PackedModuleTest<LetterGame, &Register> {
protected:
    AnswerListTest() : PackedModuleTest("spelling", "QuillonCompany_spelling_4054ba89", "spelling_answers") {}
    // Waits for both conditions, because the index changes before the next level has been built
    // and opened.
    bool WaitInPlay(LetterGame* game, int answer, int frames = 1500)
    {
        return StepUntil([&] { return game->InPlay() && game->CurrentAnswerIndex() == answer; }, frames);
    }
    // Gives the first match, which is enough here as neither "cup" nor "bus" repeats a letter.
    static LetterMovable* Letter(LetterGame* game, LetterType t)
    {
        for (const auto& lm : game->LmList())
            if (lm->GetLetterType() == t) return lm.Get();
        return nullptr;
    }
    static LetterStill* Place(LetterGame* game, LetterType t)
    {
        for (const auto& ls : game->LsList())
            if (ls->GetLetterType() == t) return ls.Get();
        return nullptr;
    }
    // A letter is home when it can be selected again and stands on its home slot. Testing the
    // position alone could pass before the interactor is ready for the next drag.
    bool BackHome(LetterMovable* lm, int frames = 300)
    {
        return StepUntil(
            [&] {
                return lm->InMo->SelectionAllowed() &&
                       Distance(lm->GetTransform()->Position(), lm->InMo->MyBasePosRt->Position()) < 0.05f;
            },
            frames);
    }
};

// Checks the orders without a scene, as ShuffledOrder is static and needs no loaded game.
TEST(AnswerListOrder, TwoSwapThreeReverseMoreNeverKeepBothEnds)
{
    EXPECT_TRUE(LetterGame::ShuffledOrder(0).empty());
    EXPECT_TRUE(LetterGame::ShuffledOrder(1).empty());
    EXPECT_EQ(LetterGame::ShuffledOrder(2), (std::vector<int>{1, 0}));
    EXPECT_EQ(LetterGame::ShuffledOrder(3), (std::vector<int>{2, 1, 0}));
    // Longer words are shuffled at random, so each length is tried 50 times to give the swap of
    // the ends a chance to be needed.
    for (int n = 4; n <= 7; ++n)
        for (int round = 0; round < 50; ++round) {
            auto order = LetterGame::ShuffledOrder(n);
            ASSERT_EQ(int(order.size()), n);
            EXPECT_FALSE(order.front() == 0 && order.back() == n - 1) << n;
            // Sorted, a true permutation reads 0 to n - 1, so a lost or doubled slot would show up
            // here.
            std::sort(order.begin(), order.end());
            for (int i = 0; i < n; ++i) EXPECT_EQ(order[std::size_t(i)], i) << "a permutation";
        }
}

// The game's sound manager survives the game's scene: it stays registered while the menu plays
// (its music ended with the game) and serves the game when it is opened again.
TEST_F(AnswerListTest, TheSoundManagerOutlivesTheGameAndItsMusicEndsWithIt)
{
    // The load is passed as a function so that the shared check can run it itself.
    ExpectSoundManagerKeptAcrossLoads([&] { return Load() != nullptr; });
}

// Follows the first word from whole to split and shuffled, then asks for the hint. The sample's
// first word is "cup", and three letters have a fixed demo order, so the end positions can be
// foretold.
TEST_F(AnswerListTest, TheWordSplitsItsLettersEndReversedBelowThePlacesAndTheHintGoesToTheirPlace)
{
    auto* game = Load();
    ASSERT_TRUE(game);
    // At first the whole word stands, every letter on its place.
    ASSERT_TRUE(StepUntil([&] { return game->LmList().size() == 3; }, 300));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_LT(Distance(game->LmList()[i]->GetTransform()->Position(), game->LsList()[i]->GetTransform()->Position()), 0.05f);
    // Play opens only after the demo, so from here on the letters stand still on their home slots.
    ASSERT_TRUE(WaitInPlay(game, 0));
    EXPECT_TRUE(log->Contains("Split"));
    const LetterType cup[] = {LetterType::C, LetterType::U, LetterType::P};
    for (std::size_t i = 0; i < 3; ++i) {
        // The places keep the word order; only the letters are shuffled.
        EXPECT_EQ(game->LsList()[i]->GetLetterType(), cup[i]);
        const auto lm = game->LmList()[i]->GetTransform()->Position();
        EXPECT_LT(lm.y, game->LsList()[i]->GetTransform()->Position().y) << "the letters stand below the places";
    }
    // Three letters end reversed: the c's home is the last slot, the p's the first.
    EXPECT_GT(Letter(game, LetterType::C)->InMo->MyBasePosRt->Position().x, Letter(game, LetterType::P)->InMo->MyBasePosRt->Position().x);
    EXPECT_LT(Distance(Letter(game, LetterType::C)->GetTransform()->Position(), Letter(game, LetterType::C)->InMo->MyBasePosRt->Position()), 0.05f);

    engine::Vector2 start, end;
    engine::SceneObject* on = nullptr;
    // Nothing has been placed yet, so the hint must begin at the first letter in word order, the
    // c, though it stands last on the screen.
    ASSERT_TRUE(game->GetHintPositions(start, end, on));
    const auto c = Letter(game, LetterType::C)->GetTransform()->Position();
    const auto place = Place(game, LetterType::C)->GetTransform()->Position();
    EXPECT_NEAR(start.x, c.x, 1e-3);
    EXPECT_NEAR(end.x, place.x, 1e-3);
    EXPECT_NEAR(end.y, place.y, 1e-3);
    auto* hints = LessonTemplate::HintsManager::Inst();
    // No touch is made meanwhile, so the timer can run out and bring up the hint by itself.
    EXPECT_TRUE(StepUntil([&] { return hints->IsHintBeingShown(); }, 600));

    ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / "spelling-answers-split.png"));
    // Checks the rendered picture, since a piece may have the right position and still be covered
    // or not drawn.
    for (const auto& ls : game->LsList()) EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), ls->GetSceneObject()));
    for (const auto& lm : game->LmList()) EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), lm->GetSceneObject()));
}

// Plays the sample through: a repeat press, one wrong drop, both words placed rightly, and the
// finish.
TEST_F(AnswerListTest, AWrongPlaceShakesTheLetterHomeARightOneTakesItAndTheRepeatPressLocksAtTheEnd)
{
    auto* game = Load();
    ASSERT_TRUE(game);
    ASSERT_TRUE(WaitInPlay(game, 0));
    auto* voice = LessonTemplate::MurrelSoundHelper::Inst();
    // The task voice of the level start must end first, or it could be taken for the one the press
    // brings.
    ASSERT_TRUE(StepUntil([&] { return !voice->IsSoundPlaying(); }, 300));
    // The simulated key stands for the repeat press and should reach RepetitionButtonHandler.
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    EXPECT_TRUE(HearsWithin("task1", 5));
    ASSERT_TRUE(StepUntil([&] { return !voice->RepetitionButtonDoesNothing; }, 300));

    auto* c = Letter(game, LetterType::C);
    // The u's place is open but of another type, so CheckMatch has to refuse the c.
    DragWorld(c->GetTransform()->Position(), Place(game, LetterType::U)->GetTransform()->Position());
    Step(2);
    EXPECT_TRUE(HearsWithin("wrong", 5));
    // The c is dragged again below, so it must be back at home and free to be selected.
    ASSERT_TRUE(BackHome(c));
    EXPECT_FALSE(Place(game, LetterType::U)->completed);

    // Letters are placed one at a time, each waiting for its snap to end, so that MatchFound has
    // counted it before the next drag.
    for (auto t : {LetterType::C, LetterType::U, LetterType::P}) {
        auto* lm = Letter(game, t);
        DragWorld(lm->GetTransform()->Position(), Place(game, t)->GetTransform()->Position());
        ASSERT_TRUE(StepUntil([&] { return lm->completed; }, 60)) << int(t);
        // A matched letter hangs under its place, which is how it follows the closing move.
        EXPECT_EQ(lm->GetTransform()->Parent(), Place(game, t)->GetTransform());
    }
    // The third match closes the level, and the lock must hold before the press below is made.
    EXPECT_TRUE(game->RepetitionButtonLocked);
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    // The handler returns before it raises the flag, so a refused press leaves it down.
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
    // The answer's picture comes with its phrase, then the next word.
    EXPECT_TRUE(StepUntil([&] { return game->CurrentAnswer()->GetSceneObject()->ActiveSelf(); }, 600));
    EXPECT_TRUE(HearsWithin("phrase_cup", 60));
    // The wait spans the rest of the closing, the build of the next word and its demo.
    ASSERT_TRUE(WaitInPlay(game, 1, 1500));
    for (auto t : {LetterType::B, LetterType::U, LetterType::S}) {
        auto* lm = Letter(game, t);
        DragWorld(lm->GetTransform()->Position(), Place(game, t)->GetTransform()->Position());
        ASSERT_TRUE(StepUntil([&] { return lm->completed; }, 60)) << int(t);
    }
    // "bus" is the last answer of the sample, so its closing leads to the finish and not to a
    // third level.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 1500));
    EXPECT_TRUE(log->Contains("Here game should finish"));
    // Lets 120 more frames pass, so that a second finish signal would still be caught by the
    // count.
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::QuillonCompany_spelling_4054ba89::test
