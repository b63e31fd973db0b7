// The board puzzle in the frame loop, on an overlay canvas (world units are screen pixels): a
// board of slots above a panel of places, made in code with the kit; touches by the simulator.
#include "GameContents/PoradinCompany_puzzles_a89ac1c7/DealingPanel.h"
#include "GameContents/PoradinCompany_puzzles_a89ac1c7/Register.h"

#include "GameContents/puzzle_kit/testing/PuzzleGameTest.h"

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

// Builds the whole scene in code and plays it frame by frame. MakeScene leaves the controller
// inactive, Start switches it on and notes the frame from which dealing times are counted, and
// DragTo and Lift act as the finger. A test that loops over cases calls EndCase before it builds
// the next scene.
class BoardPuzzleTest : public PuzzleKit::test::PuzzleGameTest {
protected:
    void SetUp() override
    {
        PuzzleGameTest::SetUp();
        SetUpGame(Register);
    }

    // Makes an empty spot that pieces are parented to, so its position matters and its size does
    // not. The overload further down, which takes a piece, drags that piece to its slot instead.
    engine::Transform* Place(const std::string& name, engine::Transform* parent, engine::Vector2 at)
    {
        return Rect(name, parent, at, {10, 10});
    }

    // A board of `pieces` slots (ids 0 …) side by side, the panel below, and the pieces' templates.
    void MakeScene(int pieces)
    {
        MakeCanvas();
        MakeKitAudio(PuzzleKit::PuzzleKitForm::BoardPuzzle);

        hint = MakeHint<CountingKit::HintDragController, CountingKit::HintDrag>();

        board = Rect("Board", canvas, {800, 750}, {1200, 200});
        panelRect = Rect("Panel", canvas, {800, 250}, {1200, 200});
        auto* panelObj = panelRect->GetSceneObject();
        panel = panelObj->AddComponent<DistributionPosition>();
        panel->onePos = Place("One", panelRect, {0, 0});
        panel->twoPos = {Place("Two0", panelRect, {-200, 0}), Place("Two1", panelRect, {200, 0})};
        panel->threePos = {Place("Three0", panelRect, {-400, 0}), Place("Three1", panelRect, {0, 0}),
                           Place("Three2", panelRect, {400, 0})};
        panel->downPos = Place("Down", panelRect, {0, -400});

        controllerObj = engine::SceneObject::Create("Controller");
        // Inactive until Start, so that the controller does not begin to run while its fields are
        // still being filled in.
        controllerObj->SetActive(false);
        controller = controllerObj->AddComponent<GameController>();
        controller->audioPlayer = player;
        controller->repetitionVoice = repetition;
        controller->positionSlot = board;
        controller->positionPanel = panelRect;
        controller->distributionPosition = panel;
        controller->hint = hint;
        controller->appearance = PuzzleKit::SoundEffect{Clip("appearance", 0.2f), 1};
        controller->disappearance = PuzzleKit::SoundEffect{Clip("disappearance", 0.2f), 1};
        auto& puzzle = controller->objectPuzzle;
        puzzle.Title = "Board";
        puzzle.Intro = Clip("intro", 1);
        puzzle.Task = Clip("task", 2);
        puzzle.About = Clip("about", 1);
        for (int k = 0; k < pieces; ++k) {
            // Slots are 200 apart and 120 wide, which leaves a gap of 80, so a drop on one centre
            // cannot touch the next slot. Pieces 0, 1 and 2 get the offsets -500, -300 and -100.
            auto* slotRect = Rect("Slot" + std::to_string(k), board, {-500.0f + 200.0f * float(k), 0}, {120, 120});
            slotRect->GetSceneObject()->AddComponent<engine::Image>();
            slotRect->GetSceneObject()->AddComponent<Slot>()->id = k;
            // Pushed in id order, so a slot's list index equals its id; SlotOf and OtherSlot
            // depend on that.
            controller->BlueprintsItemSlotList.push_back(slotRect->GetSceneObject());
            auto* pieceRect = Rect("Piece" + std::to_string(k), canvas, {0, 0}, {100, 100});
            auto* obj = pieceRect->GetSceneObject();
            obj->AddComponent<engine::Image>();
            auto* piece = obj->AddComponent<ItemDrag>();
            piece->id = k;
            // Differs from the full scale of 1 so that a test can tell a piece resting in the row
            // from one placed in its slot.
            piece->_scale = {0.8f, 0.8f, 0.8f};
            // The three clips have different names because the drop test recognises the answer to
            // a drop by the clip that was played.
            piece->objectSound.getClip = Clip("get", 0.1f);
            piece->objectSound.putClip = Clip("put", 0.1f);
            piece->objectSound.putWrongClip = Clip("putWrong", 0.1f);
            // These objects serve as templates and stay switched off; the tests take the pieces in
            // play from the controller's itemList.
            obj->SetActive(false);
            puzzle.BlueprintsItemDragList.push_back(obj);
        }
    }
    void Start()
    {
        controllerObj->SetActive(true);
        startFrame = engine::Time::FrameCount();
    }

