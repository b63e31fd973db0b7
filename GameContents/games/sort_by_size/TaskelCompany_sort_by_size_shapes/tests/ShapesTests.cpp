// The shape game on a scene made in code on an overlay canvas (world units are screen pixels);
// touches by the input simulator through the event system, voices on silent sources.
#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_shapes/Draggable.h"
#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_shapes/GameController.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/StandaloneInputModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

namespace GameContents::TaskelCompany_sort_by_size_shapes::test {
namespace {

using CountingKit::test::CountingKitTest;

// Builds the game in code for each test, on top of the kit fixture's canvas, clips, event recorder
// and stepping. Nothing of the game exists after SetUp: a test calls MakeGame, or just MakeCanvas
// when it needs only rectangles, so it can choose the voice lengths its timing depends on. The
// pointers below are filled by MakeGame and are null until then.
class ShapesTest : public CountingKitTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, then the resolution that the pixel positions in these tests
        // assume: the centre is (960, 540). The fixed seed makes random choices come out the same
        // on each run.
        CountingKitTest::SetUp();
        engine::Screen::SetResolution(1920, 1080);
        engine::Random::InitState(3);
    }

    // A rectangle of `size` at the screen point `at`.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                       engine::Vector2 size)
    {
        // The kit's helper makes the rectangle at zero and the world position is set afterwards.
        // On this canvas world units are pixels, so `at` can be compared directly with touch
        // points.
        auto* rt = CountingKitTest::Rect(name, parent, {0, 0}, size);
        rt->SetPosition({at.x, at.y, 0});
        return rt;
    }
    engine::Transform* MakeCanvas()
    {
        CountingKitTest::MakeCanvas();
        Rect("Background", canvas, {960, 540}, {1920, 1080})->GetSceneObject()->AddComponent<engine::Image>();
        return canvas;
    }

