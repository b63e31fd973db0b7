// The coding module's pieces in the frame loop: the idle hand's timing and its two gestures, the
// task voice on the repeat button, the world-space drag's landing, snap, shake and miss, the
// canvas piece's taps, the animation units, the road's checkpoint arrows and the pipe game's
// counting and hint choices.
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/AnimationUnits.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/AnimationUnitsControllerAsync.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/CodingController.h"
#include "GameContents/kits/game_controller_base/DragAndDropSystem.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/HintController.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/RoadGameController.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/SnapGrid.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/TubeGame.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

namespace GameContents::OblasterCompany_coding_3f1286d3::test {
namespace {

using engine::SceneObject;
using engine::Vector3;
using GameControllerKit::DragAndDropSystem;
using GameControllerKit::EntityType;
using GameControllerKit::MoveAnimationControllerBase;

// The last key sits at 0.5 s and gives the tap its length. At 60 frames a second that is 30 steps,
// the figure the hint timings below rest on.
constexpr const char* kHandSkeleton = R"({"skeleton": {"version": "3.8"},
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}], "slots": [],
  "animations": {"tap": {"bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 0.8, "y": 0.8}]}}}}})";

// Common ground for the tests here: the kit's fixture supplies the engine, the recorded hub events
// and Step, and this one adds physics and the idle hand.
class CodingTest : public CountingKit::test::CountingKitTest {
protected:
    void SetUp() override
    {
        // Must come first, because the next line already uses the engine.
        CountingKitTest::SetUp();
        engine::RegisterPhysics(engine->GetRegistry());
    }

    // The scene's idle hand with a "tap" of 0.5 s.
    HintController* MakeHint()
    {
        auto* obj = SceneObject::Create("Hints");
        // Kept inactive while it is put together, so handAnim is set before the controller goes
        // live.
        obj->SetActive(false);
        auto* hint = obj->AddComponent<HintController>();
        auto* hand = SceneObject::Create("Hand");
        // The same order for the hand: its skeleton is assigned before its object becomes active.
        hand->SetActive(false);
        auto* graphic = hand->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kHandSkeleton, "hand"));
        hand->SetActive(true);
        hint->handAnim = graphic;
        obj->SetActive(true);
        // One frame, so the tests start from a controller that has been through an update.
        Step();
        return hint;
    }
    static SceneObject* Spot(const char* name, Vector3 at)
    {
        auto* obj = SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        return obj;
    }
    static bool HandShown(HintController* hint) { return hint->handAnim->GetSceneObject()->ActiveSelf(); }
    static Vector3 HandAt(HintController* hint) { return hint->handAnim->GetTransform()->Position(); }
};

// ---------------------------------------------------------------- the idle hand