    // The row's pieces and the places they stand on, by place number.
    std::vector<ItemDrag*> Row() const
    {
        // Empty entries are skipped, so a position in the result can be lower than the one in
        // itemList. The list is built anew at each call and changes after a placement, so tests
        // take the pointers they need beforehand.
        std::vector<ItemDrag*> out;
        for (auto& p : controller->itemList)
            if (p) out.push_back(p.Get());
        return out;
    }
    engine::Transform* SlotOf(ItemDrag* piece) const
    {
        return controller->BlueprintsItemSlotList[size_t(piece->Id())]->GetTransform();
    }
    engine::Transform* OtherSlot(ItemDrag* piece) const
    {
        // The remainder wraps the last id round to the first slot: with a count of 5, piece 4 gets
        // slot 0 and piece 1 gets slot 2.
        return controller->BlueprintsItemSlotList[size_t((piece->Id() + 1) % controller->countPoolItem)]->GetTransform();
    }
    static engine::Vector2 At(engine::Transform* t) { return {t->Position().x, t->Position().y}; }

    // Presses the piece, carries it to `to` and lifts there.
    void DragTo(ItemDrag* piece, engine::Vector2 to, bool lift = true)
    {
        // Read once before the touch, because the piece moves with the finger and would otherwise
        // shift the start of the path.
        engine::Vector2 from = At(piece->GetTransform());
        engine::InputSimulator::TouchDown(0, from);
        Step();
        // Eight equal moves, one per frame, the last exactly on the target. With the press and the
        // lift a full drag takes ten frames, about 0.17 s at 60 frames a second.
        for (int i = 1; i <= 8; ++i) {
            engine::InputSimulator::TouchMove(0, from + (to - from) * (float(i) / 8.0f));
            Step();
        }
        if (lift) Lift();
    }
    void Lift()
    {
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    void Place(ItemDrag* piece) { DragTo(piece, At(SlotOf(piece))); }

    // The pieces' places in the panel, by place number: which place each stands on.
    std::vector<engine::Transform*> Homes() const
    {
        std::vector<engine::Transform*> out;
        for (auto* p : Row()) out.push_back(p->GetTransform()->Parent());
        return out;
    }

    CountingKit::HintDragController* hint = nullptr;
    engine::RectTransform* board = nullptr;
    engine::RectTransform* panelRect = nullptr;
    DistributionPosition* panel = nullptr;
    engine::SceneObject* controllerObj = nullptr;
    GameController* controller = nullptr;
    int startFrame = 0;
};

TEST_F(BoardPuzzleTest, PiecesAreDealtAtTheirTimesIntoTwoOrThreePlaces)
{
    struct Case {
        int pieces;
        std::vector<float> dealtAt;
    };
    // The first piece comes at 0.5 s and the others 0.2 s apart. Four pieces fill two places, five
    // or seven fill three, and the rest wait in the queue: 2, 2 and 4 of them.
    const Case cases[] = {{4, {0.5f, 0.7f}}, {5, {0.5f, 0.7f, 0.9f}}, {7, {0.5f, 0.7f, 0.9f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        MakeScene(c.pieces);
        Start();
        std::vector<int> dealtFrames;
        // The row's size is compared after each frame, and one entry is added per new piece, so
        // two pieces dealt in the same frame would still give two times.
        while (engine::Time::FrameCount() - startFrame < Frames(1.5f)) {
            Step();
            while (dealtFrames.size() < Row().size()) dealtFrames.push_back(engine::Time::FrameCount() - startFrame);
        }
        ASSERT_EQ(dealtFrames.size(), c.dealtAt.size());
        for (size_t i = 0; i < dealtFrames.size(); ++i) EXPECT_NEAR(float(dealtFrames[i]) / 60.0f, c.dealtAt[i], 2.5f / 60.0f);
        // The set of places follows from the number of pieces in the puzzle, not from how many are
        // in the row.
        const auto& places = c.pieces == 4 ? panel->twoPos : panel->threePos;
        // The last piece is dealt at 0.9 s and slides for 0.5 s, so it is at rest by about 1.4 s;
        // the checks below run at 2.1 s.
        Step(Frames(0.6f));
        for (size_t i = 0; i < Row().size(); ++i) {
            EXPECT_EQ(Row()[i]->index, int(i));
            EXPECT_EQ(Homes()[i], places[i].Get());
            EXPECT_LT(Row()[i]->GetTransform()->LocalPosition().Magnitude(), 1.0f) << "slid home in 0.5 s";
            EXPECT_NEAR(Row()[i]->GetTransform()->LocalScale().x, 0.8f, 1e-3f) << "at its resting scale";
        }
        EXPECT_EQ(player->soundSource->Clip()->Name(), "appearance");
        EXPECT_EQ(controller->poolQueue.size(), size_t(c.pieces) - Row().size());
        EndCase({controllerObj});
    }
}

TEST_F(BoardPuzzleTest, TheIntroSpeaksAtOneSecondThenArmsTheHint)
{
    MakeScene(4);
    Start();
    // One frame past the full second, so that an event due exactly at 1 s has already been sent.
    Step(Frames(1.0f) + 1);
    EXPECT_THAT(hub->Events(), ElementsAre("showMegafone", "hideRepeat"));
    EXPECT_EQ(player->voiceSource->Clip()->Name(), "intro");
    // The intro lasts 1 s and the task 2 s, together the 3 s stepped here. The event list is
    // cumulative, so the first two entries appear again.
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
    // Each number is an index into the row as it stands at that step, not a piece id. With five
    // pieces, three lie in the row and two are queued: two placements are refilled, the third
    // leaves two pieces and the fourth leaves one, which goes to the centre. That is why "from the
    // right" ends with 1: the row then has no entry 2.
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
        // A five-piece row that shrinks to two keeps using the first two of the three places and
        // does not switch to twoPos.
        const auto& places = c.pieces == 4 ? panel->twoPos : panel->threePos;
        std::vector<ItemDrag*> before = Row();
        for (size_t s = 0; s < c.placeNumbers.size(); ++s) {
            const int n = c.placeNumbers[s];
            ASSERT_LT(size_t(n), Row().size());
            ItemDrag* placed = Row()[size_t(n)];
            // Gathered before the placement, since the row is rearranged by it and the old order
            // could not be read afterwards.
            std::vector<ItemDrag*> stay;
            for (auto* p : Row())
                if (p != placed) stay.push_back(p);
            Place(placed);
            EXPECT_EQ(placed->GetTransform()->Parent(), SlotOf(placed));
            EXPECT_FALSE(placed->interactable);
            // Covers the one-second step that follows a placement and the 0.5 s slide after it,
            // 1.5 s in all.
            Step(Frames(1.7f));
            const auto row = Row();
            ASSERT_EQ(row.size(), c.places[s].size());
            for (size_t i = 0; i < row.size(); ++i) {
                const int want = c.places[s][i];
                auto* expected = want < 0 ? panel->OnePos() : places[size_t(want)].Get();
                EXPECT_EQ(row[i]->GetTransform()->Parent(), expected) << "entry " << i << " after step " << s;
                // On the centre the place number is not checked, because OnePos is not one of the
                // numbered places.
                if (want >= 0) EXPECT_EQ(row[i]->index, want);
                EXPECT_LT(row[i]->GetTransform()->LocalPosition().Magnitude(), 1.0f);
            }
            // The pieces that stayed keep their order; a new one joins at the end.
            for (size_t i = 0; i < stay.size() && i < row.size(); ++i) EXPECT_EQ(row[i], stay[i]);
        }
        // Each case places all pieces but one: 4 - 3 and 5 - 4 both leave 1.
        EXPECT_EQ(controller->countItem, 1);
        EndCase({controllerObj});
    }
}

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
        // By 4.5 s the pieces are dealt and the opening voices are over: they start at 1 s and
        // last 3 s.
        Step(Frames(4.5f));
        ItemDrag* piece = Row()[1];
        auto* home = piece->GetTransform()->Parent();
        // The hint is stopped first, so a timer found running after the drop must have been
        // started by the drop.
        hint->StopHint();
        // The background point at y 500 lies between the board, which spans 650 to 850, and the
        // panel, which spans 150 to 350, so it hits neither.
        if (c.target == 0) Place(piece);
        else if (c.target == 1) DragTo(piece, At(OtherSlot(piece)));
        else if (c.target == 2) DragTo(piece, {800, 500});
        else Tap(piece);
        EXPECT_EQ(player->sound2Source->Clip()->Name(), c.sound) << "piece sounds on the second channel";
        EXPECT_EQ(hint->timerIsRunning, c.hintArmed);
        if (c.target == 1) {
            EXPECT_FALSE(piece->interactable) << "rests while it shakes";
            // The shake lasts 0.3 s; the extra frame makes sure its end has been handled.
            Step(Frames(0.3f) + 1);
            EXPECT_TRUE(piece->interactable) << "free again as its return starts";
            EXPECT_TRUE(piece->_isReturningToOriginalPos);
        }
        Step(Frames(1.1f)); // past the placement's one-second step
        EXPECT_EQ(piece->GetTransform()->Parent(), c.placed ? SlotOf(piece) : home);
        EXPECT_LT(piece->GetTransform()->LocalPosition().Magnitude(), 1.0f);
        EXPECT_FALSE(piece->_isReturningToOriginalPos);
        EXPECT_NEAR(piece->GetTransform()->LocalScale().x, c.placed ? 1.0f : 0.8f, 1e-3f);
        // Placed pieces leave the count, so 5 becomes 4; a piece that went home is still counted.
        EXPECT_EQ(controller->countItem, c.placed ? 4 : 5);
        EndCase({controllerObj});
    }
}

