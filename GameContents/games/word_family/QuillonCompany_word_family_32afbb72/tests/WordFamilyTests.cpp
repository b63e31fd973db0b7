// The word-family puzzle played from its packed sample with simulated touches: the row of
// beginnings, the ghost while a piece is held, a drop away from the ending, every drop on the
// ending right, the hint, the repeat press, the outro and its one finish; and the colour
// lookups and card widths.
#include "GameContents/games/word_family/QuillonCompany_word_family_32afbb72/WordFamily.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/testing/PackedLessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"

#include <cmath>

namespace GameContents::QuillonCompany_word_family_32afbb72 {
// Declared here because the fixture below needs its address as a template argument. The namespace
// and signature must match the definition or the test will not link.
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_word_family_32afbb72::test {
namespace {

// Pins both ends of the index rule and the step in card width between one letter and two.
TEST(WordFamilyPieces, IndexesWrapRoundAndCardsAre264Or430Wide)
{
    struct Case {
        int index, count, expected;
    };
    // With three entries, 5 becomes 2 and 3 becomes 0, but -1 becomes 0 rather than wrapping back
    // to 2. With a single entry, 7 falls on 0.
    for (const auto& c : {Case{0, 3, 0}, Case{2, 3, 2}, Case{3, 3, 0}, Case{5, 3, 2}, Case{-1, 3, 0}, Case{7, 1, 0}})
        EXPECT_EQ(PuzzleSettings::FixIndexCyclic(c.index, c.count), c.expected) << c.index << " of " << c.count;
    // Exact comparison is fine for these floats because the function returns one of two literals
    // without arithmetic.
    EXPECT_EQ(PuzzleSettings::GetWidhtByCount(1), 264.0f);
    EXPECT_EQ(PuzzleSettings::GetWidhtByCount(2), 430.0f);
    EXPECT_EQ(PuzzleSettings::GetWidhtByCount(5), 430.0f);
}

// Binds the game class and its registration to one packed sample; the tests below get their scene
// from it through Load.
class WordFamilyTest : public LessonTemplate::test::PackedModuleTest<GameMain, &Register> {
protected:
    WordFamilyTest() : PackedModuleTest("word_family", "QuillonCompany_word_family_32afbb72", "word_family_puzzle") {}
    // The world position of the ending's jagged image, used as the drop point for a right answer.
    // It follows Right() without a null check, so call it only once the game is in play.
    engine::Vector3 JoinPoint(GameMain* game)
    {
        return game->Right()->_myJaggedImg->GetTransform()->Position();
    }
};

// The game's sound manager survives the game's scene: it stays registered while the menu plays
// (its music ended with the game) and serves the game when it is opened again.
TEST_F(WordFamilyTest, TheSoundManagerOutlivesTheGameAndItsMusicEndsWithIt)
{
    // Loading is passed as a lambda, so the helper decides when the game is opened.
    ExpectSoundManagerKeptAcrossLoads([&] { return Load() != nullptr; });
}

TEST_F(WordFamilyTest, TheBeginningsStandInTheirSlotsAndTheHintGoesFromTheFirstToTheEndingsEdge)
{
    auto* game = Load();
    ASSERT_TRUE(game);
    ASSERT_TRUE(StepUntil([&] { return game->InPlay(); }, 900));
    // An assertion rather than an expectation: with fewer than two pieces the indexing below would
    // run past the list.
    ASSERT_EQ(game->PuzzleLeftList().size(), 2u);
    EXPECT_EQ(game->PuzzleLeftList()[0]->_lettersString, "c") << "the words go by their order in the scene";
    for (std::size_t i = 0; i < 2; ++i) {
        auto* pl = game->PuzzleLeftList()[i].Get();
        EXPECT_LT(Distance(pl->GetTransform()->Position(), game->Row()->GetElement(int(i))->Position()), 0.05f);
        // The picture stays hidden until its word has been joined.
        EXPECT_FALSE(pl->MyFinalShape->GetSceneObject()->ActiveSelf());
    }
    engine::Vector2 start, end;
    engine::SceneObject* on = nullptr;
    ASSERT_TRUE(game->GetHintPositions(start, end, on));
    EXPECT_NEAR(start.x, game->Row()->GetElement(0)->Position().x, 1e-3);
    EXPECT_LT(end.x, game->Right()->GetTransform()->Position().x) << "the hand ends left of the ending";
    EXPECT_NEAR(end.y, game->Right()->GetTransform()->Position().y, 1e-3);
    auto* voice = LessonTemplate::MurrelSoundHelper::Inst();
    // The wait covers both conditions, since the voice is also silent before the task has started.
    ASSERT_TRUE(StepUntil([&] { return game->TaskSoundPlayed && !voice->IsSoundPlaying(); }, 600));
    EXPECT_TRUE(StepUntil([&] { return LessonTemplate::HintsManager::Inst()->IsHintBeingShown(); }, 600));

    // A frame must be drawn first, because the checks below look at the screen buffer.
    ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / "word-family-row.png"));
    EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), game->Right()->GetSceneObject()));
    for (const auto& pl : game->PuzzleLeftList())
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), pl->GetSceneObject()));
}