TEST_F(CodingTest, TheHandWaitsForTheTimerThenDragsForOneTapAMoveAndATapAndCountsAgainFromNothing)
{
    // The whole test is one timeline. The hint is due at step 480 and lasts 0.5 + 1 + 0.5 s, or
    // 120 steps, so it ends near step 600 and the next is due near 1080.
    auto* hint = MakeHint();
    auto* from = Spot("From", {-2, 0, 0});
    auto* to = Spot("To", {3, 1, 0});
    int asked = 0;
    // Plays the game's part: it starts the gesture itself and also returns the pair, as
    // OnHintShouldBeShown does.
    hint->OnDragHintShouldBeShown = [&] {
        ++asked;
        hint->ShowDragHint(from->GetTransform(), to->GetTransform());
        return HintController::TransformPair{from->GetTransform(), to->GetTransform()};
    };
    // Twenty seconds, far beyond the 8 s wait, so a timer that ran from creation would have asked
    // by now.
    Step(60 * 20);
    EXPECT_EQ(asked, 0) << "stopped until a game starts the timer";
    EXPECT_FALSE(HandShown(hint));

    hint->StartTimer();
    // 474 steps, just short of 480; the 12 that follow bring it to 486 and past the mark.
    Step(int(7.9f * 60));
    EXPECT_EQ(asked, 0);
    Step(12);
    ASSERT_EQ(asked, 1);
    EXPECT_TRUE(HandShown(hint));
    EXPECT_NEAR(HandAt(hint).x, -2, 1e-3) << "the first tap is on the piece";
    // 96 steps lead to about 1.7 s into the hint, inside the second tap, which runs from 1.5 to 2
    // s.
    Step(int(0.5f * 60) + 60 + 6); // the tap and the 1 s move
    EXPECT_NEAR(HandAt(hint).x, 3, 0.05) << "carried to the slot";
    EXPECT_TRUE(HandShown(hint));
    // Takes the hint to about 2.3 s, past its end at 2 s.
    Step(36); // the second tap
    EXPECT_FALSE(HandShown(hint)) << "the hand goes after its second tap";
    EXPECT_FALSE(hint->isHintActive);
    // 450 steps reach about 7.8 s after the hand went; had the wait run from the hint's start, it
    // would have asked again by now.
    Step(int(7.5f * 60));
    EXPECT_EQ(asked, 1) << "the next hand is 8 s after the last one ended";
    // Reaches about 8.8 s after the hand went, so the second hint is on screen when the reset
    // below hides it.
    Step(60);
    EXPECT_EQ(asked, 2);

    // Any touch on a piece hides a hand on screen and restarts the count.
    hint->ResetTimer();
    EXPECT_FALSE(HandShown(hint));
}

TEST_F(CodingTest, ATapHintTapsThreeTimesOnOneSpotAndAStopPausesTheCount)
{
    auto* hint = MakeHint();
    auto* rock = Spot("Rock", {1, -1, 0});
    hint->OnDragHintShouldBeShown = [&] {
        hint->ShowTapHint(rock->GetTransform());
        // The empty pair matches what the pipe game returns for a rock.
        return HintController::TransformPair{nullptr, nullptr};
    };
    hint->StartTimer();
    // 486 steps, a few past the 8 s mark, so the first tap has begun.
    Step(int(8.1f * 60));
    ASSERT_TRUE(HandShown(hint));
    // 84 more steps bring the hint close to the end of its 1.5 s; the 12 after that go past it.
    Step(int(1.4f * 60));
    EXPECT_TRUE(HandShown(hint)) << "three taps of 0.5 s";
    EXPECT_NEAR(HandAt(hint).x, 1, 1e-3);
    Step(12);
    EXPECT_FALSE(HandShown(hint));

    // A stopped timer must stay at zero, not merely fail to show the hand, hence the check on its
    // value after 20 s.
    hint->StopTimer();
    Step(60 * 20);
    EXPECT_FALSE(HandShown(hint));
    EXPECT_EQ(hint->timer, 0);
}

TEST_F(CodingTest, ASecondHintControllerRemovesItselfAndTheFirstStaysShared)
{
    auto* first = MakeHint();
    // Created while the first is already shared, which makes this one the surplus.
    auto* second = SceneObject::Create("Other")->AddComponent<HintController>();
    // A checked reference turns false when its object is destroyed, so the test need not touch the
    // dead pointer.
    engine::Ref<HintController> gone(second);
    Step();
    EXPECT_EQ(HintController::shared(), first);
    EXPECT_FALSE(gone);
}

// ---------------------------------------------------------------- the task voice

struct VoicedGame : GameControllerBase {
    // Read through TaskLevelSound, so a test can assign it after the component has been added.
    engine::AudioClipPtr voice;
    engine::AudioClipPtr TaskLevelSound() const override { return voice; }
};