TEST_F(BoardPuzzleTest, APieceHeldWhileTheRowClosesUpKeepsItsFingerThenGoesToItsNewPlace)
{
    MakeScene(5);
    Start();
    Step(Frames(4.5f));
    ItemDrag* first = Row()[0];
    ItemDrag* held = Row()[2];
    Place(first);
    // The finger stays down, so the row closes up during the hold.
    DragTo(held, {800, 500}, false);
    Step(Frames(1.2f));
    // Entry 0 was placed, so the old entry 1 moves to 0 and the held piece from 2 to 1.
    EXPECT_EQ(held->index, 1) << "its new place number";
    // The parent changes at once even though the piece is held; what MoveToPos leaves out is the
    // slide, as the next check shows.
    EXPECT_EQ(held->GetTransform()->Parent(), panel->threePos[1].Get());
    EXPECT_NEAR(held->GetTransform()->Position().y, 500.0f, 30.0f) << "still under the finger";
    Lift();
    Step(Frames(0.8f));
    EXPECT_LT(held->GetTransform()->LocalPosition().Magnitude(), 1.0f);
}

TEST_F(BoardPuzzleTest, TwoPlacementsWithinASecondCorrectTheSecondPiecesPlaceNumber)
{
    MakeScene(5);
    Start();
    Step(Frames(4.5f));
    // All three pointers are taken before the first drop, because the numbers in the row shift
    // once it closes up.
    ItemDrag* first = Row()[0];
    ItemDrag* second = Row()[2];
    ItemDrag* stays = Row()[1];
    Place(first);
    // This drop lands ten frames after the first, well inside the first one's one-second step. The
    // second piece was number 2 and has to count as 1 once entry 0 is gone.
    Place(second);
    Step(Frames(2.0f));
    ASSERT_EQ(Row().size(), 3u);
    EXPECT_EQ(Row()[0], stays);
    EXPECT_EQ(stays->index, 0);
    // The piece that stayed is now first, and the two queued pieces have joined behind it as 1 and
    // 2.
    EXPECT_EQ(Row()[1]->index, 1);
    EXPECT_EQ(Row()[2]->index, 2);
    EXPECT_EQ(controller->countItem, 3);
}

