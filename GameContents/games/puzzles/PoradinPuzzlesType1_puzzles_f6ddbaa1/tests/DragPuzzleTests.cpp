// The drag puzzle in the frame loop, on an overlay canvas (world units are screen pixels): a
// scene made in code with the kit, the pictures and their pieces; touches by the input simulator.
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/GameController.h"
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/ItemDrag.h"
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/Register.h"
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/Slot.h"

#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/counting_kit/tests/KitTest.h"
#include "GameContents/kits/puzzle_kit/testing/PuzzleGameTest.h"
#include "GameContents/kits/puzzle_kit/StatrPosition.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1::test {
namespace {

using ::testing::ElementsAre;

// Builds the scene in code and plays it through simulated touches, frame by frame. MakeScene comes
// first, then the puzzles go into itemList, then Start switches the controller on; the timed
// checks count 60 frames to a second.
class DragPuzzleTest : public PuzzleKit::test::PuzzleGameTest {
protected:
    void SetUp() override
    {
        PuzzleGameTest::SetUp();
        SetUpGame(Register);
    }

    // The kit, the curtain, the hint and the start places with their ids.
    void MakeScene(std::vector<int> placeIds = {0, 1, 2, 3})
    {
        MakeCanvas();

        auto* audio = engine::SceneObject::Create("Audio");
        player = audio->AddComponent<PuzzleKit::AudioPlayer>();
        player->musicSource = audio->AddComponent<engine::AudioSource>();
        player->soundSource = audio->AddComponent<engine::AudioSource>();
        player->voiceSource = audio->AddComponent<engine::AudioSource>();
        repetition = audio->AddComponent<PuzzleKit::RepetitionVoice>();

        hint = MakeDragHint();

        positionSlot = Rect("PositionSlot", canvas, {800, 650})->GetSceneObject();
        // Start places stand at x 250, 600, 950 and 1300, all at y 200, well below the picture at
        // y 650.
        for (size_t i = 0; i < placeIds.size(); ++i) {
            auto* place = Rect("Place" + std::to_string(i), canvas, {250.0f + 350.0f * float(i), 200});
            place->GetSceneObject()->AddComponent<PuzzleKit::StatrPosition>()->Id = placeIds[i];
            places.push_back(place->GetSceneObject());
        }
        auto* curtain = Rect("Curtain", canvas, {800, 500}, {1600, 1000});
        // The curtain spans the whole 1600 by 1000 canvas, so it must let touches through to the
        // pieces.
        curtain->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        curtainGroup = curtain->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        curtainGroup->SetAlpha(0);

        controllerObj = engine::SceneObject::Create("Controller");
        // Kept inactive so that GameController::Start does not run before the fields below and the
        // test's puzzles are in place.
        controllerObj->SetActive(false);
        controller = controllerObj->AddComponent<GameController>();
        controller->audioPlayer = player;
        controller->repetitionVoice = repetition;
        controller->canvasGroup = curtainGroup;
        controller->positionSlot = positionSlot;
        controller->hint = hint;
        controller->appearance = PuzzleKit::SoundEffect{Clip("appearance", 0.2f), 1};
        controller->poster = PuzzleKit::SoundEffect{Clip("poster", 0.2f), 1};
        for (auto* p : places) controller->itemPositionsList.push_back(p);
    }

