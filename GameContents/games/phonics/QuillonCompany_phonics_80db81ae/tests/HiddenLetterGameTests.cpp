// The hidden-letter phonics game played from its packed sample with simulated touches: the
// level's rows, the hint, the refused drops, the repeat press and its lock, the arrow.
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/testing/PackedLessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/phonics/LetterGame.h"

#include "engine/input/InputSimulator.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"

#include <cmath>

namespace GameContents::QuillonCompany_phonics_80db81ae {
// Declared by hand because the fixture needs the function's address as a template argument; the
// definition is in the module's Register.cpp.
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_phonics_80db81ae::test {
namespace {

using Phonics::LetterGame;
using Phonics::LetterMovable;
using Phonics::LetterQuestion;
using Phonics::LetterStill;

// Binds the packed-lesson fixture to this module's Register and sample. Load may give null, so the
// tests assert on its result before they use the game.
class HiddenLetterGameTest : public LessonTemplate::test::PackedModuleTest<LetterGame, &Register> {
protected:
    HiddenLetterGameTest() : PackedModuleTest("phonics", "QuillonCompany_phonics_80db81ae", "phonics_hidden_letter") {}
    bool WaitInPlay(LetterGame* game, int level, int frames = 1500)
    {
        // Both conditions count: the level number may be right before the level can be played, and
        // a game in play may still be on the level before.
        return StepUntil([&] { return game->InPlay() && game->FinalShapeIndex() == level; }, frames);
    }
    static LetterMovable* Right(LetterGame* game)
    {
        // The match is made against the question of the moment, so the result must be fetched
        // again after a level change. The question is read unchecked: call this only once a level
        // is in play.
        for (const auto& lm : game->LmList())
            if (lm->GetLetterType() == game->Question()->GetLetterType()) return lm.Get();
        return nullptr;
    }
};

// The game's sound manager survives the game's scene: it stays registered while the menu plays
// (its music ended with the game) and serves the game when it is opened again.
TEST_F(HiddenLetterGameTest, TheSoundManagerOutlivesTheGameAndItsMusicEndsWithIt)
{
    ExpectSoundManagerKeptAcrossLoads([&] { return Load() != nullptr; });
}

TEST_F(HiddenLetterGameTest, ALevelHasOneCardAndOneChoicePerLetterAndTheHintGoesFromTheRightChoiceToTheQuestion)
{
    auto* game = Load();
    ASSERT_TRUE(game);
    ASSERT_TRUE(WaitInPlay(game, 0));
    // The first word has three cards and hides its A. C and T must not be among the choices, so
    // the other two are letters that do not fit.
    ASSERT_EQ(game->CaList().size(), 3u);
    ASSERT_EQ(game->LmList().size(), 3u);
    auto* question = game->Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->GetLetterType(), Phonics::LetterType::A);
    ASSERT_TRUE(question->myPhoneticSound);
    EXPECT_NE(question->myPhoneticSound->Name().find("a"), std::string::npos);
    int rights = 0;
    for (const auto& lm : game->LmList()) {
        // The comparison adds 1 for a match and 0 otherwise, which makes this a count of the
        // choices that fit.
        rights += lm->GetLetterType() == Phonics::LetterType::A;
        EXPECT_NE(lm->GetLetterType(), Phonics::LetterType::C);
        EXPECT_NE(lm->GetLetterType(), Phonics::LetterType::T);
        EXPECT_TRUE(lm->InMo->Interactable());
    }
    EXPECT_EQ(rights, 1);

    engine::Vector2 start, end;
    engine::SceneObject* onHint = nullptr;
    ASSERT_TRUE(game->GetHintPositions(start, end, onHint));
    // The hint is measured from the choice's base position, not from where the letter happens to
    // be, since it may be moving.
    const auto home = Right(game)->InMo->MyBasePosRt->Position();
    EXPECT_NEAR(start.x, home.x, 1e-3);
    EXPECT_NEAR(end.x, question->GetTransform()->Position().x, 1e-3);
    EXPECT_NEAR(end.y, question->GetTransform()->Position().y, 1e-3);

    // Left idle, the hand shows the move.
    auto* hints = LessonTemplate::HintsManager::Inst();
    // No touch is simulated during this wait; a touch would end the idleness that the hint depends
    // on.
    EXPECT_TRUE(StepUntil([&] { return hints->IsHintBeingShown(); }, 600));

    // A frame has to be rendered first, because the Shows checks below read the screen buffer that
    // it fills.
    ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "phonics-hidden-letter-row.png"));
    for (const auto& c : game->CaList())
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), c->GetSceneObject()));
    for (const auto& lm : game->LmList())
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), lm->GetSceneObject()));
}

