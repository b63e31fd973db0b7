// The card-flip phonics game played from its packed sample with simulated touches: every letter
// of the word offered once, a letter snapping onto its free card while still held, wrong cards
// refused, the hint to the first free card, and the row flipping away to the finish.
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/testing/PackedLessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/phonics/LetterGame.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"

#include <algorithm>
#include <cmath>

namespace GameContents::QuillonCompany_phonics_bf2052fa {
// The fixture takes this function's address as a template argument, so a declaration must be
// visible before it.
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_phonics_bf2052fa::test {
namespace {

using Phonics::LetterGame;
using Phonics::LetterMovable;
using Phonics::LetterStill;
using Phonics::LetterType;

// Binds the packed-lesson fixture to this module. The helpers read the game's current lists on
// each call, so the same calls serve the first word and the second.
class CardFlipPhonicsTest : public LessonTemplate::test::PackedModuleTest<LetterGame, &Register> {
protected:
    CardFlipPhonicsTest() : PackedModuleTest("phonics", "QuillonCompany_phonics_bf2052fa", "phonics_card_flip") {}
    bool WaitInPlay(LetterGame* game, int level, int frames = 1500)
    {
        return StepUntil([&] { return game->InPlay() && game->FinalShapeIndex() == level; }, frames);
    }
    // An index past the end throws through at(), while a card of another kind gives null. The
    // first word's cards are checked for null once, in the test of the offered letters.
    static LetterStill* Card(LetterGame* game, std::size_t i) { return dynamic_cast<LetterStill*>(game->CaList().at(i).Get()); }
    static LetterMovable* Choice(LetterGame* game, LetterType letter)
    {
        // Returns the first choice with this letter or null. In the first word each letter is
        // offered once, so the match is the only one.
        for (const auto& lm : game->LmList())
            if (lm->GetLetterType() == letter) return lm.Get();
        return nullptr;
    }
    void PressAndHoldOver(LetterMovable* lm, LetterStill* card)
    {
        // The touch is left down on purpose, to show that a card takes a letter before it is let
        // go. The caller has to call Release afterwards.
        LessonTemplate::testing::PressAndMove(LessonTemplate::testing::ScreenOf(lm), LessonTemplate::testing::ScreenOf(card), 8);
        Step(10);
    }
};

// The game's sound manager survives the game's scene: it stays registered while the menu plays
// (its music ended with the game) and serves the game when it is opened again.
TEST_F(CardFlipPhonicsTest, TheSoundManagerOutlivesTheGameAndItsMusicEndsWithIt)
{
    ExpectSoundManagerKeptAcrossLoads([&] { return Load() != nullptr; });
}

TEST_F(CardFlipPhonicsTest, TheWordsLettersAreOfferedOnceEachAndTheHintGoesToTheFirstFreeCard)
{
    auto* game = Load();
    ASSERT_TRUE(game);
    // The form comes from the argument given in Register, so this checks that it reached the game.
    EXPECT_EQ(game->_form, Phonics::PhonicsForm::WholeWord);
    ASSERT_TRUE(WaitInPlay(game, 0));
    ASSERT_EQ(game->CaList().size(), 3u);
    std::vector<LetterType> offered;
    for (const auto& lm : game->LmList()) offered.push_back(lm->GetLetterType());
    // The order of the choices is not under test, so it is sorted away. The expected list must
    // then be in the enum's order, D, G, O, and not in the word's order, d-o-g.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<LetterType>{LetterType::D, LetterType::G, LetterType::O}));
    for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(Card(game, i)) << "no question card in this form";
    EXPECT_TRUE(Choice(game, LetterType::D)->_mySound) << "each letter carries its position's sound";

    engine::Vector2 start, end;
    engine::SceneObject* none = nullptr;
    ASSERT_TRUE(game->GetHintPositions(start, end, none));
    EXPECT_NEAR(end.x, Card(game, 0)->GetTransform()->Position().x, 1e-3);
    EXPECT_NEAR(start.x, Choice(game, LetterType::D)->InMo->MyBasePosRt->Position().x, 1e-3);

    // The frame is drawn before the Shows checks because they look at the screen buffer.
    ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "phonics-card-flip-row.png"));
    for (const auto& c : game->CaList())
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), c->GetSceneObject()));
    for (const auto& lm : game->LmList())
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), lm->GetSceneObject()));

    // With the first card taken, the hint moves on to the second.
    auto* d = Choice(game, LetterType::D);
    PressAndHoldOver(d, Card(game, 0));
    ASSERT_TRUE(StepUntil([&] { return Card(game, 0)->IsDone(); }, 60)) << "taken while still held";
    // The hint is asked for again while the finger is still down: the target depends on which
    // cards are free, not on the touch having ended.
    ASSERT_TRUE(game->GetHintPositions(start, end, none));
    EXPECT_NEAR(end.x, Card(game, 1)->GetTransform()->Position().x, 1e-3);
    LessonTemplate::testing::Release();
    Step(60);
}

