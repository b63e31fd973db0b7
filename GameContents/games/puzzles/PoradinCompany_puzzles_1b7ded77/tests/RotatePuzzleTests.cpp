// The rotate-upright puzzle in the frame loop, on an overlay canvas: nine squares made in code
// with the kit in its rotate form; taps by the input simulator.
#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/GameController.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/Item.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/Register.h"

#include "GameContents/kits/puzzle_kit/testing/PuzzleGameTest.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <cmath>

namespace GameContents::PoradinCompany_puzzles_1b7ded77::test {
namespace {

// Builds the scene in code and drives it by frames. A case calls MakeScene, switches the
// controller on, by StartAndSettle or by hand, and ends with TearDownScene, so one test can run
// several scenes in turn.
class RotatePuzzleTest : public PuzzleKit::test::PuzzleGameTest {
protected:
    void SetUp() override
    {
        PuzzleGameTest::SetUp();
        SetUpGame(Register);
    }

    // Fills in the controller before its object is switched on, because Start reads the list and
    // books the timeline from it.
    void MakeScene(bool continueOrStop, bool sizeBig)
    {
        MakeCanvas();
        MakeKitAudio(PuzzleKit::PuzzleKitForm::RotateUpright);
        hint = MakeHint<CountingKit::HintTapController, CountingKit::HintTap>();

        controller = MakeController<GameController>(controllerObj, hint);
        controller->continueOrStop = continueOrStop;
        controller->sizeBig = sizeBig;
        controller->finish = PuzzleKit::SoundEffect{Clip("finish", 0.5f), 1};
        // The 1 s intro and 2 s task follow the controller's 1 s delay, which puts the end of the
        // announcement at 4 s.
        controller->objectVoice.Intro = Clip("intro", 1);
        controller->objectVoice.Task = Clip("task", 2);
        controller->objectVoice.About = Clip("about", 1);
        for (int i = 0; i < 9; ++i) {
            // Rows run from the top left, 200 apart, so index 4 lands in the centre at (700, 500).
            // The 180 squares leave gaps of 20, and a tap meets one piece only.
            auto* r = Rect("Piece" + std::to_string(i), canvas, {500.0f + 200.0f * float(i % 3), 700.0f - 200.0f * float(i / 3)},
                           {180, 180});
            r->GetSceneObject()->AddComponent<engine::Image>();
            auto* item = r->GetSceneObject()->AddComponent<Item>();
            item->itemSound.flip1Clip = Clip("flip", 0.1f);
            item->itemSound.rightClip = Clip("right", 0.1f);
            controller->itemList.push_back(item);
        }
    }
    // Started and past the scramble and the announcement (which ends at 4 s).
    void StartAndSettle()
    {
        controllerObj->SetActive(true);
        // The last possible scramble turn is piece 8's third: it begins at 3.3 + 3 * 0.5 = 4.8 s
        // and ends at 5.0 s.
        Step(Frames(5.0f));
    }
    Item* Piece(int i) const { return controller->itemList[size_t(i)].Get(); }
    void TapPiece(int i)
    {
        Tap(Piece(i));
        // Turn and resize take 0.2 s each and the second starts when the first ends, so 0.45 s
        // leaves a small margin.
        Step(Frames(0.45f)); // its turn and then its resize
    }
    static float Angle(Item* item) { return item->GetTransform()->LocalEulerAngles().z; }
    // How far apart two angles are, the short way round.
    static float OffBy(float a, float b)
    {
        const float d = std::fmod(std::fabs(a - b), 360.0f);
        return std::min(d, 360.0f - d);
    }
    bool InHint(Item* item) const
    {
        for (auto& e : controller->itemListHint)
            if (e.Get() == item) return true;
        return false;
    }
    void TearDownScene()
    {
        EndCase({controllerObj});
    }

