// The catch game in the frame loop, on an overlay canvas: a target with its gauge and seven
// items whose places circle about the middle, made in code with the kit in its catch form.
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/CircleMoving.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/GameController.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/Item.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/Register.h"

#include "GameContents/kits/puzzle_kit/testing/PuzzleGameTest.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <cmath>

namespace GameContents::PoradinCompany_puzzles_7c563b06::test {
namespace {

// Builds the whole game in code for each test. MakeScene wires it up, Start sets it going, and
// times are then counted in frames from startFrame at 60 frames a second.
class CatchGameTest : public PuzzleKit::test::PuzzleGameTest {
protected:
    void SetUp() override
    {
        PuzzleGameTest::SetUp();
        SetUpGame(Register);
    }

    // The parameters let a test leave items out or hold the places still with speed 0; by default
    // the places circle.
    void MakeScene(int items = 7, float speed = 0.2f)
    {
        MakeCanvas();
        MakeKitAudio(PuzzleKit::PuzzleKitForm::CatchItems);
        hint = MakeHint<CountingKit::HintTapController, CountingKit::HintTap>({10, 20});

        auto* middle = Rect("Middle", canvas, {800, 500});
        middleObj = middle->GetSceneObject();
        auto* target = Rect("Target", canvas, {800, 500}, {200, 200});
        // Starts unseen, so an alpha of 1 later on shows that the controller's opening fade ran.
        target->GetSceneObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
        auto* centre = Rect("Centre", target, {0, 0});
        auto* gaugeObj = Rect("Gauge", canvas, {800, 100}, {400, 40})->GetSceneObject();
        gauge = gaugeObj->AddComponent<engine::Slider>();
        // One unit for each catch, as the controller moves the gauge to Index.
        gauge->SetMaxValue(7);

        controller = MakeController<GameController>(controllerObj, hint);
        controller->item = target->GetSceneObject();
        controller->slider = gauge;
        controller->final = PuzzleKit::SoundEffect{Clip("final", 0.5f), 1};
        controller->voice.Intro = Clip("intro", 1);
        controller->voice.Task = Clip("task", 1);
        controller->voice.About = Clip("about", 1.5f);
        for (int i = 0; i < items; ++i) {
            // Spreads the places evenly round the circle in radians. Of seven, place 2 has a = 2 *
            // 6.2832 / 7 = 1.795 and stands near (722, 841).
            const float a = float(i) * 6.2832f / float(items);
            auto* place = Rect("Place" + std::to_string(i), canvas, {800 + 350 * std::cos(a), 500 + 350 * std::sin(a)});
            auto* circle = place->GetSceneObject()->AddComponent<CircleMoving>();
            circle->center = middle->GetSceneObject();
            // CircleMoving measures its radius but takes its angle from this field, so it needs
            // the angle the place was laid out with, or the place would jump at its first update.
            circle->angle = a;
            circle->angularSpeed = speed;
            auto* r = Rect("Item" + std::to_string(i), canvas, {800, 950}, {120, 120});
            r->GetSceneObject()->AddComponent<engine::Image>();
            // Item::Start looks this group up, and the catch fades it.
            r->GetSceneObject()->AddComponent<engine::CanvasGroup>();
            auto* item = r->GetSceneObject()->AddComponent<Item>();
            item->audioPlayer = player;
            item->center = centre->GetSceneObject();
            item->gameController = controller;
            item->itemSound.getClip = Clip("get", 0.1f);
            item->itemSound.fillClip = Clip("fill", 0.1f);
            controller->itemList.push_back(r->GetSceneObject());
            controller->startPosList.push_back(place->GetSceneObject());
        }
    }
    // Activating the object lets the controller's Start run, so the scene must be fully wired
    // before this call.
    void Start()
    {
        controllerObj->SetActive(true);
        startFrame = engine::Time::FrameCount();
    }
    Item* ItemAt(int i) const { return controller->itemList[size_t(i)]->GetComponent<Item>(); }
    // World x and y serve as screen coordinates here, as the canvas is an overlay.
    engine::Vector2 ScreenOf(int i) const
    {
        const auto p = controller->itemList[size_t(i)]->GetTransform()->Position();
        return {p.x, p.y};
    }
    // Reads the item's position at the moment of the touch, since items move. One frame passes
    // with the finger down, so the touch is seen before it lifts; a tap takes two frames in all.
    void TapItem(int i)
    {
        engine::InputSimulator::TouchDown(0, ScreenOf(i));
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    CountingKit::HintTapController* hint = nullptr;
    engine::Slider* gauge = nullptr;
    engine::SceneObject* controllerObj = nullptr;
    engine::SceneObject* middleObj = nullptr;
    GameController* controller = nullptr;
    int startFrame = 0;
    engine::Vector3 Middle() const { return middleObj->GetTransform()->Position(); }
};

// An item has joined once its parent is its place, which happens as it sets out and not when it
// arrives.
TEST_F(CatchGameTest, ItemsJoinTheirCirclingPlacesAtTheirTimesAndTheTaskComesAtTwoSeconds)
{
    MakeScene();
    Start();
    // -1 marks an item that has not joined; one that never does keeps it and fails the time check
    // below.
    std::vector<float> joined(7, -1);
    // The last item is due at 2.2 s, well inside this window.
    while (engine::Time::FrameCount() - startFrame < Frames(3.5f)) {
        Step();
        for (int i = 0; i < 7; ++i)
            if (joined[size_t(i)] < 0 && controller->itemList[size_t(i)]->GetTransform()->Parent() ==
                                             controller->startPosList[size_t(i)]->GetTransform())
                joined[size_t(i)] = float(engine::Time::FrameCount() - startFrame) / 60.0f;
    }
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(joined[size_t(i)], 1.0f + 0.2f * float(i), 2.5f / 60.0f) << i;
    // The announcement follows 0.5 s of delay, the fade and another 0.5 s, so 2.0 s leaves one
    // second for the fade.
    EXPECT_NEAR(float(hub->FrameOf("showMegafone") - startFrame) / 60.0f, 2.0f, 2.5f / 60.0f);
    EXPECT_NEAR(controller->item->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f, 1e-3f);
    Step(Frames(1.0f));
    // Riding their places round the middle.
    for (int i = 0; i < 7; ++i) {
        const auto at = controller->itemList[size_t(i)]->GetTransform()->Position();
        EXPECT_NEAR((at - Middle()).Magnitude(), 350.0f, 1.0f);
    }
}

// Follows one catch through its whole chain: touch, move, Index, gauge and count.
TEST_F(CatchGameTest, ACaughtItemFliesIntoTheTargetFadesAndStepsTheGauge)
{
    struct Case {
        const char* name;
        float at; // seconds after the start
    };
    // Item 0 sets out at 1.0 s, so a tap at 1.2 s finds it in flight and the catch has to win over
    // that move; at 4.0 s it has settled.
    for (const Case& c : {Case{"while it flies to its place", 1.2f}, Case{"riding its place", 4.0f}}) {
        SCOPED_TRACE(c.name);
        MakeScene();
        Start();
        Step(Frames(c.at));
        TapItem(0);
        // The lock is set by the touch itself, long before the item arrives.
        EXPECT_FALSE(ItemAt(0)->interactable);
        // Long enough for the item's move and then the gauge's, as the count drops only after
        // both.
        Step(Frames(1.2f));
        const auto at = controller->itemList[0]->GetTransform()->Position();
        EXPECT_LT((at - Middle()).Magnitude(), 120.0f) << "went into the target";
        EXPECT_NEAR(ItemAt(0)->canvasGroup->Alpha(), 0.0f, 1e-3f);
        EXPECT_EQ(controller->Index, 1);
        EXPECT_NEAR(gauge->Value(), 1.0f, 1e-3f);
        EXPECT_EQ(controller->countItem, 6);
        // This clip is played when the move ends, so it shows the arrival and not just the touch.
        EXPECT_EQ(player->sound2Source->Clip()->Name(), "fill");
        TapItem(0);
        EXPECT_EQ(controller->Index, 1) << "caught once";
        EndCase({controllerObj});
    }
}

TEST_F(CatchGameTest, AFingerSlidingAcrossItemsCatchesEachAndTheGaugeCountsThemAll)
{
    // Speed 0 keeps the places still, so the finger's path can be worked out beforehand.
    MakeScene(7, 0.0f);
    Start();
    Step(Frames(3.0f));
    // Down on item 0 and along the circle through items 1 and 2.
    engine::InputSimulator::TouchDown(0, ScreenOf(0));
    Step();
    // The path spans two gaps between places, 1.795 rad in 24 steps. Each step is about 0.075 rad,
    // or 26 units at radius 350, so the finger cannot jump over an item 120 wide. It reaches item
    // 1 at k = 12 and item 2 at k = 24.
    for (int k = 1; k <= 24; ++k) {
        const float a = 2.0f * 6.2832f / 7.0f * float(k) / 24.0f;
        engine::InputSimulator::TouchMove(0, {Middle().x + 350 * std::cos(a), Middle().y + 350 * std::sin(a)});
        Step();
    }
    engine::InputSimulator::TouchUp(0);
    Step(Frames(1.5f));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ItemAt(i)->interactable) << i;
    // Item 3 stands one gap past the end of the path, so it must stay free.
    EXPECT_TRUE(ItemAt(3)->interactable);
    EXPECT_EQ(controller->Index, 3);
    EXPECT_NEAR(gauge->Value(), 3.0f, 1e-3f);
    // The three catches overlap, yet each gauge move counts its own item: 7 - 3 = 4.
    EXPECT_EQ(controller->countItem, 4);
}

// Checks the closing order and its times, counted from the frame in which the last item is counted
// off.
TEST_F(CatchGameTest, TheSeventhCatchGrowsTheTargetAndTheClosingVoiceEndsInOneFinish)
{
    MakeScene();
    Start();
    Step(Frames(3.5f));
    for (int i = 0; i < 7; ++i) {
        TapItem(i);
        // With the two frames of a tap this makes 12 frames, 0.2 s, between catches, so a new one
        // starts while earlier items may still be moving.
        Step(10);
    }
    ASSERT_TRUE(StepUntil([&] { return controller->countItem == 0; }, Frames(2)));
    // DELAY_2 runs from here, so the closing voice is due one second later.
    const int counted = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return player->voiceSource->Clip()->Name() == "about"; }, Frames(2)));
    EXPECT_NEAR(float(engine::Time::FrameCount() - counted) / 60.0f, 1.0f, 2.5f / 60.0f);
    EXPECT_EQ(player->sound2Source->Clip()->Name(), "final");
    // The megaphone is hidden first and the repeat button second, and nothing may follow them
    // while the voice speaks.
    EXPECT_EQ(hub->entries.back().event, "hideRepeat");
    EXPECT_FALSE(hint->timerIsRunning);
    ASSERT_TRUE(StepUntil([&] { return !finishFrames.empty(); }, Frames(2)));
    EXPECT_NEAR(controller->item->GetTransform()->LocalScale().x, 1.25f, 1e-2f);
    // One second of DELAY_2 and the 1.5 s clip make 2.5 s.
    EXPECT_NEAR(float(finishFrames[0] - counted) / 60.0f, 2.5f, 2.5f / 60.0f);
    EXPECT_TRUE(log->Contains("Finis!"));
    // Two more seconds would bring out a second finish.
    Step(120);
    EXPECT_EQ(finishFrames.size(), 1u);
}

