// The board puzzle in the frame loop, on the kit's dealing-panel test scene.
#include "GameContents/games/puzzles/PoradinCompany_puzzles_a89ac1c7/DealingPanel.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_a89ac1c7/Register.h"

#include "GameContents/kits/puzzle_kit/testing/DealingPanelTest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <gmock/gmock.h>

namespace GameContents::PoradinCompany_puzzles_a89ac1c7::test {
namespace {

using ::testing::ElementsAre;

// Runs the kit's panel fixture with this game's Register and controller, so the tests cover the
// board form as this module registers it.
class BoardPuzzleTest : public PuzzleKit::test::DealingPanelTest {
protected:
    void SetUp() override
    {
        DealingPanelTest::SetUp();
        SetUpPanel(Register, [](engine::SceneObject* obj) { return obj->AddComponent<GameController>(); });
    }
};

// The row is watched frame by frame, so the time of each deal is checked as well as the end state.
TEST_F(BoardPuzzleTest, PiecesAreDealtAtTheirTimesIntoTwoOrThreePlaces)
{
    struct Case {
        int pieces;
        std::vector<float> dealtAt;
    };
    // Four pieces fill two places; five or more fill three. Deals come 0.2 s apart from 0.5 s on,
    // and seven pieces lengthen the pool, not the row.
    const Case cases[] = {{4, {0.5f, 0.7f}}, {5, {0.5f, 0.7f, 0.9f}}, {7, {0.5f, 0.7f, 0.9f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        MakeScene(c.pieces);
        Start();
        std::vector<int> dealtFrames;
        // Notes one frame number for each new row entry, so entry i holds the time piece i was
        // dealt. The window runs well past the last deal at 0.9 s.
        while (engine::Time::FrameCount() - startFrame < Frames(1.5f)) {
            Step();
            while (dealtFrames.size() < Row().size()) dealtFrames.push_back(engine::Time::FrameCount() - startFrame);
        }
        ASSERT_EQ(dealtFrames.size(), c.dealtAt.size());
        for (size_t i = 0; i < dealtFrames.size(); ++i) EXPECT_NEAR(float(dealtFrames[i]) / 60.0f, c.dealtAt[i], 2.5f / 60.0f);
        const auto& places = c.pieces == 4 ? panel->twoPos : panel->threePos;
        // Gives the piece dealt last time to finish its slide before positions are read.
        Step(Frames(0.6f));
        for (size_t i = 0; i < Row().size(); ++i) {
            EXPECT_EQ(Row()[i]->index, int(i));
            EXPECT_EQ(Homes()[i], places[i].Get());
            EXPECT_LT(Row()[i]->GetTransform()->LocalPosition().Magnitude(), 1.0f) << "slid home in 0.5 s";
            EXPECT_NEAR(Row()[i]->GetTransform()->LocalScale().x, 0.8f, 1e-3f) << "at its resting scale";
        }
        EXPECT_EQ(player->soundSource->Clip()->Name(), "appearance");
        // What is not in the row waits in the pool: 4 - 2 = 2, 5 - 3 = 2 and 7 - 3 = 4.
        EXPECT_EQ(controller->poolQueue.size(), size_t(c.pieces) - Row().size());
        EndCase({controllerObj});
    }
}

// The event lists are compared whole and in order, so an extra or early event fails too.
TEST_F(BoardPuzzleTest, TheIntroSpeaksAtOneSecondThenArmsTheHint)
{
    MakeScene(4);
    Start();
    // The added frame makes sure that what is due at exactly one second has happened.
    Step(Frames(1.0f) + 1);
    EXPECT_THAT(hub->Events(), ElementsAre("showMegafone", "hideRepeat"));
    EXPECT_EQ(player->voiceSource->Clip()->Name(), "intro");
    Step(Frames(3.0f) + 1);
    EXPECT_THAT(hub->Events(), ElementsAre("showMegafone", "hideRepeat", "hideMegafone", "showRepeat"));
    EXPECT_TRUE(hint->timerIsRunning);
}

// Which places the row stands on after each placement, for four and five pieces placed by the
// place number given.
TEST_F(BoardPuzzleTest, TheRowClosesUpAndTheLastPieceEndsOnTheCentre)
{
    struct Case {
        const char* name;
        int pieces;
        std::vector<int> placeNumbers;         // which row entry is placed, step by step
        std::vector<std::vector<int>> places;  // then: the row's places (-1: the centre)
    };
    // With five pieces the row holds three and the pool two. The first two placements are refilled
    // from the pool, so places 0, 1 and 2 stay taken; the third leaves two pieces on 0 and 1, and
    // the fourth leaves one on the centre. The last number in a list is therefore at most 1, as
    // the row then has two entries.
    const Case cases[] = {
        {"four, from the right", 4, {1, 1, 1}, {{0, 1}, {0, 1}, {-1}}},
        {"four, from the left", 4, {0, 0, 0}, {{0, 1}, {0, 1}, {-1}}},
        {"five, from the left", 5, {0, 0, 0, 0}, {{0, 1, 2}, {0, 1, 2}, {0, 1}, {-1}}},
        {"five, from the right", 5, {2, 2, 2, 1}, {{0, 1, 2}, {0, 1, 2}, {0, 1}, {-1}}},
        {"five, the middle", 5, {1, 1, 1, 0}, {{0, 1, 2}, {0, 1, 2}, {0, 1}, {-1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeScene(c.pieces);
        Start();
        Step(Frames(2.0f));
        const auto& places = c.pieces == 4 ? panel->twoPos : panel->threePos;
        std::vector<ItemDrag*> before = Row();
        for (size_t s = 0; s < c.placeNumbers.size(); ++s) {
            const int n = c.placeNumbers[s];
            ASSERT_LT(size_t(n), Row().size());
            ItemDrag* placed = Row()[size_t(n)];
            // Taken before the placement, to compare the order of the remaining pieces afterwards.
            std::vector<ItemDrag*> stay;
            for (auto* p : Row())
                if (p != placed) stay.push_back(p);
            Place(placed);
            EXPECT_EQ(placed->GetTransform()->Parent(), SlotOf(placed));
            EXPECT_FALSE(placed->interactable);
            // Covers the one-second step after a placement and the half-second slide that follows.
            Step(Frames(1.7f));
            const auto row = Row();
            ASSERT_EQ(row.size(), c.places[s].size());
            for (size_t i = 0; i < row.size(); ++i) {
                const int want = c.places[s][i];
                auto* expected = want < 0 ? panel->OnePos() : places[size_t(want)].Get();
                EXPECT_EQ(row[i]->GetTransform()->Parent(), expected) << "entry " << i << " after step " << s;
                // The place number is checked only for the row's places, not for a piece on the
                // centre.
                if (want >= 0) { EXPECT_EQ(row[i]->index, want); }
                EXPECT_LT(row[i]->GetTransform()->LocalPosition().Magnitude(), 1.0f);
            }
            // The pieces that stayed keep their order; a new one joins at the end.
            for (size_t i = 0; i < stay.size() && i < row.size(); ++i) EXPECT_EQ(row[i], stay[i]);
        }
        // Every case stops one placement short, so one piece is still to be counted.
        EXPECT_EQ(controller->countItem, 1);
        EndCase({controllerObj});
    }
}

// Each case drops a piece of a fresh five-piece game and checks the answer at once, then again
// when all has settled.
TEST_F(BoardPuzzleTest, DropsAnswerByTheSlotUnderTheFinger)
{
    struct Case {
        const char* name;
        int target; // 0: its own slot, 1: another's slot, 2: the background, 3: a tap
        bool placed;
        const char* sound;
        bool hintArmed;
    };
    const Case cases[] = {
        {"its own slot", 0, true, "put", false},
        {"another piece's slot: shakes and goes home", 1, false, "putWrong", false},
        {"the background: slides home", 2, false, "get", true},
        {"a tap: stays, the hint is armed again", 3, false, "get", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeScene(5);
        Start();
        // Late enough for the row to rest and for the announcement to have armed the hint.
        Step(Frames(4.5f));
        ItemDrag* piece = Row()[1];
        auto* home = piece->GetTransform()->Parent();
        // Stopped by hand, so a timer found running below must have been armed by the drop itself.
        hint->StopHint();
        if (c.target == 0) Place(piece);
        else if (c.target == 1) DragTo(piece, At(OtherSlot(piece)));
        else if (c.target == 2) DragTo(piece, {800, 500});
        else Tap(piece);
        EXPECT_EQ(player->sound2Source->Clip()->Name(), c.sound) << "piece sounds on the second channel";
        EXPECT_EQ(hint->timerIsRunning, c.hintArmed);
        if (c.target == 1) {
            EXPECT_FALSE(piece->interactable) << "rests while it shakes";
            // The shake takes 0.3 s, and the piece can be caught again while it is still on its
            // way home.
            Step(Frames(0.3f) + 1);
            EXPECT_TRUE(piece->interactable) << "free again as its return starts";
            EXPECT_TRUE(piece->_isReturningToOriginalPos);
        }
        Step(Frames(1.1f)); // past the placement's one-second step
        // Only the right slot becomes the new parent; after any other drop the piece still belongs
        // to its old place.
        EXPECT_EQ(piece->GetTransform()->Parent(), c.placed ? SlotOf(piece) : home);
        EXPECT_LT(piece->GetTransform()->LocalPosition().Magnitude(), 1.0f);
        EXPECT_FALSE(piece->_isReturningToOriginalPos);
        // A piece is shown at 0.8 in the row and at full size in its slot.
        EXPECT_NEAR(piece->GetTransform()->LocalScale().x, c.placed ? 1.0f : 0.8f, 1e-3f);
        EXPECT_EQ(controller->countItem, c.placed ? 4 : 5);
        EndCase({controllerObj});
    }
}

// The row gives the held piece a new parent during the drag, which must not pull it from the
// finger.
TEST_F(BoardPuzzleTest, APieceHeldWhileTheRowClosesUpKeepsItsFingerThenGoesToItsNewPlace)
{
    MakeScene(5);
    Start();
    Step(Frames(4.5f));
    ItemDrag* first = Row()[0];
    ItemDrag* held = Row()[2];
    Place(first);
    // The last argument keeps the finger down until Lift.
    DragTo(held, {800, 500}, false);
    // Past the one-second step, so the gap left by the first piece has closed and the held piece
    // has gone from place 2 to 1.
    Step(Frames(1.2f));
    EXPECT_EQ(held->index, 1) << "its new place number";
    EXPECT_EQ(held->GetTransform()->Parent(), panel->threePos[1].Get());
    // The parent is already the new place, but the piece is still drawn where the finger holds it.
    EXPECT_NEAR(held->GetTransform()->Position().y, 500.0f, 30.0f) << "still under the finger";
    Lift();
    Step(Frames(0.8f));
    // Only after the lift does it slide to the place it was given meanwhile.
    EXPECT_LT(held->GetTransform()->LocalPosition().Magnitude(), 1.0f);
}

// Take a row a, b, c in which a and then c are placed. When the gap of a closes, c is at 1 and no
// longer at 2, so its own gap has to be closed at 1; a stale 2 would touch the wrong entry.
TEST_F(BoardPuzzleTest, TwoPlacementsWithinASecondCorrectTheSecondPiecesPlaceNumber)
{
    MakeScene(5);
    Start();
    Step(Frames(4.5f));
    ItemDrag* first = Row()[0];
    ItemDrag* second = Row()[2];
    ItemDrag* stays = Row()[1];
    Place(first);
    Place(second);
    // Both placements have run their steps by now, and two pieces from the pool have refilled the
    // row to three.
    Step(Frames(2.0f));
    ASSERT_EQ(Row().size(), 3u);
    EXPECT_EQ(Row()[0], stays);
    EXPECT_EQ(stays->index, 0);
    EXPECT_EQ(Row()[1]->index, 1);
    EXPECT_EQ(Row()[2]->index, 2);
    EXPECT_EQ(controller->countItem, 3);
}

// All closing times are measured from the drop of the last piece.
TEST_F(BoardPuzzleTest, TheLastPieceMovesTheBoardAndPanelAwayAndTheClosingVoiceEndsInFinish)
{
    MakeScene(4);
    Start();
    Step(Frames(4.5f));
    int lastDrop = 0;
    // Places the first piece of the row until none is left. lastDrop is overwritten on each pass
    // and so ends as the frame of the last placement.
    while (!Row().empty() && controller->countItem > 0) {
        ItemDrag* piece = Row()[0];
        Place(piece);
        lastDrop = engine::Time::FrameCount();
        // Lets the row close up and refill, so the next pass finds its first piece at rest.
        Step(Frames(1.5f));
    }
    ASSERT_TRUE(StepUntil([&] { return player->voiceSource->Clip()->Name() == "about"; }, Frames(4)));
    EXPECT_NEAR(float(engine::Time::FrameCount() - lastDrop) / 60.0f, 3.5f, 3.0f / 60.0f);
    EXPECT_EQ(hub->entries.back().event, "hideRepeat") << "the megaphone stays down during the closing voice";
    EXPECT_LT(board->LocalPosition().Magnitude(), 1.0f) << "the board is centred";
    EXPECT_NEAR(panelRect->Position().x, 3200.0f, 1.0f) << "the panel left to the right";
    EXPECT_EQ(player->soundSource->Clip()->Name(), "disappearance");
    ASSERT_TRUE(StepUntil([&] { return !finishFrames.empty(); }, Frames(2)));
    // The voice starts 3.5 s after the drop, which leaves one second for it before finish.
    EXPECT_NEAR(float(finishFrames[0] - lastDrop) / 60.0f, 4.5f, 3.0f / 60.0f);
    EXPECT_TRUE(log->Contains("Finis!"));
    // Two more seconds must not bring a second finish.
    Step(120);
    EXPECT_EQ(finishFrames.size(), 1u);
}

// Any row piece may be the hinted one, so the test finds the piece that stands where the hint
// starts and asks whether the hint ends at that piece's own slot.
TEST_F(BoardPuzzleTest, TheIdleHintRunsFromARowPieceToItsSlot)
{
    MakeScene(5);
    Start();
    Step(Frames(4.0f));
    ASSERT_TRUE(hint->timerIsRunning);
    // Stays false if no row piece stands at the start of the hint, so that fails as well.
    bool matched = false;
    for (auto* p : Row())
        if ((hint->from - p->GetTransform()->Position()).Magnitude() < 1.0f)
            matched = (hint->to - SlotOf(p)->Position()).Magnitude() < 1.0f;
    EXPECT_TRUE(matched);
}

// Three pieces are too few for even the two-place row, so the controller warns with the board's
// name and count.
TEST_F(BoardPuzzleTest, APuzzleOfFewerThanFourPiecesIsLoggedAndDealsNothing)
{
    MakeScene(3);
    Start();
    // A full puzzle has dealt its row by 0.9 s, so a row still empty now means that nothing was
    // dealt.
    Step(Frames(1.5f));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the puzzle Board has 3 pieces"));
    EXPECT_TRUE(Row().empty());
}

} // namespace
} // namespace GameContents::PoradinCompany_puzzles_a89ac1c7::test
