/*
 * Drives a LineAppearDemo through show and hide runs frame by frame and checks where the elements
 * end, when their callbacks fire and when the run finishes. A test builds a grid through the
 * fixture, changes settings or flags, starts a run with ShowDemo or HideDemo and moves time on
 * with Step or StepUntil. Settings are shared objects, so whether a later change is seen depends
 * on whether the demo works on the asset itself or on a copy made when it wakes or is initialized.
 * The step counts fit frames of about 1/60 s.
 */
#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "GameContents/kits/lesson_template/appear/LineAppearDemo.h"

namespace GameContents::LessonTemplate::test {
namespace {

using ::testing::ElementsAre;

class LineAppearTest : public LessonTest {
protected:
    // `lines` lines of `perLine` elements at the hide height, their final places on a grid.
    void MakeGrid(int perLine, int lines, float moveTime = 0.5f)
    {
        // The demo stays asleep until its settings and hide place are set, because waking is when
        // it may copy the settings.
        demo = MakeAsleep<LineAppearDemo>("Demo");
        auto settings = std::make_shared<LineAppearDemoSettings>();
        settings->horizontalCount = perLine;
        settings->verticalCount = lines;
        settings->moveTime = moveTime;
        settings->moveEase = engine::Ease::Linear;
        settings->delayBetweenLines = 1;
        demo->_showSettings = settings;
        // Hiding gets a copy by value, so a test can change the show settings without touching the
        // hide settings, and the other way round.
        demo->_hideSettings = std::make_shared<LineAppearDemoSettings>(*settings);
        auto* hide = engine::SceneObject::Create("Hide")->GetTransform();
        hide->SetPosition({-20, -10, 0});
        demo->_hidePlace = hide;
        Wake(demo);
        Step();
        // A test may build more than one grid, so the lists start empty and index 0 is again the
        // first element of the newest grid.
        elements.clear();
        finals.clear();
        for (int i = 0; i < perLine * lines; ++i) {
            auto* place = engine::SceneObject::Create("place " + std::to_string(i))->GetTransform();
            // The remainder gives the column and the integer division the line: with 3 per line,
            // element 4 goes to x = (4 % 3) * 2 = 2 and y = (4 / 3) * 2 = 2.
            place->SetPosition({float(i % perLine) * 2, float(i / perLine) * 2, 0});
            finals.push_back(place);
            elements.push_back(engine::SceneObject::Create("element " + std::to_string(i))->GetTransform());
        }
        demo->Initialize(elements, finals, true);
    }
    bool AtFinal(int i) const
    {
        // The distance is taken in two dimensions, so a difference in z does not count.
        return engine::Vector2::Distance(elements[std::size_t(i)]->Position(), finals[std::size_t(i)]->Position()) < 1e-3f;
    }
    bool Moving(int i) const
    {
        auto p = elements[std::size_t(i)]->Position();
        // An element counts as moving when it has left the hide height of -10 and not yet arrived.
        // The height alone tells this, because no grid line lies at -10.
        return !AtFinal(i) && std::fabs(p.y + 10) > 1e-3f;
    }