    CountingKit::HintTapController* hint = nullptr;
    engine::SceneObject* controllerObj = nullptr;
    GameController* controller = nullptr;
};

TEST_F(RotatePuzzleTest, EveryPieceButTheMiddleIsScrambledOntoAQuarterOffUpright)
{
    MakeScene(false, false);
    StartAndSettle();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        auto* piece = Piece(i);
        // A scramble of 1 to 3 quarters can't end upright, so this holds whatever counts were
        // drawn.
        EXPECT_EQ(piece->Upright(), i == Item::kMiddle);
        EXPECT_LT(OffBy(Angle(piece), -90.0f * float(piece->Quarters())), 1e-2f) << "on its quarter";
        EXPECT_NEAR(piece->GetTransform()->LocalScale().x, i == Item::kMiddle ? 0.95f : 0.75f, 1e-3f);
        // The middle piece is unlocked like the others; it is its id that makes it ignore taps.
        EXPECT_TRUE(piece->interactable) << "the announcement has ended";
    }
    EXPECT_TRUE(hint->timerIsRunning);
    TearDownScene();
}

// How a piece answers taps once it stands upright, and what size a wrong piece keeps.
TEST_F(RotatePuzzleTest, UprightPiecesLockOrTurnOnByContinueOrStopAndWrongOnesShrinkUnlessSizeBig)
{
    struct Case {
        bool continueOrStop, sizeBig;
        float wrongScale;
    };
    // `sizeBig` alone sets the size of a wrong piece, and `continueOrStop` alone decides whether
    // an upright one still turns, so the four pairs cover both.
    for (const Case& c : {Case{false, false, 0.75f}, Case{true, false, 0.75f}, Case{false, true, 0.95f}, Case{true, true, 0.95f}}) {
        SCOPED_TRACE(testing::Message() << "continueOrStop " << c.continueOrStop << ", sizeBig " << c.sizeBig);
        MakeScene(c.continueOrStop, c.sizeBig);
        StartAndSettle();
        auto* piece = Piece(0);
        // The taps left to come round to upright: from quarter 3 it is 1, from quarter 1 it is 3.
        const int taps = (4 - piece->Quarters()) % 4;
        for (int t = 0; t < taps; ++t) {
            TapPiece(0);
            // The last tap is left out, since the piece is then upright and takes 0.95 in each
            // case.
            if (t + 1 < taps) { EXPECT_NEAR(piece->GetTransform()->LocalScale().x, c.wrongScale, 1e-3f); }
        }
        ASSERT_TRUE(piece->Upright());
        EXPECT_NEAR(Angle(piece), 0.0f, 1e-3f);
        EXPECT_NEAR(piece->GetTransform()->LocalScale().x, 0.95f, 1e-3f);
        EXPECT_EQ(player->sound2Source->Clip()->Name(), "right");
        EXPECT_FALSE(InHint(piece));
        // One tap too many: a locked piece stays at quarter 0 and out of the hint's list, while a
        // free one goes on to quarter 1 and is listed again.
        TapPiece(0);
        EXPECT_EQ(piece->Upright(), !c.continueOrStop) << "locked or turned away";
        EXPECT_EQ(InHint(piece), c.continueOrStop);
        EXPECT_NEAR(piece->GetTransform()->LocalScale().x, c.continueOrStop ? c.wrongScale : 0.95f, 1e-3f);
        TearDownScene();
    }
}

TEST_F(RotatePuzzleTest, TheMiddlePieceIgnoresTaps)
{
    MakeScene(false, false);
    StartAndSettle();
    // The scramble's flips used this source, so it is emptied first; a clip found afterwards could
    // only come from the tap.
    player->soundSource->SetClip(nullptr);
    TapPiece(Item::kMiddle);
    EXPECT_EQ(player->soundSource->Clip(), nullptr) << "not even a sound";
    EXPECT_EQ(Piece(Item::kMiddle)->Quarters(), 0);
    TearDownScene();
}

TEST_F(RotatePuzzleTest, ATapDuringAScrambleTurnStillEndsOnAQuarter)
{
    MakeScene(false, false);
    controllerObj->SetActive(true);
    // Past the set-up at 1.5 s, where Init clears `interactable`; setting the flag any earlier
    // would be undone.
    Step(Frames(1.6f));
    auto* piece = Piece(8);
    // Tapped the moment its first scramble turn begins (3.3 s + 0.5 s).
    for (auto& item : controller->itemList) item->interactable = true;
    // Two frames beyond 3.8 s fall inside the 0.2 s turn, so the tap meets it half done.
    Step(Frames(3.8f - 1.6f) + 2);
    Tap(piece);
    Step(Frames(3.0f));
    EXPECT_LT(OffBy(Angle(piece), -90.0f * float(piece->Quarters())), 1e-2f) << "exactly its own quarter";
    // Both outcomes can occur: the tap adds one quarter to the 1 to 3 drawn, so a draw of 3 makes
    // four and ends upright, while 1 or 2 ends wrong.
    EXPECT_EQ(piece->interactable, !piece->Upright()) << "free unless it ended upright and locked";
    EXPECT_EQ(InHint(piece), !piece->Upright());
    TearDownScene();
}

TEST_F(RotatePuzzleTest, TheSolvingTapCelebratesAndTheClosingVoiceEndsInOneFinish)
{
    MakeScene(false, false);
    StartAndSettle();
    int solved = 0;
    for (int i = 0; i < 9; ++i) {
        if (i == Item::kMiddle) continue;
        const int taps = (4 - Piece(i)->Quarters()) % 4;
        // Each piece is finished before the next, so the list of nine loses one entry at a time
        // and the win check passes on piece 8's last tap.
        for (int t = 0; t < taps; ++t) TapPiece(i);
        solved = engine::Time::FrameCount();
    }
    // TapPiece steps 0.45 s, so the count is moved back to the frame where the turn ended.
    solved -= Frames(0.45f) - Frames(0.2f); // the last check ran as its 0.2 s turn ended
    ASSERT_EQ(controller->itemListHint.size(), 1u);
    EXPECT_FALSE(hint->timerIsRunning) << "stopped at the solving check";
    for (auto& item : controller->itemList) EXPECT_FALSE(item->interactable);
    ASSERT_TRUE(StepUntil([&] { return player->voiceSource->Clip()->Name() == "about"; }, Frames(4)));
    // The last pop starts at 1.8 s and takes 0.3 s, then 1 s passes: 3.1 s, give or take four
    // frames.
    EXPECT_NEAR(float(engine::Time::FrameCount() - solved) / 60.0f, 3.1f, 4.0f / 60.0f);
    EXPECT_EQ(player->soundSource->Clip()->Name(), "finish");
    ASSERT_TRUE(StepUntil([&] { return !finishFrames.empty(); }, Frames(2)));
    EXPECT_TRUE(log->Contains("Finis!"));
    // Two more seconds at 60 frames each would show a second finish.
    Step(120);
    EXPECT_EQ(finishFrames.size(), 1u);
    TearDownScene();
}

} // namespace
} // namespace GameContents::PoradinCompany_puzzles_1b7ded77::test