TEST_F(HiddenLetterGameTest, OnlyTheQuestionCardTakesTheRightLetterAndAWrongLetterGoesHome)
{
    auto* game = Load();
    ASSERT_TRUE(game);
    ASSERT_TRUE(WaitInPlay(game, 0));
    auto* right = Right(game);
    ASSERT_TRUE(right);
    // The cast also checks the card's kind: the first card must be a still one, not the question.
    auto* still = dynamic_cast<LetterStill*>(game->CaList()[0].Get());
    ASSERT_TRUE(still);
    // The right letter dropped on the still card of the same row is refused and goes home.
    DragWorld(right->GetTransform()->Position(), still->GetTransform()->Position());
    Step(2);
    // Two frames after the drop the letter cannot be picked up, so the test has to wait for it to
    // come home before dragging again.
    EXPECT_FALSE(right->InMo->SelectionAllowed()) << "the refused letter shakes before it goes";
    EXPECT_TRUE(HearsWithin("wrong", 5));
    ASSERT_TRUE(BackHome(right));
    EXPECT_FALSE(right->InMo->Snapped());
    EXPECT_FALSE(still->IsDone());

    // A wrong letter on the question card is refused too.
    LetterMovable* wrong = nullptr;
    // The loop does not stop at the first hit and ends with the last wrong letter; either of the
    // two would do.
    for (const auto& lm : game->LmList())
        if (lm.Get() != right) wrong = lm.Get();
    ASSERT_TRUE(wrong);
    DragWorld(wrong->GetTransform()->Position(), game->Question()->GetTransform()->Position());
    ASSERT_TRUE(BackHome(wrong));
    EXPECT_FALSE(game->Question()->IsDone());
    EXPECT_TRUE(game->InPlay());

    // Released between the rows it simply goes home.
    DragWorld(wrong->GetTransform()->Position(), {0, 0, 0});
    ASSERT_TRUE(BackHome(wrong));

    // This is the same letter that was refused above. An earlier refusal must not stop it from
    // being taken by the right card.
    DragWorld(right->GetTransform()->Position(), game->Question()->GetTransform()->Position());
    // The question is tested for null inside the condition because it is read again on each frame
    // of the wait.
    ASSERT_TRUE(StepUntil([&] { return game->Question() && game->Question()->IsDone(); }, 120));
    // A taken letter becomes a child of the card's front image, so it moves along with the card
    // from then on.
    EXPECT_EQ(right->GetTransform()->Parent(), game->Question()->FrontImg->GetTransform());
    EXPECT_TRUE(game->RepetitionButtonLocked());
}

TEST_F(HiddenLetterGameTest, TheRepeatPressReplaysTheTaskOnceAndNothingWhileTheLevelEnds)
{
    auto* game = Load();
    ASSERT_TRUE(game);
    ASSERT_TRUE(WaitInPlay(game, 0));
    auto* voice = LessonTemplate::MurrelSoundHelper::Inst();
    // The level's own speech has to end first. A press during speech is ignored, and the test
    // would then wait for a replay that never starts.
    ASSERT_TRUE(StepUntil([&] { return !voice->IsSoundPlaying(); }, 300));
    // The level may already have shown the megaphone, so later counts are compared with this
    // number instead of zero.
    const int shows = hub->Count("showMegafone");
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    // The flag is up while a press is being served, and this is what makes the second press below
    // have no effect.
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    EXPECT_TRUE(voice->MegaphoneIsShown());
    EXPECT_TRUE(HearsWithin("task1", 5));
    // A second press while it speaks is ignored.
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    ASSERT_TRUE(StepUntil([&] { return !voice->RepetitionButtonDoesNothing; }, 300));
    EXPECT_EQ(hub->Count("showMegafone"), shows + 1);

    auto* right = Right(game);
    DragWorld(right->GetTransform()->Position(), game->Question()->GetTransform()->Position());
    // Solving the level locks the button. The next press must leave the flag down, which shows
    // that no replay was started.
    ASSERT_TRUE(StepUntil([&] { return game->RepetitionButtonLocked(); }, 120));
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
}

TEST_F(HiddenLetterGameTest, TheArrowIsOneDashPerLetterButTheLastAndAHeadUnderTheWord)
{
    auto* game = Load();
    ASSERT_TRUE(game);
    ASSERT_TRUE(WaitInPlay(game, 0));
    auto* right = Right(game);
    DragWorld(right->GetTransform()->Position(), game->Question()->GetTransform()->Position());
    const std::size_t n = game->CaList().size();
    // The list holds the dashes and the head together. For three letters that is two dashes and
    // one head, so its full size equals the number of cards.
    ASSERT_TRUE(StepUntil([&] { return game->Dashables().size() == n; }, 600));
    const auto& dashes = game->Dashables();
    // The loop covers all cards but the last, whose place belongs to the head and is checked
    // separately. Only x is compared, since the arrow lies below the cards.
    for (std::size_t i = 0; i + 1 < n; ++i)
        EXPECT_NEAR(dashes[i]->GetTransform()->Position().x, game->CaList()[i]->GetTransform()->Position().x, 1e-3) << i;
    EXPECT_NEAR(dashes.back()->GetTransform()->Position().x, game->CaList()[n - 1]->GetTransform()->Position().x, 1e-3)
        << "the head ends under the last letter";
    EXPECT_TRUE(dashes.back()->GetSceneObject()->Name().find("Arrow") != std::string::npos);
    // The second word follows; the game then ends once.
    ASSERT_TRUE(WaitInPlay(game, 1, 2000));
    EXPECT_EQ(game->Question()->GetLetterType(), Phonics::LetterType::SH);
    for (const auto& lm : game->LmList())
        if (lm->GetLetterType() != Phonics::LetterType::SH) {
            // The name of SH has two characters, so a length of one shows that no other letter
            // pair is offered beside it.
            EXPECT_EQ(Phonics::LetterName(lm->GetLetterType()).size(), 1u) << "single letters beside the sh";
        }
    // The earlier pointer belongs to the first word's A and must not be reused for the second
    // word.
    right = Right(game);
    DragWorld(right->GetTransform()->Position(), game->Question()->GetTransform()->Position());
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 2000));
    // Another 120 frames give a repeated finish the time to appear before the count is checked
    // again.
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(log->Contains("Here should game finsh"));
}

} // namespace
} // namespace GameContents::QuillonCompany_phonics_80db81ae::test