    LineAppearDemo* demo = nullptr;
    std::vector<engine::Transform*> elements, finals;
};

TEST_F(LineAppearTest, ElementCallbacksFireByShareOfTheMoveOneAStepLatestAddedFirst)
{
    MakeGrid(1, 1);
    auto* go = elements[0]->GetSceneObject();
    std::vector<std::string> fired;
    // `what` is captured by value because it is a parameter of the outer lambda and is gone once
    // that returns; `fired` is captured by reference and must outlive the run.
    auto note = [&](const char* what) { return [&fired, what](engine::SceneObject*) { fired.push_back(what); }; };
    demo->AddElementCallback(go, note("first at 0"), 0, false, false);
    demo->AddElementCallback(go, note("second at 0"), 0, false, false);
    // With the last flag set the number is in seconds, so 0.25 is half of the 0.5 s move. Without
    // it the number is a share of the move, and 1.5 is held to 1, its end.
    demo->AddElementCallback(go, note("half by time"), 0.25f, false, true);
    demo->AddElementCallback(go, note("clamped end"), 1.5f, false, false);
    int finishes = 0;
    demo->SetDemoFinishCallback([&] { ++finishes; });
    demo->ShowDemo();
    EXPECT_THAT(fired, ElementsAre("second at 0")) << "fired in the frame the move starts";
    Step();
    EXPECT_THAT(fired, ElementsAre("second at 0", "first at 0"));
    // 13 steps since the start are about 0.22 s, just short of 0.25 s; the 6 after them bring it
    // to about 0.32 s.
    Step(12);
    EXPECT_EQ(fired.size(), 2u);
    Step(6);
    EXPECT_EQ(fired.size(), 3u) << "due at half of the move";
    EXPECT_EQ(fired.back(), "half by time");
    ASSERT_TRUE(StepUntil([&] { return finishes == 1; }, 60));
    EXPECT_EQ(fired.back(), "clamped end");
    EXPECT_TRUE(AtFinal(0));

    // The run dropped its handlers: a hide calls none of them.
    demo->HideDemo();
    ASSERT_TRUE(StepUntil([&] { return !demo->IsRunning(); }, 120));
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(fired.size(), 4u);
    EXPECT_NEAR(elements[0]->Position().y, -10, 1e-3f);
    EXPECT_NEAR(elements[0]->Position().x, 0, 1e-3f) << "below its own place";
}

TEST_F(LineAppearTest, LinesFollowEachOtherAfterTheirDelayAndTheRunEndsWithTheLastLine)
{
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        MakeGrid(3, 2);
        demo->_showSettings->reverseLineMoveOrder = reverse;
        int finishes = 0;
        demo->SetDemoFinishCallback([&] { ++finishes; });
        demo->ShowDemo();
        int first = reverse ? 3 : 0, second = reverse ? 0 : 3;
        Step(30);
        EXPECT_TRUE(AtFinal(first));
        EXPECT_FALSE(Moving(second));
        // 62 steps in all are about 1.03 s. The delay of 1 s runs from the start of the first
        // line, not from its end, which would put the second line at 1.5 s.
        Step(32);
        EXPECT_TRUE(Moving(second)) << "the next line starts a second after the first";
        ASSERT_TRUE(StepUntil([&] { return finishes == 1; }, 120));
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(AtFinal(i));
        // The old demo is destroyed and given a step to go before the next pass builds its own.
        engine::Object::Destroy(demo->GetSceneObject());
        Step();
    }
}

TEST_F(LineAppearTest, IgnoredAndMissingElementsStayAndHidesGoToOnePlaceWhenAsked)
{
    MakeGrid(3, 1);
    demo->AddIngnoreList({elements[1]});
    int fired = 0;
    demo->AddElementCallback(elements[1]->GetSceneObject(), [&](engine::SceneObject*) { ++fired; }, 0, false, false);
    // Two elements are left for a grid of three, while `finals` keeps all three places. The ignore
    // list was given before this second Initialize and still holds after it.
    elements.pop_back(); // a list shorter than the grid
    demo->Initialize(elements, finals, true);
    int finishes = 0;
    demo->SetDemoFinishCallback([&] { ++finishes; });
    demo->ShowDemo();
    ASSERT_TRUE(StepUntil([&] { return finishes == 1; }, 120));
    EXPECT_TRUE(AtFinal(0));
    EXPECT_FALSE(AtFinal(1));
    EXPECT_EQ(fired, 0);

    // Without this flag an element hides straight below its own place, here at x = 0; with it, at
    // the x of the hide place, -20.
    demo->_hideSettings->useOneHidePlaceForAll = true;
    demo->HideDemo();
    ASSERT_TRUE(StepUntil([&] { return !demo->IsRunning(); }, 120));
    EXPECT_NEAR(elements[0]->Position().x, -20, 1e-3f);
    EXPECT_NEAR(elements[0]->Position().y, -10, 1e-3f);
}

TEST_F(LineAppearTest, ThePodiumFormTakesTheMoveTimeAsASpeedOnItsOwnCopies)
{
    MakeGrid(2, 1, 500);
    demo->_useRuntimeSettings = true;
    demo->_showSettings->speedBased = true;
    // Restart so the copies are made from these settings.
    auto show = demo->_showSettings;
    engine::Object::Destroy(demo->GetSceneObject());
    Step();
    demo = MakeAsleep<LineAppearDemo>("Podium");
    demo->_useRuntimeSettings = true;
    // The flag and the settings are set before Wake, since the copies are made from them then. One
    // asset serves both show and hide.
    demo->_showSettings = show;
    demo->_hideSettings = show;
    Wake(demo);
    Step();
    ASSERT_TRUE(demo->_showSettingsRuntime);
    EXPECT_NE(demo->_showSettingsRuntime, show);
    // Distance over speed: 1000 / 500 = 2 s and 250 / 500 = 0.5 s.
    EXPECT_FLOAT_EQ(demo->CountMoveTime(1000), 2.0f);
    EXPECT_FLOAT_EQ(demo->CountMoveTime(250), 0.5f);
    finals[0]->SetPosition({1000, 0, 0});
    elements[0]->SetPosition({0, 0, 0});
    finals[1]->SetPosition({0, 250, 0});
    elements[1]->SetPosition({0, 0, 0});
    // Passing false leaves the elements where they were just put, so the distances are exactly
    // 1000 and 250 rather than measured from the hide height.
    demo->Initialize(elements, finals, false);
    demo->ShowDemo();
    demo->Se->delayBetweenElementsMove = 0; // a change of the copy in use leaves the asset alone
    Step(32);
    EXPECT_TRUE(AtFinal(1)) << "250 units at 500 a second";
    EXPECT_FALSE(AtFinal(0));
    Step(92);
    EXPECT_TRUE(AtFinal(0)) << "1000 units in 2 s";
    EXPECT_EQ(show->delayBetweenElementsMove, 0.0f);
    demo->Se->waitForEachElementCompletion = true;
    demo->Se->delayBetweenElementsMove = 0.1f;
    EXPECT_EQ(show->delayBetweenElementsMove, 0.0f);
}

TEST_F(LineAppearTest, ACallbackAtTheEndOfTheLastMoveFiresBeforeTheRunEnds)
{
    // The same places as elements and targets: nothing moves, yet each end callback is due.
    MakeGrid(3, 1, 0.2f);
    demo->_showSettings->delayBetweenElementsMove = 0.1f;
    // The callbacks and the finish handler write to one list, so its order shows that the run ends
    // after the last element's callback.
    demo->Initialize(elements, elements, false);
    std::vector<std::string> order;
    for (auto* e : elements)
        demo->AddElementCallback(
            e->GetSceneObject(), [&order](engine::SceneObject* go) { order.push_back(go->Name()); }, 1, false, false);
    demo->SetDemoFinishCallback([&] { order.push_back("finished"); });
    demo->ShowDemo();
    ASSERT_TRUE(StepUntil([&] { return !demo->IsRunning(); }, 120));
    EXPECT_THAT(order, ElementsAre("element 0", "element 1", "element 2", "finished"));
}

TEST_F(LineAppearTest, TheIntroductionFormCopiesItsSettingsOnInitializeAndActivatesAndPausesOnlyWhenAsked)
{
    MakeGrid(3, 1, 0.2f);
    // MakeGrid has already initialized the demo with these flags off, so it is initialized again
    // below for the copy to be made.
    demo->_copySettingsOnInitialize = demo->_activateBySettings = demo->_pauseOnlyAboveZero = true;
    demo->_showSettings->delayBetweenElementsMove = 0;
    for (auto* e : elements) e->GetSceneObject()->SetActive(false);
    demo->Initialize(elements, finals, true);
    // A change of the asset after Initialize is not seen; one of the copy in use is.
    demo->_showSettings->moveTime = 5;
    demo->ShowDemo();
    ASSERT_TRUE(demo->Se);
    EXPECT_NE(demo->Se, demo->_showSettings);
    EXPECT_FLOAT_EQ(demo->Se->moveTime, 0.2f);
    bool done = false;
    demo->SetDemoFinishCallback([&] { done = true; });
    // No pause between the elements when the delay is 0: all three start in the same frame.
    Step();
    EXPECT_TRUE(Moving(0) && Moving(1) && Moving(2));
    EXPECT_FALSE(elements[0]->GetSceneObject()->ActiveSelf()) << "left inactive unless the settings say";
    // 60 steps are about 1 s: enough for the copied 0.2 s, too few for the 5 s written to the
    // asset afterwards.
    ASSERT_TRUE(StepUntil([&] { return done; }, 60));
    EXPECT_TRUE(AtFinal(2));

    demo->SetForHide();
    EXPECT_TRUE(demo->_actionToHide);
    EXPECT_EQ(demo->Se, demo->_hideSettingsRuntime);
    EXPECT_TRUE(AtFinal(0)) << "nothing moves";
    demo->_hideSettingsRuntime->activateInactiveElements = true;
    done = false;
    // The handler is set again because a finished run drops the one it had.
    demo->SetDemoFinishCallback([&] { done = true; });
    demo->HideDemo();
    EXPECT_TRUE(elements[0]->GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return done; }, 60));
    EXPECT_NEAR(elements[1]->Position().y, -10, 1e-3);
}

} // namespace
} // namespace GameContents::LessonTemplate::test