    // Per stage a big shape (id 0, 200 wide) at x 500 and a small one (id 1, 100 wide) at x 900
    // on y 250, and their slots at x 1300 and 1600 on y 750. The task source is the holder's.
    void MakeGame(float intro = 1.0f, float task = 1.0f, float lastCompliment = 2.0f)
    {
        // The canvas has to exist before the hints and shapes, which are parented to it.
        MakeCanvas();
        auto* kit = engine::SceneObject::Create("Kit");
        auto* voice = kit->AddComponent<engine::AudioSource>();
        auto* disappear = kit->AddComponent<engine::AudioSource>();
        auto* grab = kit->AddComponent<engine::AudioSource>();
        // This one source is shared by the sound holder and the controller, so a test can watch
        // the task voice here whichever of them plays it.
        taskSource = kit->AddComponent<engine::AudioSource>();
        disappear->SetClip(Clip("disappear", 0.1f));
        grab->SetClip(Clip("grab", 0.1f));
        auto* holder = sound = kit->AddComponent<CountingKit::SoundController>();
        holder->form = CountingKit::KitForm::SizeShapes;
        holder->audioSource = taskSource;
        megaphone = kit->AddComponent<CountingKit::MegaPhoneController>();
        megaphone->form = CountingKit::KitForm::SizeShapes;
        megaphone->soundController = holder;
        auto* hints = Rect("Hints", canvas, {960, 540}, {10, 10})->GetSceneObject();
        hint = hints->AddComponent<CountingKit::HintDragController>();

        auto* obj = engine::SceneObject::Create("Game");
        // The object stays inactive while its component is filled, so the controller does not
        // start on empty lists and null sources.
        obj->SetActive(false);
        controller = obj->AddComponent<GameController>();
        controller->voiceSource = voice;
        controller->audioDisAppear = disappear;
        controller->audioSound = grab;
        controller->taskSource = taskSource;
        controller->voices = {Clip("intro", intro), Clip("task", task)};
        // The clips follow the stages: c0 for the circles, c1 for the squares, c2 for the
        // triangles. Only the last is long by default, 2 s against 0.5 s, so a wait on the wrong
        // clip shows up in the finish time.
        controller->compliment = {Clip("c0", 0.5f), Clip("c1", 0.5f), Clip("c2", lastCompliment)};
        controller->sound = {Clip("appear", 0.1f), Clip("vanish", 0.1f)};
        controller->hintController = hint;
        controller->megaphoneController = megaphone;
        const char* names[] = {"Circle", "Square", "Triangle"};
        // Runs parallel to `names`: index s picks both the name prefix and the controller's list
        // for the stage.
        Objects* lists[] = {&controller->circleObjects, &controller->squareObjects, &controller->triangleObjects};
        for (int s = 0; s < 3; ++s) {
            Objects& list = *lists[s];
            auto make = [&](const std::string& what, engine::Vector2 at, float side) {
                auto* rt = Rect(names[s] + what, canvas, at, {side, side});
                // Shapes and slots start at zero scale, which is how the tests tell that a stage
                // has not popped in yet.
                rt->SetLocalScale({0, 0, 1});
                rt->GetSceneObject()->AddComponent<engine::Image>();
                // Only the circles begin active; an active square or triangle later proves that
                // its stage was opened.
                if (s > 0) rt->GetSceneObject()->SetActive(false);
                // The order of the calls below fixes the indices the tests use: 0 big shape, 1
                // small shape, 2 big slot, 3 small slot.
                list.push_back(rt->GetSceneObject());
                return rt->GetSceneObject();
            };
            auto* big = make("Big", {500, 250}, 200);
            auto* small = make("Small", {900, 250}, 100);
            auto* bigSlot = make("BigSlot", {1300, 750}, 200);
            auto* smallSlot = make("SmallSlot", {1600, 750}, 100);
            std::vector<engine::Ref<Slot>> slots;
            // Slots get their components before the shapes, because each shape is handed the
            // finished list of both slots of its stage.
            for (auto [object, id] : std::initializer_list<std::pair<engine::SceneObject*, int>>{{bigSlot, 0}, {smallSlot, 1}}) {
                auto* slot = object->AddComponent<Slot>();
                slot->id = id;
                slot->gameController = controller;
                slot->hintController = hint;
                slot->audioSuccess = object->AddComponent<engine::AudioSource>();
                slot->audioWrong = object->AddComponent<engine::AudioSource>();
                slot->audioWrong->SetClip(Clip("wrong", 0.3f));
                slots.push_back(slot);
            }
            for (auto [object, id] : std::initializer_list<std::pair<engine::SceneObject*, int>>{{big, 0}, {small, 1}}) {
                auto* drag = object->AddComponent<Draggable>();
                drag->id = id;
                drag->isSmal = id == 1;
                drag->gameController = controller;
                drag->slots = slots;
                // Disabled here so that a test finding a shape enabled knows the controller did
                // it.
                drag->SetEnabled(false);
                // Shapes of all stages collect here, two for each of three stages, six in the end;
                // the slots are not among them.
                controller->objects.push_back(object);
            }
        }
        // Activation comes last, and the seconds in the tests are counted from about this point.
        obj->SetActive(true);
    }

    // Meant for indices 0 and 1 only; 2 and 3 are slots and carry no Draggable.
    Draggable* Shape(const Objects& list, int i) const { return list[size_t(i)]->GetComponent<Draggable>(); }
    engine::Vector2 At(engine::SceneObject* object) const
    {
        const auto p = object->GetTransform()->Position();
        return {p.x, p.y};
    }
    // Down, a move a frame, and (when `release`) up.
    void Drag(engine::Vector2 from, engine::Vector2 to, bool release = true, int steps = 12)
    {
        // With `release` false the finger stays down after the carry, and the test must lift touch
        // 0 itself.
        engine::test::TouchCarry(*engine, from, to, steps);
        if (!release) return;
        engine::test::TouchLift(*engine);
    }
    // Both shapes of a stage onto their slots.
    void PlaceStage(const Objects& list)
    {
        // A shape's own slot is the one with the same id, so this works for each stage whatever
        // the order of its slots. The ten frames after each lift are counted on by the finish test
        // when it works out the frame of the last placement.
        for (int i = 0; i < 2; ++i) {
            auto* shape = Shape(list, i);
            Slot* own = nullptr;
            for (const auto& slot : shape->slots)
                if (slot->id == shape->id) own = slot.Get();
            Drag(At(shape->GetSceneObject()), At(own->GetSceneObject()));
            Step(10);
        }
    }
    GameController* controller = nullptr;
    CountingKit::HintDragController* hint = nullptr;
    engine::AudioSource* taskSource = nullptr;
};