    // A puzzle of pieces with these ids; slots for `slotIds` side by side in its picture.
    Item MakePuzzle(const std::string& title, std::vector<int> pieceIds, std::vector<int> slotIds)
    {
        Item item;
        item.Title = title;
        // Intro and task last 1 s and 2 s, so with the 0.5 s lead the announcement ends 3.5 s
        // after the start.
        item.Intro = Clip(title + "-intro", 1);
        item.Task = Clip(title + "-task", 2);
        item.About = Clip(title + "-about", 1);
        auto* picture = Rect(title + "Picture", canvas, {0, 0}, {800, 200});
        picture->GetSceneObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
        for (size_t i = 0; i < slotIds.size(); ++i) {
            // Centres at -300, -100, 100 and 300 with slots 150 wide leave gaps of 50 between
            // neighbours.
            auto* slotRect = Rect("Slot" + std::to_string(slotIds[i]), picture, {-300.0f + 200.0f * float(i), 0}, {150, 150});
            slotRect->GetSceneObject()->AddComponent<engine::Image>();
            auto* slot = slotRect->GetSceneObject()->AddComponent<Slot>();
            slot->id = slotIds[i];
            auto* outline = Rect("Outline", slotRect, {0, 0}, {150, 150});
            slot->shadow = outline->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        }
        // Blueprints stay inactive; CreatItem switches on the copies, so touches meet those and
        // not the originals.
        picture->GetSceneObject()->SetActive(false);
        item.BlueprintsItemSlot = picture->GetSceneObject();
        for (size_t i = 0; i < pieceIds.size(); ++i) {
            // The number in the name gives the pieces the order in which the celebration sorts
            // them.
            auto* pieceRect = Rect(title + "Piece" + std::to_string(i), canvas, {0, 0});
            auto* obj = pieceRect->GetSceneObject();
            obj->AddComponent<engine::Image>();
            auto* piece = obj->AddComponent<ItemDrag>();
            piece->id = pieceIds[i];
            piece->canvasGroup = obj->AddComponent<engine::CanvasGroup>();
            piece->canvasGroupShadow = Rect("Shadow", pieceRect, {0, 0})->GetSceneObject()->AddComponent<engine::CanvasGroup>();
            piece->canvasGroupLine = Rect("Line", pieceRect, {0, 0})->GetSceneObject()->AddComponent<engine::CanvasGroup>();
            piece->objectSound.apperClip = Clip("apper", 0.1f);
            piece->objectSound.getClip = Clip("get", 0.1f);
            piece->objectSound.putClip = Clip("put", 0.1f);
            piece->objectSound.putWrongClip = Clip("putWrong", 0.1f);
            obj->SetActive(false);
            item.BlueprintsItemDragList.push_back(obj);
        }
        return item;
    }

    void Start()
    {
        controllerObj->SetActive(true);
        startFrame = engine::Time::FrameCount();
    }

    std::vector<ItemDrag*> Pieces() const
    {
        std::vector<ItemDrag*> out;
        for (auto& p : controller->itemDragList)
            if (p) out.push_back(p.Get());
        return out;
    }
    // Passes over placed and resting pieces, so with two pieces of one id it finds one that is
    // still free.
    ItemDrag* PieceWithId(int id) const
    {
        for (auto* p : Pieces())
            if (p->Id() == id && p->interactable) return p;
        return nullptr;
    }
    // Call it once a picture is on screen; it gives null when no direct child has the id.
    Slot* SlotWithId(int id) const
    {
        auto* picture = controller->itemObject->GetTransform();
        for (int i = 0; i < picture->ChildCount(); ++i)
            if (auto* s = picture->GetChild(i)->GetSceneObject()->GetComponent<Slot>(); s && s->Id() == id) return s;
        return nullptr;
    }
    static engine::Vector2 At(engine::Component* c)
    {
        auto p = c->GetTransform()->Position();
        return {p.x, p.y};
    }

