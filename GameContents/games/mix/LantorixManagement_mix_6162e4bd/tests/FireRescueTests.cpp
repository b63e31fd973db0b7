// The fire-rescue stages in the frame loop: the douse rule, a forest stage from its voices to
// the runner, the intro stage, and the helicopter puzzle's snap at a tenth, wrong drop, return
// and next piece.
#include "GameContents/games/mix/LantorixManagement_mix_6162e4bd/FireRescue.h"
#include "GameContents/games/mix/LantorixManagement_mix_6162e4bd/Register.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::LantorixManagement_mix_6162e4bd::test {
namespace {

using LantorixKit::PuzzleElmnt;
using LantorixKit::PuzzleFadeElmnt;
using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// Makes helicopters and trees one by one; the two stage fixtures below derive from it and put a
// runner and a stage around such parts.
class FireRescueTest : public LantorixKit::test::KitTest {
protected:
    // Only the position is filled in, because the tests hand these events straight to the handlers
    // instead of sending them through the input system.
    engine::PointerEventData At(float x, float y)
    {
        engine::PointerEventData e(nullptr);
        e.position = {x, y};
        return e;
    }
    HelicopterElmnt* Helicopter(float x)
    {
        auto* obj = Node("Helicopter", {x, 800, 0});
        return obj->AddComponent<HelicopterElmnt>();
    }
    // The tree stands midway between its side markers, so sides at 400 and 600 put it at 500. The
    // markers are nodes of their own, not children of the tree: moving the tree alone would leave
    // the span where it was.
    TreeElmnt* Tree(const std::string& name, float left, float right, HelicopterElmnt* heli, int state = 0)
    {
        auto* obj = Node(name, {(left + right) / 2, 300, 0});
        auto* tree = obj->AddComponent<TreeElmnt>();
        tree->leftSide = Node(name + "L", {left, 300, 0})->GetTransform();
        tree->rightSide = Node(name + "R", {right, 300, 0})->GetTransform();
        tree->_helicopterElmnt = heli;
        tree->stateID = state;
        return tree;
    }
};

TEST_F(FireRescueTest, ATreeIsDousedOnlyWhileASprayingDragIsStrictlyBetweenItsSides)
{
    auto* heli = Helicopter(100);
    auto* tree = Tree("Tree", 400, 600, heli);
    // The start signal is static and names no tree, so a frame runs first to let the tree start up
    // before it is raised.
    Step();
    ForestScenario::RaiseStartAnimation();
    Step();
    EXPECT_EQ(tree->stateID, 1) << "the start signal lights a big fire";
    // Moves the transform straight to 500, the middle of the span, with no drag begun, so that
    // position alone is shown not to be enough.
    heli->GetTransform()->SetPosition({500, 800, 0});
    Step(3);
    EXPECT_FALSE(tree->isDone) << "resting over it does not douse";
    auto e = At(100, 800);
    heli->OnBeginDrag(e);
    EXPECT_TRUE(heli->isStartingWater);
    // The left side is at exactly 400. Two frames at that place leave the tree burning, while one
    // frame at 450 is enough to douse it.
    auto edge = At(400, 800);
    heli->OnDrag(edge);
    Step(2);
    EXPECT_FALSE(tree->isDone) << "exactly on its side is not between";
    auto mid = At(450, 800);
    heli->OnDrag(mid);
    Step();
    EXPECT_TRUE(tree->isDone);
    // The done flag is up within one frame, but the fire size is read 0.6 seconds later, when the
    // state has gone from 1 to 3.
    Step(Frames(0.6f));
    EXPECT_EQ(tree->stateID, 3) << "one fire size down: a small fire now";
}

// The spraying flag and the visible water part ways here: lifting the pointer clears the flag at
// once, while the water object stays active until OnDrop reaches the helicopter. Code that asks
// whether water is being sprayed has to read the flag, not the object.
TEST_F(FireRescueTest, ADragEndingAwayFromTheHelicopterLeavesTheWaterUntilOneEndsOverIt)
{
    auto* heli = Helicopter(100);
    auto* water = Node("Water", {0, 0, 0});
    heli->particles = water->AddComponent<engine::ParticleSystem>();
    Step();
    auto e = At(100, 800);
    heli->OnBeginDrag(e);
    EXPECT_TRUE(water->ActiveSelf());
    heli->OnPointerUp(e);
    EXPECT_FALSE(heli->isStartingWater);
    EXPECT_TRUE(water->ActiveSelf()) << "still showing";
    heli->OnDrop(e);
    EXPECT_FALSE(water->ActiveSelf());
}

// A runner with one forest stage holding one tree, so dousing that tree completes the stage and
// completing the stage uses up the runner's list.
class ForestFlowTest : public FireRescueTest {
protected:
    void SetUp() override
    {
        FireRescueTest::SetUp();
        runner = Node("Runner", {0, 0, 0})->AddComponent<MainMixScenario>();
        auto* stageObj = Node("Forest", {0, 0, 0});
        stageObj->AddComponent<engine::AudioSource>();
        forest = stageObj->AddComponent<ForestScenario>();
        forest->_audioSource = stageObj->GetComponent<engine::AudioSource>();
        forest->_mainMixScenario = runner;
        forest->_graphicRaycaster = raycaster;
        forest->taskAudio = TestClip("task", 1);
        forest->outroAudio = TestClip("outro", 1);
        heli = Helicopter(100);
        // As children of the stage object, the helicopter and the tree disappear with it when the
        // stage is hidden.
        heli->GetTransform()->SetParent(stageObj->GetTransform(), true);
        forest->_helicopterElmnt = heli;
        tree = Tree("Tree", 400, 600, heli);
        tree->GetTransform()->SetParent(stageObj->GetTransform(), true);
        forest->_treeElmnts = {engine::Ref<TreeElmnt>(tree)};
        runner->stagesList = {engine::Ref<engine::Behaviour>(forest)};
    }
    MainMixScenario* runner = nullptr;
    ForestScenario* forest = nullptr;
    HelicopterElmnt* heli = nullptr;
    TreeElmnt* tree = nullptr;
};

// The task and outro clips last one second each, so every wait of 1.1 seconds lets one voice end
// with a tenth to spare.
TEST_F(ForestFlowTest, TheTaskVoiceThenPlayUntilTheLastTreeThenTheOutroAndTheRunnerFinishes)
{
    HubCounter hub;
    // The test raises no start signal itself: the first frame of the runner is enough to open the
    // stage, show the megaphone and light the tree.
    Step();
    EXPECT_EQ(hub.megaphoneShown, 1);
    EXPECT_EQ(tree->stateID, 1);
    Step(Frames(1.1f));
    EXPECT_EQ(hub.repeatShown, 1) << "the repeat button after the task voice";
    EXPECT_TRUE(raycaster->Enabled());
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    // This press comes one frame into a one-second voice, so the megaphone count goes from 1 to 2
    // and not to 3.
    GameEventManager::TriggerButtonRepetitionClick(); // while the voice plays: ignored
    Step();
    EXPECT_EQ(hub.megaphoneShown, 2);
    Step(Frames(1.1f));
    EXPECT_EQ(hub.repeatShown, 2) << "shown again after the repeated voice";
    auto e = At(100, 800);
    heli->OnBeginDrag(e);
    auto mid = At(500, 800);
    heli->OnDrag(mid);
    Step();
    EXPECT_TRUE(tree->isDone);
    EXPECT_TRUE(heli->isOnLake) << "stopped for good";
    // The last tree is done, but the outro still has to play, so the runner must not have finished
    // yet.
    EXPECT_EQ(hub.finishes, 0);
    Step(Frames(1.1f));
    EXPECT_EQ(hub.finishes, 1) << "the runner had no further stage";
    EXPECT_FALSE(raycaster->Enabled());
    Step(Frames(1.1f));
    EXPECT_FALSE(forest->GetSceneObject()->ActiveSelf()) << "hidden a second later";
}

// The flag is set before the first frame, since the stage begins in that frame and would otherwise
// open with the task voice.
TEST_F(ForestFlowTest, AnIntroStageOnlySpeaksAndNeverShowsTheRepeatButton)
{
    HubCounter hub;
    forest->IsIntro = true;
    forest->introAudio = TestClip("intro", 0.5f);
    Step();
    EXPECT_EQ(tree->stateID, 1) << "its trees still take their first step";
    // The fixture's task and outro clips last a second each, so finishing after 0.7 seconds shows
    // that the stage waits for its half-second intro and neither of those. No drag takes place
    // either, so the tree does not hold the stage back.
    Step(Frames(0.7f));
    EXPECT_EQ(hub.repeatShown, 0);
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_FALSE(heli->isStartingWater);
}

// A puzzle stage with three slots on a picture and three pieces in a bar below, of which two are
// active at the start and the third waits its turn.
class PuzzleStageTest : public FireRescueTest {
protected:
    void SetUp() override
    {
        FireRescueTest::SetUp();
        runner = Node("Runner", {0, 0, 0})->AddComponent<MainMixScenario>();
        auto* stageObj = Node("Puzzle", {0, 0, 0});
        stageObj->AddComponent<engine::AudioSource>();
        stage = stageObj->AddComponent<PuzzleGameScenario>();
        stage->_audioSource = stageObj->GetComponent<engine::AudioSource>();
        stage->_mainMixScenario = runner;
        stage->_graphicRaycaster = raycaster;
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), engine::Rect(0, 0, 8, 8));
        auto* picture = Node("Picture", {1200, 600, 0}, stageObj->GetTransform());
        picture->AddComponent<engine::Image>()->SetSprite(sprite);
        // With its centre at 1200, 600 and a size of 600 by 400, the picture reaches from 900 to
        // 1500 across, so the slots at 1000, 1200 and 1400 all lie on it.
        static_cast<engine::RectTransform*>(picture->GetTransform())->SetSizeDelta({600, 400});
        stage->helicopter = picture;
        for (int i = 0; i < 3; ++i) {
            auto* slotObj = Node("Slot" + std::to_string(i), {1000.0f + 200.0f * float(i), 600, 0}, stageObj->GetTransform());
            auto* slot = slotObj->AddComponent<PuzzleFadeElmnt>();
            // Slot and piece are paired by id: piece 0 belongs at x 1000, piece 1 at 1200 and
            // piece 2 at 1400.
            slot->id = i;
            slot->canvasGroup = slotObj->AddComponent<engine::CanvasGroup>();
            // Slots begin fully transparent, so an alpha near 1 later on tells that the finished
            // part was revealed.
            slot->canvasGroup->SetAlpha(0);
            stage->_puzzleFadeElmnts.emplace_back(slot);
            auto* pieceObj = Node("Piece" + std::to_string(i), {200.0f + 150.0f * float(i), 150, 0}, stageObj->GetTransform());
            // Every piece is made inactive and the first two are switched on after the loop, which
            // leaves piece 2 as the one to enter when a place comes free.
            pieceObj->SetActive(false);
            auto* piece = pieceObj->AddComponent<PuzzleElmnt>();
            piece->id = i;
            piece->puzzleGameScenario = stage;
            auto* hand = Hand<MixType1Helper>(pieceObj->GetTransform());
            piece->mixType1Helper = hand;
            stage->_puzzleElmnts.emplace_back(piece);
        }
        // The first bar: the pieces active when the scene starts.
        Piece(0)->GetSceneObject()->SetActive(true);
        Piece(1)->GetSceneObject()->SetActive(true);
        runner->stagesList = {engine::Ref<engine::Behaviour>(stage)};
    }
    PuzzleElmnt* Piece(int i) { return stage->_puzzleElmnts[std::size_t(i)].Get(); }
    PuzzleFadeElmnt* Slot(int i) { return stage->_puzzleFadeElmnts[std::size_t(i)].Get(); }
    // Presses the piece at its centre and drags it toward `to` in `steps` moves.
    void DragPiece(int i, engine::Vector2 to, int steps, bool release = true)
    {
        auto* p = Piece(i);
        const auto from = p->GetTransform()->Position();
        auto down = At(from.x, from.y);
        p->OnPointerDown(down);
        for (int s = 1; s <= steps; ++s) {
            // The moves are evenly spaced, one frame apart: four steps stop at 0.25, 0.5, 0.75 and
            // 1 of the way. The count therefore decides which points on the line the snap is tried
            // at.
            const float f = float(s) / float(steps);
            auto move = At(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
            p->OnDrag(move);
            Step();
        }
        // The snap is judged where the piece stood before the move: one more move at the end.
        auto last = At(to.x, to.y);
        p->OnDrag(last);
        Step();
        // Without the release the piece is still held on return, so a test can look at the
        // blinking slot or send more moves.
        if (!release) return;
        auto up = At(to.x, to.y);
        p->OnPointerUp(up);
        Step();
    }
    MainMixScenario* runner = nullptr;
    PuzzleGameScenario* stage = nullptr;
};