TEST_F(ShapesTest, TheOverlapMustCoverHalfOfTheSlotOrHalfOfASmallShape)
{
    MakeCanvas();
    auto* slotRect = Rect("Slot", canvas, {1000, 500}, {200, 200});
    auto* slot = slotRect->GetSceneObject()->AddComponent<Slot>();
    auto* shapeRect = Rect("Shape", canvas, {1000, 500}, {200, 200});
    auto* shape = shapeRect->GetSceneObject()->AddComponent<Draggable>();
    // One placement against the 200 × 200 slot centred on (1000, 500): `dx` shifts the shape's
    // centre to the right. Half of the slot is 20000 square pixels, half of a small 100 × 100
    // shape is 5000. At dx 100 the small shape spans x 1050 to 1150 and the slot ends at 1100, so
    // 50 × 100 = 5000 is inside and just passes. In the scaled case the corner lies at 950 and the
    // layout width reaches to 1150, which leaves 950 to 1100, or 150, inside.
    struct Case {
        float side;
        bool small;
        float dx;
        float scale;
        bool passes;
    };
    const Case cases[] = {
        {200, false, 90, 1, true},   // 110 × 200 of the slot's 200 × 200
        {200, false, 110, 1, false}, // 90 × 200
        {200, false, 100, 1, true},  // exactly half: greater or equal
        {100, true, 0, 1, true},     // wholly inside a bigger slot
        {100, true, 100, 1, true},   // half of the small shape inside, on the slot's edge
        {100, true, 110, 1, false},
        {100, false, 0, 1, false},   // a big-shape test: 100 × 100 is a quarter of the slot
        {200, false, 0, 0.5f, true}, // from its scaled corner with its layout size: 150 × 150
    };
    for (const Case& c : cases) {
        // Size, scale and position are all set again for each case, since the same shape serves
        // them all and would otherwise keep values of the case before.
        shapeRect->SetSizeDelta({c.side, c.side});
        shapeRect->SetLocalScale({c.scale, c.scale, 1});
        shapeRect->SetPosition({1000 + c.dx, 500, 0});
        shape->isSmal = c.small;
        EXPECT_EQ(shape->IsObjectWithinParentWithOverlap(*slot), c.passes) << c.side << " at " << c.dx;
    }
    // The raw differences here are 10 - 20 = -10 on both axes. Unclamped, their product would be
    // +100, and two rectangles far apart would seem to overlap.
    const auto overlap = Draggable::RectOverlap({0, 0, 10, 10}, {20, 20, 5, 5});
    EXPECT_EQ(overlap.width, 0) << "apart: no size, never negative";
    EXPECT_EQ(overlap.height, 0);
}