TEST_F(CodingTest, ARepeatPressReplaysTheVoiceUnderTheMegaphoneAndIgnoresPressesWhileItPlays)
{
    auto* hint = MakeHint();
    auto* game = SceneObject::Create("Game")->AddComponent<VoicedGame>();
    // One second long, which makes 60 steps; the presses below are timed against it.
    game->voice = Clip("task", 1);
    Step();
    EXPECT_EQ(GameControllerBase::Instance(), game);
    EXPECT_FLOAT_EQ(game->musicVolume, 0.5f) << "the coding games' music plays at half volume";
    hint->StartTimer();

    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    EXPECT_EQ(hub->Count("hideRepeat"), 1);
    EXPECT_TRUE(hint->isStopped) << "no hand while the voice plays";
    GameEventManager::TriggerButtonRepetitionClick();
    // About half-way through the clip, so the second press has had time to act if it were going
    // to.
    Step(30);
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "a press while the voice plays does nothing";
    // With the steps before it this makes 67, a little more than the clip's 60.
    Step(36);
    EXPECT_EQ(hub->Count("hideMegafone"), 1);
    EXPECT_EQ(hub->Count("showRepeat"), 1);
    EXPECT_FALSE(hint->isStopped);
    // The same press that was ignored above must work now, which shows that the block is lifted
    // when the voice ends.
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "listening again once the voice has ended";

    // Without a clip the awaitable form completes at once and leaves everything as it was.
    hub->entries.clear();
    auto none = GameControllerBase::PlayTaskSoundAsync(nullptr, true);
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_TRUE(hub->entries.empty());
}

// ---------------------------------------------------------------- the world-space drag

class WorldDragTest : public CodingTest {
protected:
    void SetUp() override
    {
        // The engine, physics and hint helper must be ready before the scene is built on them.
        CodingTest::SetUp();
        // With an orthographic size of 5 the view is 10 units high, so 1080 pixels give 108 per
        // unit, and world (0, 0) lies at pixel (960, 540).
        engine::Screen::SetResolution(1920, 1080);
        auto* cam = SceneObject::Create("Main Camera");
        // Set back along z so that the pieces at z 0 lie in front of the camera.
        cam->GetTransform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        // Lets the event system find 2D colliders; without it a touch would reach no piece.
        cam->AddComponent<engine::Physics2DRaycaster>();
        auto* events = SceneObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        hint = MakeHint();
        auto* g = SceneObject::Create("Game");
        game = g->AddComponent<Landings>();
        // Dragging needs to turn screen points into world points, so the game is given this camera
        // before any piece moves.
        game->_mainCamera = camera;
        Step();
    }

    // Records each landing instead of counting towards an end, so a test can check which object
    // landed and how often.
    struct Landings : GameControllerBase {
        std::vector<SceneObject*> landed;
        void RemoveCurrentObject(SceneObject* item) override { landed.push_back(item); }
    };

