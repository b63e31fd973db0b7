// The drag mazes through the frame loop with simulated touches: the steering dragger, the two
// characters, the hint wait and hand, the repeat press, the final routines and the way the path
// finder gives the hand.
#include "GameContents/kits/mazes/DragMazeToolkit.h"
#include "GameContents/kits/mazes/FloorCell.h"
#include "GameContents/kits/mazes/MazeGameLogicElement.h"
#include "GameContents/kits/mazes/MazeLoader.h"
#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/mazes/Pathfinder.h"
#include "GameContents/kits/mazes/PlayerControllerMaze2.h"
#include "GameContents/kits/mazes/drag/DraggerForRigidbody2D.h"
#include "GameContents/kits/mazes/drag/PlayerController.h"
#include "GameContents/kits/mazes/testing/MazeSolver.h"

#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

namespace GameContents::Mazes {
using ::engine::testing::PrintTo; // the drag forms print by their number
}

namespace GameContents::Mazes::test {
namespace {

using Toolkit::test::KitTest;
using Form = MazeSettings::DragForm;

// Despite its name this one goes on the walker's own rig in MakeCharacter; the hand in MakeStep
// gets the timed one below.
const char* kHandSkeleton = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "animations": {"tap": {"bones": {}}, "release": {"bones": {}}, "idle": {"bones": {}}, "walk": {"bones": {}}}})";

// The animations' lengths: the empty ones above last no time; these give "tap" 0.3 s.
const char* kTimedSkeleton = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "animations": {
    "tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 0.8, "y": 0.8}]}}},
    "release": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1.1, "y": 1.1}]}}},
    "idle": {"bones": {}}, "walk": {"bones": {}}, "action": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.2, "y": 1.2}]}}}}})";