TEST_F(PuzzleStageTest, APieceSnapsWithinATenthOfItsDistanceAndTheNextHiddenPieceEnters)
{
    // Three seconds let the opening run out. The dictionary then has an entry for each piece, true
    // for the two in the bar and false for the hidden one.
    Step(Frames(3));
    EXPECT_EQ(stage->objectsStateDictionary.size(), 3u);
    EXPECT_TRUE(stage->objectsStateDictionary[0] && stage->objectsStateDictionary[1]);
    EXPECT_FALSE(stage->objectsStateDictionary[2]);
    auto* piece = Piece(0);
    const auto slot = Slot(0)->GetTransform()->Position();
    const auto start = piece->GetTransform()->Position();
    // Nine tenths of the way: not yet.
    DragPiece(0, {start.x + (slot.x - start.x) * 0.85f, start.y + (slot.y - start.y) * 0.85f}, 4, false);
    EXPECT_FALSE(piece->isOnPlace);
    EXPECT_TRUE(Slot(0)->Blinking()) << "its slot blinks while it is held";
    // The piece was left at 0.85 of the way, with 0.15 still to go, which is more than the tenth
    // allowed. The first move to 0.95 is judged from that old place and only then carries the
    // piece on; the second finds it with 0.05 to go and snaps.
    auto closer = At(start.x + (slot.x - start.x) * 0.95f, start.y + (slot.y - start.y) * 0.95f);
    piece->OnDrag(closer);
    EXPECT_FALSE(piece->isOnPlace) << "judged where it stood before this move";
    piece->OnDrag(closer);
    EXPECT_TRUE(piece->isOnPlace) << "snapped while the finger is still down";
    auto up = At(closer.position.x, closer.position.y);
    piece->OnPointerUp(up);
    EXPECT_TRUE(log->Contains("isOnPlace"));
    // In these 0.3 seconds the placed piece gives way to its slot and the hidden third piece takes
    // its turn.
    Step(Frames(0.3f));
    EXPECT_FALSE(piece->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(Slot(0)->canvasGroup->Alpha(), 1.0f, 0.01f) << "the slot shows the finished part";
    EXPECT_TRUE(Piece(2)->GetSceneObject()->ActiveSelf()) << "the hidden piece enters the bar";
}

TEST_F(PuzzleStageTest, ADropOverThePictureWigglesAndReturnsElsewhereItJustReturns)
{
    Step(Frames(3));
    auto* piece = Piece(1);
    const auto start = piece->GetTransform()->Position();
    // The step count matters. From 350, 150, where SetUp puts piece 1, the second of three moves
    // stops near 1117, 550, about 97 units from its slot at 1200, 600, just beyond a tenth of the
    // roughly 962 between them. Four steps would put a move at 1212, 600 and the piece would snap
    // on the way.
    DragPiece(1, {1500, 750}, 3);
    EXPECT_TRUE(log->Contains("False element"));
    EXPECT_TRUE(piece->isMove) << "every piece locked while it travels";
    // Piece 0 was not touched, so its flag shows that the lock covers the other pieces too.
    EXPECT_TRUE(Piece(0)->isMove);
    // The wiggle comes before the way back, so this wait is longer than the 0.7 seconds given to
    // the plain return below.
    Step(Frames(1.3f));
    EXPECT_NEAR(piece->GetTransform()->Position().x, start.x, 1);
    EXPECT_FALSE(piece->isMove);
    // At x 300 the drop is well to the left of the picture, whose edge is at 900.
    DragPiece(1, {300, 700}, 3);
    EXPECT_TRUE(log->Contains("No elements"));
    Step(Frames(0.7f));
    EXPECT_NEAR(piece->GetTransform()->Position().x, start.x, 1);
}

TEST_F(PuzzleStageTest, TheStageEndsWhenTheLastPieceArrivesAndTheRunnerMovesOn)
{
    HubCounter hub;
    Step(Frames(3));
    for (int i : {0, 1, 2}) {
        const auto slot = Slot(i)->GetTransform()->Position();
        DragPiece(i, {slot.x, slot.y}, 6);
        // The pause lets the landing finish and the next piece enter: piece 2 is hidden at first
        // and must be in the bar before its own turn to be dragged.
        Step(Frames(0.4f));
    }
    for (int i : {0, 1, 2}) EXPECT_TRUE(Piece(i)->isOnPlace);
    EXPECT_EQ(hub.finishes, 0);
    // No outro clip is set in this test, so half a second is enough for the runner to finish.
    Step(Frames(0.5f));
    EXPECT_EQ(hub.finishes, 1) << "after the outro the runner has no stage left";
}

// A repeat press in the moment between the last piece and the outro: its voice ends with the
// outro's, and the button it would bring back stays hidden once the stage has ended.
TEST_F(PuzzleStageTest, ARepeatPressAsTheLastPieceLandsLeavesTheButtonHiddenAfterTheEnd)
{
    stage->taskAudio = TestClip("task", 1);
    stage->outroAudio = TestClip("outro", 1);
    HubCounter hub;
    Step(Frames(2.5f));
    for (int i : {0, 1}) {
        const auto slot = Slot(i)->GetTransform()->Position();
        DragPiece(i, {slot.x, slot.y}, 6);
        Step(Frames(0.4f));
    }
    const auto slot = Slot(2)->GetTransform()->Position();
    DragPiece(2, {slot.x, slot.y}, 6);
    // Everything after this depends on the press falling between the landing and the outro, so the
    // test stops here if the piece has not landed.
    ASSERT_TRUE(Piece(2)->isOnPlace);
    stage->PlayHelp();
    // Counted after the press, so that any later showing of the button would raise the number.
    // Three seconds outlast both one-second voices.
    const int shown = hub.repeatShown;
    Step(Frames(3));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_EQ(hub.repeatShown, shown) << "no repeat button after the stage's end";
    EXPECT_GT(hub.repeatHidden, 0);
}

} // namespace
} // namespace GameContents::LantorixManagement_mix_6162e4bd::test