TEST_F(BoardPuzzleTest, TheLastPieceMovesTheBoardAndPanelAwayAndTheClosingVoiceEndsInFinish)
{
    MakeScene(4);
    Start();
    Step(Frames(4.5f));
    int lastDrop = 0;
    // The row is read again on each pass because every placement changes it. Overwriting lastDrop
    // leaves the frame of the final drop, from which the times below are measured.
    while (!Row().empty() && controller->countItem > 0) {
        ItemDrag* piece = Row()[0];
        Place(piece);
        lastDrop = engine::Time::FrameCount();
        Step(Frames(1.5f));
    }
    ASSERT_TRUE(StepUntil([&] { return player->voiceSource->Clip()->Name() == "about"; }, Frames(4)));
    // The elapsed time includes the 1.5 s already stepped in the loop after the last drop.
    EXPECT_NEAR(float(engine::Time::FrameCount() - lastDrop) / 60.0f, 3.5f, 3.0f / 60.0f);
    EXPECT_EQ(hub->entries.back().event, "hideRepeat") << "the megaphone stays down during the closing voice";
    EXPECT_LT(board->LocalPosition().Magnitude(), 1.0f) << "the board is centred";
    // The panel started at x 800, so it has travelled 2400 to the right, twice its own width.
    EXPECT_NEAR(panelRect->Position().x, 3200.0f, 1.0f) << "the panel left to the right";
    EXPECT_EQ(player->soundSource->Clip()->Name(), "disappearance");
    ASSERT_TRUE(StepUntil([&] { return !finishFrames.empty(); }, Frames(2)));
    // The closing clip lasts 1 s, so the finish comes that long after the voice starts at 3.5 s.
    EXPECT_NEAR(float(finishFrames[0] - lastDrop) / 60.0f, 4.5f, 3.0f / 60.0f);
    EXPECT_TRUE(log->Contains("Finis!"));
    // Two more seconds of frames show that the finish is not reported a second time.
    Step(120);
    EXPECT_EQ(finishFrames.size(), 1u);
}