    // Presses the piece and carries it through `via` in steps of a few frames; the finger stays down.
    void Carry(ItemDrag* piece, std::vector<engine::Vector2> via)
    {
        engine::Vector2 from = At(piece);
        engine::InputSimulator::TouchDown(0, from);
        Step();
        for (auto to : via) {
            // Six small moves, a frame apart, let the pointer enter what lies on the way; a single
            // leap could skip a slot in between.
            for (int i = 1; i <= 6; ++i) {
                engine::InputSimulator::TouchMove(0, from + (to - from) * (float(i) / 6.0f));
                Step();
                // A piece is taken during the move, before Lift, so the frame of the last one is
                // caught here. The negative check keeps the first such frame.
                if (controller->countItem == 0 && lastDropFrame < 0) lastDropFrame = engine::Time::FrameCount();
            }
            from = to;
        }
    }
    void Lift()
    {
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    void PlaceAll()
    {
        // Looks again in each round, because a taken piece is no longer interactable; the loop
        // ends when none is left. Each piece needs a slot of its id in the picture.
        while (auto* piece = [&]() -> ItemDrag* {
            for (auto* p : Pieces())
                if (p->interactable) return p;
            return nullptr;
        }()) {
            Carry(piece, {At(SlotWithId(piece->Id()))});
            Lift();
            Step(10);
        }
    }

    CountingKit::HintDragController* hint = nullptr;
    engine::SceneObject* positionSlot = nullptr;
    std::vector<engine::SceneObject*> places;
    engine::CanvasGroup* curtainGroup = nullptr;
    engine::SceneObject* controllerObj = nullptr;
    GameController* controller = nullptr;
    int startFrame = 0;
    int lastDropFrame = -1; // the frame in which the last piece was taken
};

// Start finds an empty queue and SpawnFromPool takes its finish branch at once, without a picture
// or an announcement.
TEST_F(DragPuzzleTest, ASceneWithoutPuzzlesFinishesAsItStarts)
{
    MakeScene();
    Start();
    Step();
    EXPECT_THAT(hub->Events(), ElementsAre("hideMegafone", "hideRepeat", "finish"));
    EXPECT_TRUE(log->Contains("Finis!"));
    EXPECT_EQ(finishFrames.size(), 1u);
}

TEST_F(DragPuzzleTest, PiecesFlyInAtTheirTimesAndTheTaskIsAnnouncedBesideThem)
{
    MakeScene();
    controller->itemList.push_back(MakePuzzle("Apple", {1, 2, 3}, {1, 2, 3}));
    Start();
    Step();
    ASSERT_EQ(Pieces().size(), 3u);
    // Each piece stands off its place until its flight begins, and is home 1 s later.
    std::map<ItemDrag*, engine::Vector3> home;
    for (auto* p : Pieces()) home[p] = p->GetTransform()->Parent()->Position();
    // One frame in, no flight has begun, yet the pieces already stand off: making the fly-in puts
    // them at its start.
    for (auto* p : Pieces()) EXPECT_GT((p->GetTransform()->Position() - home[p]).Magnitude(), 100.0f);
    // Three pieces start at 1.0 s, 1.3 s and 1.6 s and fly for 1 s, so 2.6 s covers the last
    // flight.
    Step(Frames(2.6f));
    for (auto* p : Pieces()) EXPECT_LT((p->GetTransform()->Position() - home[p]).Magnitude(), 1.0f);
    EXPECT_NEAR(controller->itemObject->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f, 1e-3f);
    Step(Frames(1.0f));
    EXPECT_THAT(hub->Events(), ElementsAre("showMegafone", "hideRepeat", "hideMegafone", "showRepeat"));
    // 0.5 s lead, 1 s intro and 2 s task make 3.5 s; three frames of slack cover the frame steps.
    EXPECT_NEAR(float(hub->FrameOf("showRepeat") - startFrame) / 60.0f, 3.5f, 3.0f / 60.0f);
    EXPECT_TRUE(hint->timerIsRunning) << "the announcement armed the hint";
}

// Plays four drags on a fresh scene each, and checks the parent, the count and the sound that a
// drop leaves behind.
TEST_F(DragPuzzleTest, DropsAnswerByTheSlotsTheFingerEntered)
{
    struct Case {
        const char* name;
        bool wrongFirst;
        bool thenOwn;
        bool placed;
        bool wrongSound;
    };
    const Case cases[] = {
        {"nowhere: eases home", false, false, false, false},
        {"wrong slot, then background: shakes home", true, false, false, true},
        {"wrong slot, then its own: taken", true, true, true, false},
        {"its own slot: taken", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeScene();
        controller->itemList.push_back(MakePuzzle("Pear", {1, 2}, {1, 2}));
        Start();
        // The second of two pieces lands at 2.3 s, so both are at rest here.
        Step(Frames(3.0f));
        auto* piece = PieceWithId(1);
        ASSERT_TRUE(piece);
        auto* start = piece->GetTransform()->Parent();
        std::vector<engine::Vector2> via;
        if (c.wrongFirst) via.push_back(At(SlotWithId(2)));
        // The other end point, {800, 450}, lies below the slots, whose lower edge is at 575, so
        // the finger ends over bare background.
        if (c.thenOwn) via.push_back(At(SlotWithId(1)));
        else via.push_back({800, 450});
        Carry(piece, via);
        if (c.placed) {
            EXPECT_EQ(piece->GetTransform()->Parent(), SlotWithId(1)->GetTransform()) << "taken before the finger lifts";
            EXPECT_FALSE(piece->interactable);
            EXPECT_EQ(controller->countItem, 1);
        }
        Lift();
        // The sound source still holds the clip played last, which tells the wrong answer from the
        // others.
        EXPECT_EQ(player->soundSource->Clip() && player->soundSource->Clip()->Name() == "putWrong", c.wrongSound);
        if (c.wrongSound) {
            EXPECT_FALSE(piece->interactable) << "rests until its shake and return have ended";
            // Brackets the rest: a few frames short of a second the piece is still locked, and
            // four frames later it is free again.
            Step(Frames(1.0f) - 3);
            EXPECT_FALSE(piece->interactable);
            Step(4);
            EXPECT_TRUE(piece->interactable);
        }
        Step(Frames(0.8f));
        if (!c.placed) {
            EXPECT_EQ(piece->GetTransform()->Parent(), start);
            EXPECT_LT(piece->GetTransform()->LocalPosition().Magnitude(), 1.0f) << "back at its start place";
            EXPECT_EQ(controller->countItem, 2);
        } else {
            EXPECT_LT(piece->GetTransform()->LocalPosition().Magnitude(), 1.0f) << "settled on its slot";
        }
        // The next case builds its own scene, so this one goes; places holds plain pointers and
        // MakeScene appends to it, so it must be emptied.
        engine::Object::Destroy(canvas->GetSceneObject());
        engine::Object::Destroy(controllerObj);
        engine::Object::Destroy(player->GetSceneObject());
        places.clear();
        Step();
        GameEventManager::TriggerButtonBackClick(); // drops the replays left subscribed
    }
}

// Covers the interactable check in Slot::OnPointerEnter: without it the second carry would
// reparent the piece during its shake.
TEST_F(DragPuzzleTest, APieceShakingHomeIsNotTakenByItsOwnSlot)
{
    MakeScene();
    controller->itemList.push_back(MakePuzzle("Kite", {1, 2}, {1, 2}));
    Start();
    Step(Frames(3.0f));
    auto* piece = PieceWithId(1);
    ASSERT_TRUE(piece);
    auto* start = piece->GetTransform()->Parent();
    Carry(piece, {At(SlotWithId(2)), {800, 450}});
    Lift();
    ASSERT_FALSE(piece->interactable);
    // Carried over its own slot while it rests: it stays its start place's and counts nothing.
    Carry(piece, {At(SlotWithId(1))});
    EXPECT_EQ(piece->GetTransform()->Parent(), start);
    Lift();
    // Longer than the 1 s rest, so the third carry meets a free piece.
    Step(Frames(1.2f));
    EXPECT_EQ(controller->countItem, 2);
    EXPECT_LT(piece->GetTransform()->LocalPosition().Magnitude(), 1.0f);
    Carry(piece, {At(SlotWithId(1))});
    EXPECT_EQ(piece->GetTransform()->Parent(), SlotWithId(1)->GetTransform()) << "rested, it is taken";
    Lift();
    EXPECT_EQ(controller->countItem, 1);
}

// The smaller of 4 pieces and 3 places is 3, under the cap of four, so one piece is never made and
// the warning gives both numbers.
TEST_F(DragPuzzleTest, APuzzleWithMorePiecesThanPlacesPlaysAsManyAsThereArePlaces)
{
    MakeScene({0, 1, 2});
    controller->itemList.push_back(MakePuzzle("Boat", {1, 2, 3, 4}, {1, 2, 3, 4}));
    Start();
    Step();
    EXPECT_EQ(Pieces().size(), 3u);
    EXPECT_EQ(controller->countItem, 3);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the puzzle Boat has 4 pieces; 3 are played"));
}

TEST_F(DragPuzzleTest, TwoPiecesNoSlotTakesAreOneContentFault)
{
    // Pieces 7 and 9 have no slot in the picture: the puzzle can never end, and one line says so.
    MakeScene();
    controller->itemList.push_back(MakePuzzle("Kite", {1, 7, 9}, {1, 2, 3}));
    std::vector<std::string> faults;
    const int listener = engine::ContentFaults::AddListener(
        [&](const engine::Scene*, const std::string& line) { faults.push_back(line); });
    Start();
    Step(2);
    // The listener writes into the local faults by reference, so it has to go before the test
    // ends.
    engine::ContentFaults::RemoveListener(listener);
    std::vector<std::string> errors;
    for (const auto& entry : log->Entries())
        if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
    ASSERT_EQ(faults.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::StartsWith("Content fault: "));
    // The text stops before the id: the pieces are shuffled, so either 7 or 9 may be met first.
    EXPECT_THAT(errors[0], ::testing::HasSubstr("Slot of the puzzle Kite: id: no slot takes the piece"));
}

TEST_F(DragPuzzleTest, ThreePiecesCelebrateInNameOrderAndTheLastPuzzleFinishesAtItsEnd)
{
    MakeScene();
    controller->itemList.push_back(MakePuzzle("Fish", {1, 2, 3}, {1, 2, 3}));
    Start();
    // Past the last landing at 2.6 s and the announcement's end at 3.5 s, so the entrance is over.
    Step(Frames(3.6f));
    PlaceAll();
    EXPECT_EQ(controller->countItem, 0);
    // Timed from the last drop: the picture pulses at 2.3 s (the About voice), finish at 5.3 s.
    ASSERT_TRUE(StepUntil([&] { return player->voiceSource->Clip()->Name() == "Fish-about"; }, Frames(3)));
    // 2.3 s is the third celebration at 1.5 s, the growth time and DELAY_1; DELAY_2 then adds 3 s
    // for the finish.
    EXPECT_NEAR(float(engine::Time::FrameCount() - lastDropFrame) / 60.0f, 2.3f, 2.5f / 60.0f);
    ASSERT_TRUE(StepUntil([&] { return !finishFrames.empty(); }, Frames(6)));
    EXPECT_NEAR(float(finishFrames[0] - lastDropFrame) / 60.0f, 5.3f, 2.5f / 60.0f);
    EXPECT_EQ(hub->entries.back().event, "finish");
    EXPECT_NEAR(curtainGroup->Alpha(), 0.0f, 1e-3f) << "no curtain after the last puzzle";
    // The last picture is not destroyed, so its pieces can still be looked at: WinAnimation has
    // brought them back to normal size and faded their shadows.
    for (auto* p : Pieces()) {
        EXPECT_NEAR(p->canvasGroupShadow->Alpha(), 0.0f, 1e-3f);
        EXPECT_NEAR(p->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    }
    EXPECT_TRUE(log->Contains("Finis!"));
    Step(120);
    EXPECT_EQ(finishFrames.size(), 1u);
}

// Two entries in the queue send the first puzzle through EndPuzzle's curtain branch and the second
// through its finish branch.
TEST_F(DragPuzzleTest, TwoPuzzlesPlayInOrderBehindTheCurtainWithOneFinish)
{
    MakeScene();
    controller->itemList.push_back(MakePuzzle("Cat", {1, 2}, {1, 2}));
    controller->itemList.push_back(MakePuzzle("Dog", {1, 2, 3, 4}, {1, 2, 3, 4}));
    Start();
    Step(Frames(3.6f));
    PlaceAll();
    // EndPuzzle comes 3 s after the pulse; the picture then leaves and 0.5 s pass before the
    // curtain rises, hence the long limit.
    ASSERT_TRUE(StepUntil([&] { return curtainGroup->Alpha() > 0.9f; }, Frames(8)));
    EXPECT_TRUE(finishFrames.empty());
    // currentItem changes when the curtain sequence completes, that is after the curtain has faded
    // out again.
    ASSERT_TRUE(StepUntil([&] { return controller->currentItem.Title == "Dog"; }, Frames(2)));
    EXPECT_EQ(Pieces().size(), 4u);
    EXPECT_EQ(repetition->Subscriptions(), 2) << "one subscription per puzzle started";
    // The fourth piece lands at 2.9 s and the announcement ends at 3.5 s, both within this wait.
    Step(Frames(4.0f));
    // Carry records a frame only while this is negative, so it is reset for the second puzzle.
    lastDropFrame = -1;
    PlaceAll();
    ASSERT_TRUE(StepUntil([&] { return !finishFrames.empty(); }, Frames(7)));
    Step(120);
    EXPECT_EQ(finishFrames.size(), 1u);
}

// CalculPuzzle removes hint choices by id, not by piece: from 1, 1, 2 the placed 1 takes its twin
// along.
TEST_F(DragPuzzleTest, PlacingOneOfTwoPiecesOfAnIdTakesBothFromTheHintsChoices)
{
    MakeScene();
    controller->itemList.push_back(MakePuzzle("Bus", {1, 1, 2}, {1, 2}));
    Start();
    Step(Frames(3.6f));
    Carry(PieceWithId(1), {At(SlotWithId(1))});
    Lift();
    // Just over DELAY_1, after which CalculPuzzle arms the next hint.
    Step(Frames(0.6f));
    ASSERT_EQ(controller->itemDragHint.size(), 1u);
    EXPECT_EQ(controller->itemDragHint[0]->Id(), 2);
    EXPECT_TRUE(hint->timerIsRunning);
    // With one choice left the random pick is fixed, so the target can be compared exactly.
    EXPECT_EQ(hint->to, SlotWithId(2)->GetPosition()) << "the hand shows the piece left, to its slot";
}

// Two start places switch on doublePuzzle in SpawnFromPool, whatever the number of pieces.
TEST_F(DragPuzzleTest, WithTwoStartPlacesPiecesFlyInSideways)
{
    MakeScene({0, 1});
    controller->itemList.push_back(MakePuzzle("Car", {1, 2}, {1, 2}));
    Start();
    Step();
    for (auto* p : Pieces()) {
        const auto place = p->GetTransform()->Parent();
        const int id = place->GetSceneObject()->GetComponent<PuzzleKit::StatrPosition>()->Id;
        const auto offset = p->GetTransform()->Position() - place->Position();
        EXPECT_NEAR(offset.y, 0.0f, 1e-3f);
        // Read before the first flight at 1.0 s: the start is one canvas width, 1600, to the left
        // for place 0 and to the right for place 1.
        EXPECT_NEAR(offset.x, id == 0 ? -1600.0f : 1600.0f, 1e-3f);
    }
}

// With two places, id 2 brings no flight, so that piece stays where CreatItem put it.
TEST_F(DragPuzzleTest, AStartPlaceWithoutAFlyInLeavesItsPieceStanding)
{
    MakeScene({0, 2});
    controller->itemList.push_back(MakePuzzle("Hat", {1, 2}, {1, 2}));
    Start();
    Step();
    for (auto* p : Pieces()) {
        const auto place = p->GetTransform()->Parent();
        if (place->GetSceneObject()->GetComponent<PuzzleKit::StatrPosition>()->Id != 2) continue;
        EXPECT_LT((p->GetTransform()->Position() - place->Position()).Magnitude(), 1e-3f);
    }
}

TEST_F(DragPuzzleTest, TheIdleHandShowsAPieceCarriedToItsSlotAfterEightSeconds)
{
    MakeScene();
    controller->itemList.push_back(MakePuzzle("Cup", {1, 2}, {1, 2}));
    Start();
    // The announcement ends at 3.5 s and arms the countdown, so no hand may be there yet.
    Step(Frames(3.5f) + 2);
    EXPECT_FALSE(engine::SceneObject::Find("Hand(Clone)"));
    Step(Frames(8.0f) + 2);
    auto* hand = engine::SceneObject::Find("Hand(Clone)");
    ASSERT_TRUE(hand);
    bool fromAPieceToItsSlot = false;
    // The hint picks its piece at random, so a match with either piece will do; from and to must
    // belong to the same one.
    for (auto* p : Pieces())
        fromAPieceToItsSlot |= (hint->from - p->GetTransform()->Position()).Magnitude() < 1.0f &&
                               (hint->to - SlotWithId(p->Id())->GetPosition()).Magnitude() < 1.0f;
    EXPECT_TRUE(fromAPieceToItsSlot);
    EXPECT_FALSE(hint->timerIsRunning);
    // Its gesture done, the hand goes and the next countdown runs.
    ASSERT_TRUE(StepUntil([] { return !engine::SceneObject::Find("Hand(Clone)"); }, Frames(2)));
    EXPECT_TRUE(hint->timerIsRunning);
}

TEST_F(DragPuzzleTest, TheShuffleDealsEveryOrderAboutEquallyOften)
{
    // A fixed seed keeps the counts the same on each run.
    engine::Random::InitState(7);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) ++seen[GameController::RandomShuffle(std::vector<int>{1, 2, 3})];
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, n] : seen) {
        // Three distinct values mean that no element was lost or doubled.
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 3u);
        // 6000 deals over 6 orders average 1000 each with a spread of about 29, so 150 leaves room
        // for chance and still catches a skewed shuffle.
        EXPECT_NEAR(n, 1000, 150);
    }
    EXPECT_TRUE(GameController::RandomShuffle(std::vector<int>{}).empty());
}

} // namespace
} // namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1::test