// The hand has to be a child of the item, or it would stay behind as the item circles.
TEST_F(CatchGameTest, TheHandRidesOnTheItemItPointsAt)
{
    MakeScene();
    Start();
    Step(Frames(4.0f));
    ASSERT_TRUE(hint->timerIsRunning) << "armed by the announcement";
    Step(Frames(8.1f));
    engine::SceneObject* hand = nullptr;
    // The hinted item is drawn at random, so all of them are searched for a child that carries the
    // hand's component.
    for (auto& obj : controller->itemList)
        for (int c = 0; c < obj->GetTransform()->ChildCount(); ++c)
            if (obj->GetTransform()->GetChild(c)->GetSceneObject()->GetComponent<CountingKit::HintTap>())
                hand = obj->GetTransform()->GetChild(c)->GetSceneObject();
    ASSERT_TRUE(hand) << "made as a child of an item";
    // These are the offsets MakeScene gave to MakeHint; becoming a child of an item must not
    // change them.
    EXPECT_LT((hand->GetTransform()->LocalPosition() - engine::Vector3(10, 20, 0)).Magnitude(), 1e-3f)
        << "in the template's own placement";
}

// The warning is written in the controller's Start, before any delay, so one frame is enough.
TEST_F(CatchGameTest, FewerThanSevenItemsAreLoggedAtTheStart)
{
    MakeScene(5);
    Start();
    Step();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the catch game has 5 items"));
}

} // namespace
} // namespace GameContents::PoradinCompany_puzzles_7c563b06::test