TEST_F(BoardPuzzleTest, TheIdleHintRunsFromARowPieceToItsSlot)
{
    MakeScene(5);
    Start();
    Step(Frames(4.0f));
    ASSERT_TRUE(hint->timerIsRunning);
    // The test does not assume which piece the hint picks: it looks for the one standing at the
    // hint's start and compares that piece's slot with the hint's end. The places are 400 apart,
    // so at most one piece is within 1 unit, and if none is, the flag stays false.
    bool matched = false;
    for (auto* p : Row())
        if ((hint->from - p->GetTransform()->Position()).Magnitude() < 1.0f)
            matched = (hint->to - SlotOf(p)->Position()).Magnitude() < 1.0f;
    EXPECT_TRUE(matched);
}

TEST_F(BoardPuzzleTest, APuzzleOfFewerThanFourPiecesIsLoggedAndDealsNothing)
{
    MakeScene(3);
    Start();
    // With three places the last piece would be dealt at 0.9 s, so a row still empty at 1.5 s
    // means that nothing was dealt.
    Step(Frames(1.5f));
    // "Board" is the puzzle title set in MakeScene, and 3 is the number of piece templates it was
    // given.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the puzzle Board has 3 pieces"));
    EXPECT_TRUE(Row().empty());
}

} // namespace
} // namespace GameContents::PoradinCompany_puzzles_a89ac1c7::test