TEST_F(ShapesTest, ThreeStagesArePlacedInTheDragAndTheFinishWaitsTheSquaresCompliment)
{
    MakeGame();
    Step(Frames(1.0f));
    EXPECT_EQ(controller->circleObjects[0]->GetTransform()->LocalScale().x, 0) << "the circles wait 2 s";
    // Now about 3 s in: the circles' 2 s wait has passed with a second left for the pop, yet the 4
    // s mark for dragging is still ahead.
    Step(Frames(1.0f) + Frames(1.0f) + 5);
    EXPECT_NEAR(controller->circleObjects[3]->GetTransform()->LocalScale().x, 1, 0.01f) << "all four popped in";
    EXPECT_FALSE(Shape(controller->circleObjects, 0)->Enabled()) << "draggable only 4 s after the start";
    Step(Frames(1.1f));
    ASSERT_TRUE(Shape(controller->circleObjects, 0)->Enabled());

    auto* big = Shape(controller->circleObjects, 0);
    // The finger is held down at the end, so the placement seen next can only have come from the
    // drag and not from the release.
    Drag(At(big->GetSceneObject()), At(controller->circleObjects[2].Get()), false);
    EXPECT_TRUE(big->isTouched) << "placed while the finger is still down";
    EXPECT_EQ(controller->progress, 1);
    // The late lift must not count the shape again; the progress of 2 after the next shape
    // confirms it.
    engine::InputSimulator::TouchUp(0);
    Step(40);
    EXPECT_EQ(big->GetTransform()->Parent(), controller->circleObjects[2]->GetTransform());
    EXPECT_NEAR(big->GetTransform()->LocalPosition().x, 0, 0.5f) << "settled into the slot's centre";
    EXPECT_FALSE(big->Enabled());

    Drag(At(Shape(controller->circleObjects, 1)->GetSceneObject()), At(controller->circleObjects[3].Get()));
    EXPECT_EQ(controller->progress, 2);
    // The first 0.5 s is the length of the circles' compliment c0; the extra frames are slack.
    Step(Frames(0.5f + 0.8f + 0.7f) + 10);
    EXPECT_FALSE(controller->circleObjects[0]->ActiveSelf()) << "the circles shrank away";
    ASSERT_TRUE(controller->squareObjects[0]->ActiveSelf());
    PlaceStage(controller->squareObjects);
    // Progress runs on through the stages: two circles and two squares make 4.
    EXPECT_EQ(controller->progress, 4);
    Step(Frames(0.5f + 0.5f + 0.7f) + 10);
    ASSERT_TRUE(controller->triangleObjects[0]->ActiveSelf()) << "popped in while the squares still shrank";
    EXPECT_EQ(hub->Count("finish"), 0);
    PlaceStage(controller->triangleObjects);
    // PlaceStage has just stepped ten frames past the last lift, so taking ten off gives the frame
    // of the last placement. The finish is then expected 2.0 + 0.5 = 2.5 s later, within three
    // frames, and the 3 s stepped next leave room for it.
    const int placed = engine::Time::FrameCount() - 10;
    Step(Frames(3.0f));
    ASSERT_EQ(hub->Count("finish"), 1);
    EXPECT_NEAR(hub->FrameOf("finish") - placed, Frames(2.0f + 0.5f), 3)
        << "the triangles' compliment, then the length of the squares'";
    // A second completion by hand must not send another finish.
    controller->Complete();
    Step(Frames(3.0f));
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(ShapesTest, APlacementDuringTheTaskVoiceRoutineStopsWhatItHasNotDoneYet)
{
    // Two voices of 3 s keep the opening routine busy until 6 s, while the shapes are draggable by
    // 4.2 s. That leaves a window in which a placement meets the task voice still running.
    MakeGame(3.0f, 3.0f);
    Step(Frames(4.2f));
    ASSERT_TRUE(Shape(controller->circleObjects, 0)->Enabled());
    // The step after this goes to the frame of 6.5 s rather than by a fixed amount, because the
    // two drags have already used up some frames.
    PlaceStage(controller->circleObjects);
    // The routine would have shown the button at 6 s.
    Step(Frames(6.5f) - engine::Time::FrameCount());
    EXPECT_EQ(hub->Count("hideMegafone"), 1) << "only the circles' compliment hid the icon";
    EXPECT_EQ(hub->Count("showRepeat"), 1) << "the button first shown when the compliment ended";
    EXPECT_GT(hub->FrameOf("showRepeat"), hub->FrameOf("showMegafone", 1));
}

TEST_F(ShapesTest, TheRepeatPressIsTakenOnlyWhenAllowedAndDoesNotRestartAPlayingTask)
{
    MakeGame();
    // Intro and task last 1 s each, so by 2.2 s both have been spoken.
    Step(Frames(2.2f));
    ASSERT_TRUE(megaphone->CanPlayTask()) << "allowed once the task has been spoken";
    // The opening has already shown the icon, so presses are judged by the increase over this
    // count.
    const int icons = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), icons + 1);
    EXPECT_TRUE(taskSource->IsPlaying()) << "the holder's clip is spoken again";
    EXPECT_EQ(taskSource->Clip()->Name(), "task");
    // Comes one frame after the first press, well inside the replay of the 1 s clip.
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), icons + 1) << "a press during a replay is ignored";
    Step(Frames(2.0f));
    ASSERT_TRUE(Shape(controller->circleObjects, 0)->Enabled());
    GameEventManager::TriggerButtonRepetitionClick();
    // Stops halfway through the 1 s clip; the drag that follows has to fit into the other half,
    // which the check on the playing source confirms.
    Step(Frames(0.5f));
    // A placement during the replay allows the next press; the task still speaks and goes on.
    auto* big = Shape(controller->circleObjects, 0);
    Drag(At(big->GetSceneObject()), At(controller->circleObjects[2].Get()));
    ASSERT_TRUE(megaphone->CanPlayTask());
    ASSERT_TRUE(taskSource->IsPlaying());
    // A restart would drop the play time back to near zero, so a later time after the press proves
    // that the clip ran on.
    const float time = taskSource->Time();
    const int before = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), before + 1) << "the icon shows for the clip's length";
    EXPECT_GT(taskSource->Time(), time) << "not restarted";
}