TEST_F(CardFlipPhonicsTest, AWrongCardRefusesALetterAndTheLastLetterEndsTheWordWithTheRowFlippingAway)
{
    auto* game = Load();
    ASSERT_TRUE(game);
    ASSERT_TRUE(WaitInPlay(game, 0));
    // The first card belongs to the D, so the O dropped there must be refused.
    auto* o = Choice(game, LetterType::O);
    DragWorld(o->GetTransform()->Position(), Card(game, 0)->GetTransform()->Position());
    // Both parts are needed: the letter has to be within 0.05 of its base and free to be picked up
    // again, or the next drag could fail to grip it.
    ASSERT_TRUE(StepUntil([&] { return o->InMo->SelectionAllowed() && Distance(o->GetTransform()->Position(), o->InMo->MyBasePosRt->Position()) < 0.05f; }, 300));
    EXPECT_FALSE(Card(game, 0)->IsDone());

    for (std::size_t i = 0; i < 3; ++i) {
        auto* card = Card(game, i);
        // The choice is found through the card's letter, so the loop does not depend on the order
        // in which the choices lie.
        auto* lm = Choice(game, card->GetLetterType());
        DragWorld(lm->GetTransform()->Position(), card->GetTransform()->Position());
        // A taken letter leaves the parent of the waiting choices. Checking this along with IsDone
        // shows that the letter was handed over and the card marked.
        ASSERT_TRUE(StepUntil([&] { return lm->GetTransform()->Parent() != game->AskForLMParent() && card->IsDone(); }, 120)) << i;
        // The pause lets one placement finish before the next drag begins.
        Step(40);
    }
    // The lock is the sign that the third letter completed the word.
    ASSERT_TRUE(StepUntil([&] { return game->RepetitionButtonLocked(); }, 120));
    // The row drops to the finishing line, then flips to its backs and leaves.
    ASSERT_TRUE(StepUntil([&] { return !Card(game, 0)->Flipper()->IsOnFront(); }, 600));
    ASSERT_TRUE(WaitInPlay(game, 1, 1500));
    for (std::size_t i = 0; i < 3; ++i) {
        auto* card = Card(game, i);
        auto* lm = Choice(game, card->GetLetterType());
        DragWorld(lm->GetTransform()->Position(), card->GetTransform()->Position());
        ASSERT_TRUE(StepUntil([&] { return card->IsDone(); }, 120)) << i;
        Step(40);
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 1500));
    // These frames leave room for a second finish event, which must not come.
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(log->Contains("Here should game finsh"));
}

TEST_F(CardFlipPhonicsTest, ALetterPutOverItsFreeCardWithoutATouchIsPlacedButNotOverAnotherLettersCard)
{
    auto* game = Load();
    ASSERT_TRUE(game);
    ASSERT_TRUE(WaitInPlay(game, 0));
    auto* g = Choice(game, LetterType::G);
    // The letter is moved by its transform alone, so only the automatic match can place it; no
    // press, drag or release is involved.
    g->GetTransform()->SetPosition(Card(game, 1)->GetTransform()->Position());
    // Twenty frames give the automatic match time to act, so a letter that is still loose was
    // really refused.
    Step(20);
    EXPECT_FALSE(g->InMo->Snapped()) << "the o's card is no place for the g";
    g->GetTransform()->SetPosition(Card(game, 2)->GetTransform()->Position());
    ASSERT_TRUE(StepUntil([&] { return Card(game, 2)->IsDone(); }, 60));
    // After the placement the automatic match is locked for this letter, so it is not matched
    // again while it lies on its card.
    EXPECT_TRUE(g->InMo->AutoMatchTestLocked());
    EXPECT_FALSE(Card(game, 1)->IsDone());
}

} // namespace
} // namespace GameContents::QuillonCompany_phonics_bf2052fa::test