// Runs each test once per drag form on a world-space canvas with real touch handling. A test calls
// MakeMaze if it needs a path, then MakeCharacter, then MakeStep if it needs the maze step and its
// runner. The forms differ in the controller that MakeCharacter adds; the rest of the scene is
// shared.
class DragMazeTest : public KitTest, public ::testing::WithParamInterface<Form> {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        engine::RegisterAnim(engine->GetRegistry()); // the hand is copied from its template
        UseSquareWorldScreen();
        MazeSettings settings;
        settings.dragForm = GetParam();
        // The final action belongs to the picture form; the walker is registered without it.
        settings.finalAction = GetParam() == Form::Picture;
        drag = RegisterModule(DragMazeToolkit(), "Drag.");
        RegisterFamily(engine->GetRegistry(), drag, "Drag.", settings);
        // Simulated touches reach the character through the usual UI path: the canvas needs the
        // camera and a raycaster, and the event system below needs an input module.
        canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        auto* c = canvas->AddComponent<engine::Canvas>();
        c->SetRenderMode(engine::RenderMode::WorldSpace);
        c->SetWorldCamera(engine::SceneObject::FindWithTag("MainCamera")->GetComponent<engine::Camera>());
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
    }
    bool Walker() const { return GetParam() == Form::Walker; }

    std::shared_ptr<engine::SkeletonData> Skeleton(const char* json) { return engine::SkeletonData::FromJson(json, "test"); }

    // A character of radius 0.3 at `at` (world units, a square of 1.2 taking the touches), free
    // to move, steered by the dragger.
    void MakeCharacter(engine::Vector3 at, engine::Vector3 goalAt = {4, 4, 0}, float threshold = 0.5f)
    {
        goal = engine::SceneObject::Create("Goal")->GetTransform();
        goal->SetPosition(goalAt);
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Character");
        // The object stays inactive until all components and fields are in place, since enabling
        // it earlier would run the controller without its dragger, target or clips.
        obj->SetActive(false);
        obj->GetTransform()->SetParent(canvas->GetTransform(), false);
        obj->GetTransform()->SetPosition(at);
        static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({1.2f, 1.2f});
        auto* body = obj->AddComponent<engine::Rigidbody2D>();
        // Without gravity the body moves by the dragger's pull alone, which the position checks
        // rely on.
        body->SetGravityScale(0);
        obj->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        dragger = drag->Add<DraggerForRigidbody2D>(obj);
        dragger->target = obj->GetTransform();
        // Exactly one of walker and picture is set here; the other stays null, and Blocked and the
        // tests choose by that.
        if (Walker()) {
            auto* rig = obj->AddComponent<engine::SkeletonGraphic>();
            rig->SetSkeletonDataAsset(Skeleton(kHandSkeleton));
            walker = drag->Add<PlayerController>(obj);
            walker->rigVisual = rig;
            walker->dadc = dragger;
            walker->target = goal;
            walker->threshold = threshold;
            walker->get = Clip("get", 0.1f);
            walker->steps = Clip("steps", 0.3f);
        } else {
            obj->AddComponent<engine::Image>();
            picture = drag->Add<PlayerControllerMaze2>(obj);
            picture->dadc = dragger;
            picture->target = goal;
            picture->threshold = threshold;
            picture->get = Clip("get", 0.1f);
        }
        obj->SetActive(true);
        character = obj;
    }
    // Touches are given in screen pixels while the tests think in world units, so each touch
    // position passes through the main camera.
    engine::Vector2 Screen(engine::Vector3 world)
    {
        auto* cam = engine::Camera::Main();
        const engine::Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector2 BodyAt() const { return character->GetComponent<engine::Rigidbody2D>()->Position(); }
    bool Blocked() const { return walker ? walker->IsBlocked() : picture->IsBlocked(); }

    // A 5x5 maze of cells of size 2 around the origin (seeded), built at the next frame.
    void MakeMaze()
    {
        // A fixed seed gives the same walls in each run. Five cells of size 2 around the origin
        // have their centres at -4, -2, 0, 2 and 4, so a character near (-4, -4) and the default
        // goal at (4, 4) stand in opposite corner cells.
        engine::Random::InitState(4);
        auto* loader = drag->Add<MazeLoader>(engine::SceneObject::Create("MazeLoader"));
        loader->columns = loader->rows = 5;
        auto* floor = engine::SceneObject::Create("Floor");
        // The floor cell serves as a template and is kept inactive, so it does not take part in
        // the scene itself.
        floor->SetActive(false);
        loader->floor = drag->Add<FloorCell>(floor);
        loader->floorHolder = engine::SceneObject::Create("Floors")->GetTransform();
    }

    // The maze step with its hand, on a runner, the path finder beside it.
    void MakeStep(float time = 2)
    {
        finder = drag->Add<Pathfinder>(engine::SceneObject::Create("Pathfinder"));
        auto* hand = engine::SceneObject::CreateWith<engine::RectTransform>("Hand");
        // The hand is a template as well; the step works with a copy, which the last test looks
        // for as "Hand(Clone)".
        hand->SetActive(false);
        auto* rig = hand->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(Skeleton(kTimedSkeleton));
        // The qualification is needed because this class's own MakeStep hides the one of the base
        // fixture.
        step = KitTest::MakeStep<MazeGameLogicElement>("MazeStep", drag.get());
        step->GetTransform()->SetParent(canvas->GetTransform(), false);
        step->pathfinder = finder;
        step->cursor = rig;
        step->time = time;
        step->repetitionAudio = Clip("repeat", 0.5f);
        step->rightAudio = Clip("right", 0.2f);
        step->finalAudio = Clip("final", 0.5f);
        step->waitWhilePlaying = true;
        runner = Runner({step}, 0, 1, drag.get());
        Start(runner);
        // These two frames already count towards the wait, which matters for the frame sums in the
        // tests.
        Step(2);
    }
    // Searches the scene on each call instead of returning the step field, so it yields null after
    // the step has been destroyed, where the field would dangle.
    MazeGameLogicElement* Current() const { return engine::SceneObject::FindObjectOfType<MazeGameLogicElement>(); }

    std::shared_ptr<Toolkit::ModuleContext> drag;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* character = nullptr;
    engine::Transform* goal = nullptr;
    DraggerForRigidbody2D* dragger = nullptr;
    // Null for the picture form, as picture is for the walker.
    PlayerController* walker = nullptr;
    PlayerControllerMaze2* picture = nullptr;
    Pathfinder* finder = nullptr;
    MazeGameLogicElement* step = nullptr;
    Toolkit::GameLogic* runner = nullptr;
};