TEST_F(ShapesTest, AWrongReleaseShakesHomeAndIgnoresPressesUntilItIsBack)
{
    MakeGame();
    Step(Frames(4.2f));
    auto* small = Shape(controller->circleObjects, 1);
    // Home is kept as a local position, the same measure the checks at the end use.
    const auto home = small->GetTransform()->LocalPosition();
    auto* bigSlot = controller->circleObjects[2]->GetComponent<Slot>();
    Drag(At(small->GetSceneObject()), At(bigSlot->GetSceneObject()));
    EXPECT_TRUE(small->isWrong);
    EXPECT_TRUE(bigSlot->audioWrong->IsPlaying());
    EXPECT_FALSE(small->isTouched) << "a small shape inside the big slot is not its place";
    EXPECT_TRUE(hint->timerIsRunning) << "the release re-arms the hint";
    Step(10);
    // A press while it shakes home stops the hint; its drag and release do nothing else.
    const auto during = small->GetTransform()->Position();
    // The touch begins where the shape is at this moment of its way home, so it really hits the
    // shape.
    Drag({during.x, during.y}, {during.x + 300, during.y});
    EXPECT_FALSE(small->isHold);
    EXPECT_TRUE(hint->timerIsRunning);
    Step(Frames(1.0f));
    EXPECT_FALSE(small->isWrong);
    EXPECT_FALSE(small->isMove);
    EXPECT_NEAR(small->GetTransform()->LocalPosition().x, home.x, 0.5f);
    EXPECT_EQ(controller->progress, 0);

    const auto at = small->GetTransform()->Position();
    // From about (900, 250) this lets go near (1050, 150), far from the slots on y 750, so no
    // wrong sound or shake applies, just the way back.
    Drag({at.x, at.y}, {at.x + 150, at.y - 100});
    Step(Frames(0.6f));
    EXPECT_NEAR(small->GetTransform()->LocalPosition().x, home.x, 0.5f) << "let go over no slot, it flies home";
    EXPECT_FALSE(small->isMove);
}

TEST_F(ShapesTest, ALetGoOverItsOwnSlotThatTheDragDidNotPlaceIsPlacedNotStuck)
{
    MakeGame();
    Step(Frames(4.2f));
    auto* big = Shape(controller->circleObjects, 0);
    auto* slot = controller->circleObjects[2].Get();
    // Over its slot without a drag having moved it there (a press and a release only).
    big->GetTransform()->SetPosition(slot->GetTransform()->Position());
    // The event is built by hand and passed straight to the handlers, so no drag handler runs
    // between press and release. OnPointerUp must therefore find the slot by itself.
    engine::PointerEventData press(engine::EventSystem::Current());
    press.position = At(big->GetSceneObject());
    big->OnPointerDown(press);
    big->OnPointerUp(press);
    EXPECT_TRUE(big->isTouched) << "placed, rather than left where no press could take it again";
    EXPECT_EQ(controller->progress, 1);
}

TEST_F(ShapesTest, AControllerGoneDuringTheOpeningWaitsRunsNothingAfterThem)
{
    MakeGame();
    Step(Frames(1.0f));
    // Both references are taken before the destruction, since the controller and its lists cannot
    // be read after it. The Ref also tells whether the shape itself outlived the controller.
    auto shape = engine::Ref<Draggable>(Shape(controller->circleObjects, 0));
    auto circle = controller->circleObjects[0];
    engine::Object::Destroy(controller->GetSceneObject());
    // Reaches about 6 s, past both the 2 s pop-in and the 4 s enabling that must no longer happen.
    Step(Frames(5.0f));
    EXPECT_EQ(circle->GetTransform()->LocalScale().x, 0) << "the circles never pop in";
    ASSERT_TRUE(shape);
    EXPECT_FALSE(shape->Enabled());
}

} // namespace
} // namespace GameContents::TaskelCompany_sort_by_size_shapes::test