// Follows one piece through a miss and a hit, then joins the second to reach the finish.
TEST_F(WordFamilyTest, AHeldPieceShowsTheGhostGoesHomeFromAwayAndJoinsTheEndingWhileHeld)
{
    auto* game = Load();
    ASSERT_TRUE(game);
    ASSERT_TRUE(StepUntil([&] { return game->InPlay(); }, 900));
    auto* voice = LessonTemplate::MurrelSoundHelper::Inst();
    // Waits for the opening task to end, so that the "task" sound heard after the key press can
    // only come from the repeat.
    ASSERT_TRUE(StepUntil([&] { return game->TaskSoundPlayed && !voice->IsSoundPlaying(); }, 600));
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_TRUE(HearsWithin("task", 5));
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    // The repeat blocks further presses while it runs; dragging starts only after the block is
    // lifted.
    ASSERT_TRUE(StepUntil([&] { return !voice->RepetitionButtonDoesNothing; }, 300));

    auto* cat = game->PuzzleLeftList()[0].Get();
    auto* hat = game->PuzzleLeftList()[1].Get();
    auto* ghost = game->_puzzleGhost.Get();
    // The other beginning's place serves as a spot away from the ending. The piece is still held
    // after this call, which is what lets the ghost be checked before Release.
    LessonTemplate::testing::PressAndMove(LessonTemplate::testing::ScreenOf(cat), LessonTemplate::testing::ScreenOf(hat), 8);
    Step(2);
    EXPECT_TRUE(ghost->GetSceneObject()->ActiveSelf()) << "the ghost shows while a piece is held";
    LessonTemplate::testing::Release();
    // Both conditions are needed: the piece must be selectable again for the second drag, and the
    // ghost must be gone.
    ASSERT_TRUE(StepUntil([&] { return cat->InMo->SelectionAllowed() && !ghost->GetSceneObject()->ActiveSelf(); }, 300));
    EXPECT_LT(Distance(cat->GetTransform()->Position(), cat->InMo->MyBasePosRt->Position()), 0.05f);
    EXPECT_FALSE(cat->IsDone());

    // The piece's screen position is worked out afresh, after it has returned to its base.
    LessonTemplate::testing::PressAndMove(LessonTemplate::testing::ScreenOf(cat), LessonTemplate::testing::ScreenOf(JoinPoint(game)), 8);
    // Release comes after this check, so the join is shown not to need the finger lifted.
    ASSERT_TRUE(StepUntil([&] { return cat->IsDone(); }, 60)) << "joined while still held";
    LessonTemplate::testing::Release();
    EXPECT_TRUE(game->RepetitionButtonLocked);
    EXPECT_TRUE(StepUntil([&] { return cat->MyFinalShape->GetSceneObject()->ActiveSelf(); }, 10));
    EXPECT_TRUE(HearsWithin("word_cat", 30));
    // The second drag must wait until the first piece is hidden and the lock is off, or it would
    // overlap the first answer's ending.
    ASSERT_TRUE(StepUntil([&] { return !cat->GetSceneObject()->ActiveSelf() && !game->RepetitionButtonLocked; }, 600));

    DragWorld(hat->GetTransform()->Position(), JoinPoint(game));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 1500));
    EXPECT_EQ(game->AnswersCount(), 2);
    // Runs on after the first finish so that a late second one would raise the count and fail the
    // last check.
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::QuillonCompany_word_family_32afbb72::test