// Checks the pull in three situations: a finger too near to pull, a finger leading the body
// slowly, and no finger at all.
TEST_P(DragMazeTest, TheBodyHeadsForTheFingerAndRestsWithinThreeTenthsOfIt)
{
    MakeCharacter({0, 0, 0});
    Step();
    using engine::InputSimulator;
    InputSimulator::TouchDown(0, Screen({0, 0, 0}));
    Step(2);
    ASSERT_TRUE(dragger->IsDragged());
    InputSimulator::TouchMove(0, Screen({0.25f, 0, 0}));
    Step(30);
    EXPECT_NEAR(BodyAt().x, 0, 0.02f) << "a finger within 0.3 units gives no pull";
    // The finger moves on slowly; the body follows at up to 5 units a second and stays under it.
    for (int i = 1; i <= 60; ++i) {
        // The finger covers 1.5 units in 60 frames, from 0.25 to 1.75. That is 1.5 units a second,
        // well under the body's 5, so the body keeps up and the finger stays on it.
        InputSimulator::TouchMove(0, Screen({0.25f + 1.5f * float(i) / 60, 0, 0}));
        Step();
    }
    Step(30);
    EXPECT_TRUE(dragger->IsDragged()) << "the finger never left the character";
    // The body comes to rest about 0.3 behind the finger, near 1.45; the limits 1.43 and 1.4 leave
    // a little slack for that.
    EXPECT_NEAR(BodyAt().x, 1.75f, 0.32f);
    EXPECT_GT(BodyAt().x, 1.4f);
    InputSimulator::TouchUp(0);
    Step(2);
    EXPECT_FALSE(dragger->IsDragged());
    // The place is taken after the release has been handled, so the check below measures drift
    // alone.
    const float rest = BodyAt().x;
    Step(30);
    EXPECT_NEAR(BodyAt().x, rest, 0.01f) << "after a release the pull point is the body's own place";
}

// Follows one finger through press, slide off, slide back, slide off and lift, counting the
// family's drag events at each stage.
TEST_P(DragMazeTest, ASlideOffIsAReleaseAReEntryResumesAndTheLiftIsASecondRelease)
{
    MakeCharacter({0, 0, 0});
    MakeStep(2);
    int starts = 0, ends = 0;
    std::vector<engine::Vector3> reported;
    auto& family = drag->Family<MazesFamily>();
    // The listeners capture locals of this test by reference, so they have to be removed from the
    // family before the test returns.
    engine::Event<>::Listener a([&] { ++starts; }), b([&] { ++ends; });
    engine::Event<engine::Vector3>::Listener c([&](engine::Vector3 p) { reported.push_back(p); });
    family.StartDrag.Add(a);
    family.EndDrag.Add(b);
    family.PlayerPositionUpdatedAction.Add(c);
    using engine::InputSimulator;
    InputSimulator::TouchDown(0, Screen({0, 0, 0}));
    Step(2);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(Current()->Waiting()) << "a press cancels the wait";
    // The touch square reaches 0.6 from the centre and the body moves at most 5 units a second,
    // about 0.17 in two frames, so a jump to 3 leaves it behind.
    InputSimulator::TouchMove(0, Screen({3, 0, 0})); // faster than the body: off it
    Step(2);
    EXPECT_EQ(ends, 1) << "sliding off ends the drag";
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_TRUE(Current()->Waiting()) << "and starts a new wait";
    // The body has been pulled along meanwhile, so the finger returns to where it is now and not
    // to the origin.
    InputSimulator::TouchMove(0, Screen({BodyAt().x, BodyAt().y, 0}));
    Step(2);
    EXPECT_EQ(starts, 2) << "sliding back on resumes";
    InputSimulator::TouchMove(0, Screen({3, 0, 0}));
    Step(2);
    InputSimulator::TouchUp(0);
    Step(2);
    // The three ends are the first slide off, the second one and the lift itself, against two
    // starts. Code that listens to both events cannot assume that they come in pairs.
    EXPECT_EQ(ends, 3) << "the lift after a slide-off is a second release";
    family.StartDrag.Remove(a);
    family.EndDrag.Remove(b);
    family.PlayerPositionUpdatedAction.Remove(c);
}