    GameControllerKit::NumberDragCondition* Place(const char* name, Vector3 at, EntityType type, int number)
    {
        auto* obj = Spot(name, at);
        // A 1 by 1 box reaches half a unit to each side; the release points in the tests are
        // picked against that.
        obj->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        auto* c = obj->AddComponent<GameControllerKit::NumberDragCondition>();
        c->entityType = type;
        // A piece fits a slot of the same number, and a slot numbered 0 takes nothing.
        c->number = number;
        return c;
    }
    DragAndDropSystem* Piece(Vector3 at, int number)
    {
        // Collider, condition and move controller are all on the object before the drag component
        // joins them.
        auto* c = Place("Piece", at, EntityType::Item, number);
        auto* moves = c->GetSceneObject()->AddComponent<MoveAnimationControllerBase>();
        // The miss on a wrong slot plays this clip, so the piece needs one of its own.
        moves->itemActionSounds.commonSounds.wrongSound = Clip("wrong", 0.3f);
        return c->GetSceneObject()->AddComponent<DragAndDropSystem>();
    }
    engine::Vector2 Screen(Vector3 world) const
    {
        // Depth is dropped because a touch has just two coordinates.
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A finger from `a` to `b` in `steps` moves a frame apart, lifted at `b` unless `hold`.
    void Drag(Vector3 a, Vector3 b, int steps = 10, bool hold = false)
    {
        engine::InputSimulator::TouchDown(0, Screen(a));
        // Each touch event gets a frame of its own, since the input module reads input once a
        // frame.
        Step();
        for (int i = 1; i <= steps; ++i) {
            // The last move, with i equal to steps, lies exactly on b.
            engine::InputSimulator::TouchMove(0, Screen(a + (b - a) * (float(i) / float(steps))));
            Step();
        }
        // The finger stays down, and the test that asked for this must lift it itself.
        if (hold) return;
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    engine::Camera* camera = nullptr;
    HintController* hint = nullptr;
    Landings* game = nullptr;
};

TEST_F(WorldDragTest, APieceReleasedOverItsSlotLandsThereAndTheSlotKeepsIt)
{
    auto* piece = Piece({-4, -2, 0}, 2);
    auto* slot = Place("Slot", {3, 2, 0}, EntityType::Slot, 2);
    // The drag component is expected to go while the object stays, so one is held by checked
    // reference and the other by pointer.
    engine::Ref<DragAndDropSystem> drag(piece);
    auto* obj = piece->GetSceneObject();
    // Released on the slot's edge, too far from its centre to snap on the way.
    Drag({-4, -2, 0}, {3.4f, 2.4f, 0}, 12);
    // Time for the landing move to run out before the position is read.
    Step(40);
    EXPECT_NEAR(obj->GetTransform()->Position().x, 3, 1e-3) << "the landing move ends on the slot";
    ASSERT_EQ(game->landed.size(), 1u);
    EXPECT_EQ(game->landed[0], obj);
    // The slot must point to the piece's condition, which is how other code learns what lies in
    // it.
    EXPECT_EQ(slot->itemInSlot.Get(), obj->GetComponent<GameControllerKit::DragConditionBase>());
    EXPECT_FALSE(drag) << "a landed piece keeps no drag";
    EXPECT_FALSE(obj->GetComponent<engine::BoxCollider2D>()) << "nor a collider";
    EXPECT_FALSE(slot->GetComponent<engine::BoxCollider2D>()) << "and its slot takes no second piece";
    EXPECT_EQ(DragAndDropSystem::CurrentDraggingObject(), nullptr);
}

TEST_F(WorldDragTest, APieceDraggedNearItsSlotsCentreSnapsBeforeAnyRelease)
{
    auto* piece = Piece({-4, 0, 0}, 1);
    // On the piece's own line, so the drag passes straight through the slot's centre.
    Place("Slot", {2, 0, 0}, EntityType::Slot, 1);
    auto* obj = piece->GetSceneObject();
    // The piece keeps the offset it had from the finger when the drag began (one step, 0.3), so
    // the finger goes past the slot's centre; the piece is taken as it comes near, finger down.
    Drag({-4, 0, 0}, {2.3f, 0, 0}, 20, true);
    // The finger makes 20 moves of 6.3 / 20 = 0.315 units; with that offset the piece ends at 2.3
    // - 0.315 = 1.985, almost on the slot at 2.
    Step(40);
    EXPECT_EQ(game->landed.size(), 1u) << "taken while the finger is still down";
    EXPECT_NEAR(obj->GetTransform()->Position().x, 2, 1e-3);
    // Lifting the finger afterwards must not report the same landing a second time.
    engine::InputSimulator::TouchUp(0);
    Step(5);
    EXPECT_EQ(game->landed.size(), 1u);
}

TEST_F(WorldDragTest, AWrongSlotRocksThePieceBackAndABlockedSlotIsAMiss)
{
    auto* piece = Piece({-4, 0, 0}, 1);
    // Two ways to be refused: a slot with a different number, and one closed with 0 as a rock
    // would close it.
    Place("Other", {2, 0, 0}, EntityType::Slot, 2);
    Place("Blocked", {2, 3, 0}, EntityType::Slot, 0);
    auto* obj = piece->GetSceneObject();
    Drag({-4, 0, 0}, {2, 0, 0}, 10);
    // Read early, while the piece is still turning; after the rocking its angle would tell
    // nothing.
    Step(3);
    EXPECT_NE(obj->GetTransform()->EulerAngles().z, 0.0f) << "it rocks";
    Step(70); // 0.5 s of rocking, then 0.5 s home
    EXPECT_NEAR(obj->GetTransform()->Position().x, -4, 1e-3);
    EXPECT_TRUE(game->landed.empty());
    // The drag must be over before the next one starts on the same piece.
    EXPECT_FALSE(piece->IsDragging());

    Drag({-4, 0, 0}, {2, 3, 0}, 10);
    // 40 steps are less than the 60 that rocking and return took above, so the piece must have
    // gone home without the full rocking.
    Step(40);
    EXPECT_NEAR(obj->GetTransform()->Position().x, -4, 1e-3) << "a slot numbered 0 takes nothing";
    EXPECT_TRUE(game->landed.empty());
}

TEST_F(WorldDragTest, ATapOnARestingPieceEndsAsAMissWhereItLies)
{
    auto* piece = Piece({0, 0, 0}, 1);
    // Pressed and lifted with no move between, so the piece has nowhere to return from.
    engine::InputSimulator::TouchDown(0, Screen({0, 0, 0}));
    Step();
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_FALSE(piece->IsDragging());
    EXPECT_NEAR(piece->GetTransform()->Position().x, 0, 1e-6);
    // The collider must still be on, or the piece could not be picked up again.
    EXPECT_TRUE(piece->GetComponent<engine::BoxCollider2D>()->Enabled());
}

// ---------------------------------------------------------------- animation units

struct Await {
    // Holds a running task so a test can step frames and ask whether it has finished; nothing here
    // waits on it.
    engine::Task<> task;
    bool Done() const { return task.IsCompleted(); }
};

TEST_F(CodingTest, APulseWithoutPulsesFadesOutOverTheWholeTimeAndAMoveUnitShowsThenHides)
{
    auto* obj = SceneObject::Create("Pipe");
    auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
    auto* pulse = obj->AddComponent<PulseWithFadeAnimationUnit>();
    pulse->hideSpriteRenderer = sprite;
    // With no pulses to play, the fade has the whole second to itself.
    pulse->pulseCount = 0;
    pulse->duration = 1;
    Await fade{pulse->GetAnimation()};
    // Half the time. A quadratic ease-out is then 1 - 0.5 * 0.5 = 0.75 done, which leaves an alpha
    // of 0.25.
    Step(30);
    EXPECT_NEAR(sprite->GetColor().a, 0.25f, 0.03f) << "half-way through the library's default ease";
    // 62 steps in all, just over the one second the unit was given.
    Step(32);
    EXPECT_TRUE(fade.Done());
    EXPECT_NEAR(sprite->GetColor().a, 0.0f, 1e-3);

    auto* shelf = SceneObject::Create("Shelf");
    // The unit takes its start position on waking, so moveTransform has to be set before the
    // object goes active.
    shelf->SetActive(false);
    auto* move = shelf->AddComponent<MoveAnimationUnit>();
    move->moveTransform = shelf->GetTransform();
    shelf->SetActive(true);
    // Checked without a step in between: activating the object is enough to hide it.
    EXPECT_NEAR(shelf->GetTransform()->Position().y, 3, 1e-4) << "hidden 3 units up from the start";
    Await in{move->GetAnimation()};
    Step(65);
    EXPECT_TRUE(in.Done());
    EXPECT_NEAR(shelf->GetTransform()->Position().y, 0, 1e-3);
    // The same call a second time runs the move the other way, which the pipe game's shelf relies
    // on when its unit is of this kind.
    Await out{move->GetAnimation()};
    Step(65);
    EXPECT_TRUE(out.Done());
    EXPECT_NEAR(shelf->GetTransform()->Position().y, 3, 1e-3);
}

TEST_F(CodingTest, TheGridSnapsHalvesToTheEvenNeighbour)
{
    auto* grid = SceneObject::Create("Tile")->AddComponent<SnapGrid>();
    grid->gridSize = {1, 1, 2};
    grid->GetTransform()->SetLocalPosition({2.5f, 3.5f, -5});
    grid->SnapToGrid();
    // 2.5 goes to 2 and 3.5 to 4, the even ones. On z the cell is 2, so -5 is -2.5 cells, which
    // rounds to -2 cells, or -4.
    EXPECT_EQ(grid->GetTransform()->LocalPosition(), Vector3(2, 4, -4));
    grid->GetTransform()->SetLocalPosition({-2.5f, 0.4f, 1.2f});
    grid->SnapToGrid();
    // -2.5 goes to -2, 0.4 to 0, and 1.2 is 0.6 of a cell, which rounds up to one cell of 2.
    EXPECT_EQ(grid->GetTransform()->LocalPosition(), Vector3(-2, 0, 2));
}

// ---------------------------------------------------------------- the road game

// A road of three tiles: the start, one checkpoint that turns the car up, and the finish; the
// checkpoint's slot holds the arrow the child laid (or none).
TEST_F(CodingTest, OnlyTheArrowOfTheCheckpointsDirectionLetsTheCarPassToTheFinish)
{
    using GameControllerKit::CheckpointType;
    // With arrowLaid false the slot stays empty and the arrow value is not used.
    struct Case {
        const char* name;
        bool arrowLaid;
        CheckpointType arrow;
        bool finishes;
    };
    for (const Case& c : {Case{"the right arrow", true, CheckpointType::UpRed, true},
                          Case{"an arrow of another direction", true, CheckpointType::DownBlue, false},
                          Case{"another direction again", true, CheckpointType::RightYellow, false},
                          Case{"no arrow", false, CheckpointType::None, false}}) {
        // Puts the case's name into a failure message, since all four share the same checks.
        SCOPED_TRACE(c.name);
        // Called for each case, because the first one finishes and the others must still be
        // measured from zero.
        CountFinishes();
        auto* roadObj = SceneObject::Create("Road");
        auto* road = roadObj->AddComponent<PathBuilderRoad>();
        // Adds each tile to the end of the path, so the order of the calls below is the road's
        // order.
        auto tile = [&](BlueprintTypeRoad direction, CheckpointType checkpoint) {
            auto* t = SceneObject::Create("Tile")->AddComponent<RoadController>();
            t->direction = direction;
            t->checkpointType = checkpoint;
            road->path.emplace_back(t);
        };
        tile(BlueprintTypeRoad::StartRight, CheckpointType::None);
        // The tile that decides the case: the arrow in the slot has to match its UpRed.
        tile(BlueprintTypeRoad::LeftUp, CheckpointType::UpRed);
        tile(BlueprintTypeRoad::FinishUp, CheckpointType::None);
        auto* slot = SceneObject::Create("Slot")->AddComponent<GameControllerKit::NumberDragCondition>();
        slot->entityType = EntityType::Slot;
        if (c.arrowLaid) {
            auto* arrow = SceneObject::Create("Arrow")->AddComponent<GameControllerKit::NumberDragCondition>();
            arrow->directionCheckpointType = c.arrow;
            // Puts the arrow straight into the slot, which skips the drag and leaves just the
            // check on the drive under test.
            slot->itemInSlot = arrow;
        }
        road->slots.emplace_back(slot);
        auto* carObj = SceneObject::Create("Car");
        // The car is a child of the road, so its local position of zero is the start that the
        // crash must bring it back to.
        carObj->GetTransform()->SetParent(roadObj->GetTransform(), false);
        road->car = carObj->AddComponent<CarRigboneAnimationController>();

        auto* gameObj = SceneObject::Create("Game");
        // Inactive until its level is filled in, so the controller does not start on an empty
        // list.
        gameObj->SetActive(false);
        auto* game = gameObj->AddComponent<RoadGameController>();
        LevelContainer level;
        level.PathBuilderRoad = road;
        level.LevelUI = SceneObject::Create("LevelUI");
        game->levels.push_back(level);
        gameObj->SetActive(true);
        Step(2);
        game->PressGoButton(nullptr);
        // Three seconds, enough for the three tiles and for the crash and return of the refused
        // cases.
        Step(180);
        EXPECT_FALSE(game->Driving()) << "the drive has ended";
        EXPECT_EQ(finishes, c.finishes ? 1 : 0);
        if (!c.finishes) {
            EXPECT_EQ(game->levels.size(), 1u) << "the level stays to be tried again";
            EXPECT_EQ(carObj->GetTransform()->LocalPosition(), Vector3(0, 0, 0)) << "the car has crashed back to the start";
        }
        // Clears this case's game and road, and the step lets the removal take effect before the
        // next case builds its own.
        engine::Object::Destroy(gameObj);
        engine::Object::Destroy(roadObj);
        Step();
    }
}

// ---------------------------------------------------------------- the pipe game

class TubeGameTest : public CodingTest {
protected:
    // Builds a game of matching sets two units apart. For i = 1 the segment, pipe and gap are at
    // (2, 0), the piece is at (2, -4), and gap and piece both carry number 2.
    TubeGameController* Make(int pieces)
    {
        // Made before the game, which looks up the shared hint controller as it runs.
        hint = MakeHint();
        auto* obj = SceneObject::Create("Game");
        // The lists are filled while the object is inactive, so the start sequence finds them
        // complete.
        obj->SetActive(false);
        auto* game = obj->AddComponent<TubeGameController>();
        for (int i = 0; i < pieces; ++i) {
            auto* seg = Spot("Segment", {float(i) * 2, 0, 0});
            auto* tube = seg->AddComponent<TubeController>();
            auto* pipe = Spot("Pipe", {float(i) * 2, 0, 0});
            // Gives TubePosition a pipe to read, the usual path and not the fallback to the
            // segment.
            tube->pipePulseAnimationUnit = pipe->AddComponent<PulseWithFadeAnimationUnit>();
            auto* gap = Spot("Gap", {float(i) * 2, 0, 0})->AddComponent<GameControllerKit::NumberDragCondition>();
            gap->entityType = EntityType::Slot;
            // Numbers start at 1, because 0 would mean a closed gap.
            gap->number = i + 1;
            tube->numberDragCondition = gap;
            game->tubeControllers.push_back(tube);
            auto* piece = Spot("Piece", {float(i) * 2, -4, 0});
            auto* c = piece->AddComponent<GameControllerKit::NumberDragCondition>();
            c->number = i + 1;
            // The hint passes over pieces that have no active drag component, so each one needs
            // it.
            piece->AddComponent<DragAndDropSystem>();
            game->numberConditionDragItems.push_back(c);
        }
        obj->SetActive(true);
        Step();
        return game;
    }
    HintController* hint = nullptr;
};

TEST_F(TubeGameTest, TheFifthLandingStartsTheEndAndTheFinishComesOnce)
{
    // Six segments against the default count of five, so one segment is still open when the end
    // begins.
    auto* game = Make(6);
    for (int i = 0; i < 4; ++i) {
        auto* piece = game->numberConditionDragItems[size_t(i)]->GetSceneObject();
        // The piece is put exactly on the pipe, as the match allows almost no distance.
        piece->GetTransform()->SetPosition(game->tubeControllers[size_t(i)]->TubePosition());
        game->RemoveCurrentObject(piece);
    }
    EXPECT_TRUE(game->tubeControllers[0]->isFilled);
    // Four landings against a count of five.
    EXPECT_FALSE(game->Ending());
    auto* stray = SceneObject::Create("Stray");
    // Far from every segment, so this landing marks none as filled.
    stray->GetTransform()->SetPosition({99, 99, 0});
    game->RemoveCurrentObject(stray);
    EXPECT_TRUE(game->Ending()) << "a landing that matches no segment still counts";
    // Four seconds cover the 2.5 s wait; with no cart, shelf or units set there is nothing else to
    // wait for.
    Step(60 * 4);
    EXPECT_EQ(hub->Count("finish"), 1) << "2.5 s after the cart's drive (none here)";
    // Takes the count to six, past the five that is tested for, so no second end may start.
    game->RemoveCurrentObject(stray);
    Step(60 * 4);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(TubeGameTest, TheHandDragsThePlaceablePieceThenTapsARockAndStopsWhenNothingIsLeft)
{
    auto* game = Make(2);
    // The first piece's gap is blocked by a rock.
    auto* rockObj = Spot("Rock", {0, 0, 0});
    game->tubeControllers[0]->rock = rockObj->AddComponent<engine::SpriteRenderer>();
    game->tubeControllers[0]->withRock = true;
    // Does by hand what a rock's Awake does to its gap.
    game->tubeControllers[0]->numberDragCondition->number = 0;
    // Called directly, so the 8 s wait plays no part. Gap 1 is closed, so piece 1 is passed over
    // and piece 2 with gap 2 is chosen.
    auto pair = game->OnHintShouldBeShown();
    EXPECT_EQ(pair.first, game->numberConditionDragItems[1]->GetTransform()) << "the first piece that can be placed";
    EXPECT_EQ(pair.second, game->tubeControllers[1]->numberDragCondition->GetTransform());
    // Ends this gesture, so that the active hint seen further down can only come from the next
    // call.
    hint->StopAnimating();

    // Filling the second gap leaves no piece to place, which moves the choice on to the rock.
    game->tubeControllers[1]->isFilled = true;
    pair = game->OnHintShouldBeShown();
    EXPECT_EQ(pair.first, nullptr);
    EXPECT_TRUE(hint->isHintActive) << "the rock is tapped";
    EXPECT_NEAR(HandAt(hint).x, 0, 1e-4);
    hint->StopAnimating();

    // An inactive rock no longer counts, which takes away the last thing to hint at.
    rockObj->SetActive(false);
    // Started on purpose, so that a stopped timer afterwards is the doing of the call below.
    hint->StartTimer();
    game->OnHintShouldBeShown();
    EXPECT_TRUE(hint->isStopped) << "nothing left to show";
}

TEST_F(TubeGameTest, UnitsStartTogetherOrATenthOfASecondApart)
{
    auto* game = Make(1);
    std::vector<engine::Ref<AnimationUnit>> units;
    std::vector<SceneObject*> shown;
    for (int i = 0; i < 3; ++i) {
        auto* obj = SceneObject::Create("Unit");
        obj->SetActive(false);
        auto* unit = obj->AddComponent<ScaleInAnimationUnit>();
        unit->scaleTransform = obj->GetTransform();
        // 0.2 s is twice the delay used below, so neighbouring units overlap in the second run.
        unit->duration = 0.2f;
        obj->SetActive(true);
        units.push_back(unit);
        shown.push_back(obj);
    }
    Await together{game->GetAnimationFromAnimationUnits(units, 0)};
    // With no delay all three start within the call, so a single frame is enough for each to have
    // grown.
    Step(1);
    for (auto* obj : shown) EXPECT_GT(obj->GetTransform()->LocalScale().x, 0.0f);
    // 15 steps in all, or 0.25 s, against units of 0.2 s.
    Step(14);
    EXPECT_TRUE(together.Done());

    // Back to nothing, so growth in the second run can be told from the first.
    for (auto* obj : shown) obj->GetTransform()->SetLocalScale({0, 0, 0});
    Await apart{game->GetAnimationFromAnimationUnits(units, 0.1f)};
    // The starts fall at 0, 6 and 12 steps, so after 2 just the first unit has begun.
    Step(2);
    EXPECT_GT(shown[0]->GetTransform()->LocalScale().x, 0.0f);
    EXPECT_EQ(shown[2]->GetTransform()->LocalScale().x, 0.0f) << "the third starts 0.2 s later";
    // 22 steps in all: the last delay ended at 18, but the third unit runs from 12 to 24.
    Step(20);
    EXPECT_FALSE(apart.Done()) << "waits 0.1 s after the last start, then for all";
    // 32 steps in all, past the third unit's end at 24.
    Step(10);
    EXPECT_TRUE(apart.Done());
}

} // namespace
} // namespace GameContents::OblasterCompany_coding_3f1286d3::test