TEST_P(DragMazeTest, AfterTheWaitTheHandRunsTheWayAndAPressHidesItWhileTheRunGoesOn)
{
    // The maze is set up first because the path finder needs its cells, and the loader builds them
    // a frame later.
    MakeMaze();
    MakeCharacter({-4, -4.05f, 0});
    MakeStep(2);
    Step();
    // The path starts from the last position reported to the finder. No drag has reported one
    // here, so the test does it by hand.
    finder->UpdatePlayerPosition({-4, -4.05f, 0});
    std::vector<engine::Vector3> points;
    ASSERT_TRUE(finder->FindPath(points));
    ASSERT_FALSE(points.empty());
    Mazes::Hint* hand = Current()->HandHint();
    ASSERT_TRUE(hand);
    EXPECT_FALSE(hand->Cursor()->GetSceneObject()->ActiveSelf());
    // The wait of 2 s is 120 frames. MakeStep used 2 and the single step above 1, so this stops at
    // 117, just before the hand is due; the next 6 lead to 123, just after.
    Step(114);
    EXPECT_FALSE(hand->Cursor()->GetSceneObject()->ActiveSelf()) << "the wait is 2 s";
    Step(6);
    ASSERT_TRUE(hand->Cursor()->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(hand->Cursor()->GetTransform()->Position().x, points[0].x, 1e-3f) << "it shows at the first point";
    // The tap animation lasts 0.3 s, which is 18 frames, so 26 are enough to get past it and into
    // the run.
    Step(20 + 6);
    EXPECT_TRUE(hand->Running()) << "after the tap it runs along the way";
    // The press handler is called directly with empty event data, so the test does not depend on
    // where a touch would land.
    picture ? picture->Down({}) : walker->Down({});
    EXPECT_FALSE(hand->Cursor()->GetSceneObject()->ActiveSelf()) << "a press hides the hand";
    EXPECT_TRUE(hand->Running()) << "the run goes on unseen";
    EXPECT_FALSE(Current()->Waiting());
    // The limit of 600 frames is 10 s; the run's length depends on the way through the maze.
    ASSERT_TRUE(StepUntil([&] { return !hand->Running(); }, 600));
    EXPECT_TRUE(Current()->Waiting()) << "its end starts a new wait";
}

// The step shows the repeat button when it starts, a press swaps it for the megaphone while the
// clip plays, and the end of the clip brings it back, hence two showRepeat calls.
TEST_P(DragMazeTest, ARepeatPressPlaysTheTaskClipOnceAtATimeWithTheMegaphone)
{
    MakeCharacter({0, 0, 0});
    // A wait of 8 s is 480 frames, longer than this test runs, so no hint comes in between.
    MakeStep(8);
    EXPECT_EQ(hub->Count("showRepeat"), 1) << "the step shows the repeat button";
    GameEventManager::TriggerButtonRepetitionClick();
    Step(10);
    // Only 10 of the clip's 30 frames have passed, so this press falls into the playback.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "a second press while it plays does nothing";
    // The button is hidden by the first press, which makes this frame the start of the measured
    // 30.
    const int pressed = hub->FrameOf("hideRepeat");
    ASSERT_TRUE(StepUntil([&] { return hub->Count("hideMegafone") > 0; }, 120));
    EXPECT_NEAR(hub->FrameOf("hideMegafone") - pressed, 30, 1) << "the megaphone for the clip's length";
    EXPECT_EQ(hub->Count("showRepeat"), 2);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), 2);
}

TEST_P(DragMazeTest, ReachingTheTargetEndsTheStepAfterItsClipsAndTheRunnerFinishes)
{
    // The goal is 0.4 away and the threshold 0.5, so the character is in reach from the start. The
    // finger's move of 0.2 stays within the 0.3 that gives no pull, so arriving does not depend on
    // the body travelling.
    MakeCharacter({0, 0, 0}, {0.4f, 0, 0}, 0.5f);
    MakeStep(8);
    using engine::InputSimulator;
    InputSimulator::TouchDown(0, Screen({0, 0, 0}));
    Step(2);
    InputSimulator::TouchMove(0, Screen({0.2f, 0, 0})); // a drag event for the picture
    Step(2);
    EXPECT_TRUE(Blocked()) << "reached during the drag";
    // Taken up to a few frames after the real arrival, which the tolerance of 3 below allows for.
    const int arrived = Frame();
    InputSimulator::TouchUp(0);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 300));
    EXPECT_TRUE(log->Contains("EndGameLevel"));
    // 0.1 s is 6 frames and the final clip of 0.5 s is 30.
    EXPECT_NEAR(Frame() - arrived, 6 + 30, 3) << "0.1 s, then the final clip to its end";
    // The forms end differently: the walker's body is made static so that nothing moves it any
    // more, the picture is faded out.
    if (Walker()) {
        EXPECT_EQ(character->GetComponent<engine::Rigidbody2D>()->BodyType(), engine::RigidbodyType2D::Static);
    } else {
        EXPECT_NEAR(character->GetComponent<engine::Image>()->Color().a, 0.0f, 1e-3f);
    }
    EXPECT_FALSE(log->Contains("!!!!!!!!!")) << "the runner writes no start line";
    EXPECT_EQ(log->Count("GameComplete"), 1);
}

// Destroys the step while its hint is under way and then lets time pass, so that a callback left
// behind would run against the destroyed object.
TEST_P(DragMazeTest, AWaitOrARunDueAfterTheStepIsGoneDoesNothing)
{
    MakeMaze();
    MakeCharacter({-4, -4.05f, 0});
    MakeStep(1);
    finder->UpdatePlayerPosition({-4, -4.05f, 0});
    // The wait of 1 s is 60 frames and MakeStep used 2, so at 72 the hand is in its tap or already
    // running.
    Step(70);
    ASSERT_TRUE(Current()->HandHint()->Running() || Current()->HandHint()->Cursor()->GetSceneObject()->ActiveSelf());
    engine::Object::Destroy(Current()->GetSceneObject()); // the hand's run dies with it
    Step(2);
    // Four seconds are well beyond another wait of 1 s, so a wait started by mistake would come
    // due within them.
    Step(240);
    EXPECT_EQ(Current(), nullptr);
    // The copy of the hand has to go with the step, or it would stay in the scene without an
    // owner.
    EXPECT_EQ(engine::SceneObject::Find("Hand(Clone)"), nullptr);
}

// The suffix generator gives each form a readable test name in place of an index.
INSTANTIATE_TEST_SUITE_P(Forms, DragMazeTest, ::testing::Values(Form::Walker, Form::Picture),
                         [](const auto& info) { return info.param == Form::Walker ? "Walker" : "Picture"; });

} // namespace
} // namespace GameContents::Mazes::test
