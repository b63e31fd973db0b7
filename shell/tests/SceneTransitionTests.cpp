/*
 * Steps a white full-screen fade through its shows and hides in slices of kDt (0.05 s) and checks
 * alpha, input blocking, finished events and the state of the returned tasks. The first fixture
 * owns an overlay built in code with a 0.4 s default; the second assembles the scene-object form
 * of the same fade, whose default is 0.5 s. Both forms start a move in the Show or Hide call, so
 * input blocking changes before a step is taken, while a timed fade needs steps to advance. The
 * last tests cover shuffling and random picks, where results are either forced by the data or
 * checked as frequencies.
 */
#include "shell/scenes/ArrayExtensions.h"
#include "shell/tests/FrameStep.h"
#include "shell/scenes/WhiteScreenSceneTransitionView.h"
#include "shell/scenes/WhiteScreenTransitionView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <array>

using namespace Velmora;
using Velmora::Scenes::WhiteScreenSceneTransitionView;
using Velmora::Scenes::WhiteScreenTransitionView;

namespace {

using Velmora::shell_tests::kDt;

// Holds one initialized overlay per test and counts its finished events in shows and hides. The
// handlers capture this, so the view must not raise events after the fixture is gone.
class SceneTransitionTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        view = std::make_shared<WhiteScreenSceneTransitionView>(0.4f);
        view->Initialize();
        view->OnShowFinished() += [this] { ++shows; };
        view->OnHideFinished() += [this] { ++hides; };
    }
    void TearDown() override
    {
        // The fixture lets go of its view before the base class takes the engine down, not after
        // it.
        view.reset();
        EngineTest::TearDown();
    }
    engine::CanvasGroup& Group() { return *view->CanvasGroup(); }
    // Steps until the task ends; the seconds that took.
    float RunToEnd(const engine::Task<>& task)
    {
        // The clock starts here, not when the move began, so a caller that has already stepped
        // adds that time itself, as in 0.3f + RunToEnd(show). Time moves in whole steps, which is
        // why callers allow an error of 2 * kDt. The limit of 200 steps is 10 s, far above the
        // durations used here.
        double start = engine::Time::TimeSinceStart();
        StepUntil([&] { return task.IsCompleted(); }, 200, kDt);
        return float(engine::Time::TimeSinceStart() - start);
    }

    std::shared_ptr<WhiteScreenSceneTransitionView> view;
    int shows = 0;
    int hides = 0;
};

TEST_F(SceneTransitionTest, TheOverlayIsBuiltOnceAboveEverythingAndStartsOpen)
{
    // SetUp has already initialized the view, so this is the second call. The count of one Canvas
    // below fails if it builds another overlay.
    view->Initialize();
    auto* root = engine::SceneObject::Find(WhiteScreenSceneTransitionView::ObjectName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<engine::Canvas>().size(), 1u);
    auto* canvas = root->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->SortingOrder(), 10000);
    auto* image = root->GetComponentInChildren<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSceneObject()->Name(), "Image");
    EXPECT_EQ(image->Color(), engine::Color(1, 1, 1, 1));
    auto size = static_cast<engine::RectTransform*>(image->GetTransform())->SizeDelta();
    EXPECT_EQ(size.x, 5000);
    EXPECT_EQ(size.y, 5000);
    EXPECT_EQ(Group().Alpha(), 0);
    EXPECT_FALSE(Group().BlocksRaycasts());
    EXPECT_FALSE(Group().Interactable());

    // An empty scene is enough: after the load, nothing but a surviving overlay can satisfy the
    // lookup by name.
    engine->GetRegistry().RegisterScene("Other", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Other");
    Step(2, kDt);
    EXPECT_NE(engine::SceneObject::Find(WhiteScreenSceneTransitionView::ObjectName), nullptr)
        << "the overlay survives scene loads";
}

TEST_F(SceneTransitionTest, ShowFadesOverTheDefaultDurationThenRaisesItsEvent)
{
    // A negative duration selects the default given to the constructor, 0.4 s here.
    auto show = view->Show({}, -1);
    EXPECT_TRUE(Group().BlocksRaycasts()) << "input is swallowed from the start";
    EXPECT_TRUE(view->IsInProgress());
    Step(6, kDt); // 0.3 s
    EXPECT_FALSE(show.IsCompleted());
    // At 0.3 s of 0.4 s the fade must be past half but not finished. The loose bounds leave the
    // exact curve open.
    EXPECT_GT(Group().Alpha(), 0.5f);
    EXPECT_LT(Group().Alpha(), 1.0f);
    EXPECT_EQ(shows, 0);
    float took = 0.3f + RunToEnd(show);
    EXPECT_NEAR(took, 0.4f, 2 * kDt);
    EXPECT_EQ(Group().Alpha(), 1);
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(view->IsInProgress());
}

TEST_F(SceneTransitionTest, AnExplicitDurationOverridesTheDefault)
{
    struct Case {
        bool show;
        float duration;
    };
    for (Case c : {Case{true, 1.0f}, Case{false, 1.0f}, Case{true, 0.2f}, Case{false, 0.7f}}) {
        SCOPED_TRACE(testing::Message() << (c.show ? "show " : "hide ") << c.duration << " s");
        // An instant move the other way puts the overlay at the far end first: alpha 0 before a
        // show, 1 before a hide. That keeps each case independent of the one before it.
        if (c.show) view->Hide({}, 0).Forget();
        else view->Show({}, 0).Forget();
        auto move = c.show ? view->Show({}, c.duration) : view->Hide({}, c.duration);
        // Adding 0.5 before the cast rounds to the nearest step. For 0.7 s, 0.35 / 0.05 is about
        // 7, and a float result just below 7 would otherwise be cut to 6.
        Step(int(c.duration / 2 / kDt + 0.5f), kDt);
        EXPECT_NEAR(Group().Alpha(), 0.5f, 0.05f) << "half way after half the time";
        float took = c.duration / 2 + RunToEnd(move);
        EXPECT_NEAR(took, c.duration, 2 * kDt);
        EXPECT_EQ(Group().Alpha(), c.show ? 1 : 0);
    }
}

TEST_F(SceneTransitionTest, ZeroDurationMovesAtOnceInTheSameCall)
{
    auto show = view->Show({}, 0);
    // No step lies between the call and these checks, so the task, the alpha and the event must
    // all be done when Show returns.
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(Group().Alpha(), 1);
    EXPECT_EQ(shows, 1);
    auto again = view->Show({}, -1);
    EXPECT_TRUE(again.IsCompleted()) << "an overlay fully shown needs no fade";
    EXPECT_EQ(shows, 2) << "and still reports the end of its show";
    auto hide = view->Hide({}, 0);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_EQ(Group().Alpha(), 0);
    EXPECT_FALSE(Group().BlocksRaycasts());
    EXPECT_EQ(hides, 1);
}

TEST_F(SceneTransitionTest, ASecondShowWaitsForTheFirstAndRaisesNothing)
{
    auto first = view->Show({}, -1);
    Step(2, kDt);
    // The first fade is 0.1 s in, so this call finds a move of its own kind running and has to
    // wait for it.
    auto second = view->Show({}, -1);
    EXPECT_FALSE(second.IsCompleted());
    RunToEnd(first);
    // The waiting call gets one more step to notice that the first has ended. The count stays at 1
    // because only the move that did the fading reports.
    Step(1, kDt);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(shows, 1);
}

TEST_F(SceneTransitionTest, AHideDuringAShowStartsAtOnceAndDecidesTheEnd)
{
    auto show = view->Show({}, -1);
    Step(4, kDt);
    float reached = Group().Alpha();
    ASSERT_GT(reached, 0);
    // Unlike a second show, a move in the opposite direction does not wait: it takes over from the
    // alpha reached after 0.2 s.
    auto hide = view->Hide({}, -1);
    EXPECT_FALSE(Group().BlocksRaycasts()) << "input passes at once";
    Step(1, kDt);
    EXPECT_LT(Group().Alpha(), reached) << "the fade-in stopped where it was";
    EXPECT_TRUE(show.IsCompleted());
    // The stopped show's end does not report the overlay idle while the hide still fades.
    EXPECT_TRUE(view->IsInProgress());
    RunToEnd(hide);
    EXPECT_EQ(Group().Alpha(), 0);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(view->IsInProgress());
}

TEST_F(SceneTransitionTest, ACancelledMoveEndsCancelledAndLeavesNoFlagBehind)
{
    for (bool showing : {true, false}) {
        SCOPED_TRACE(showing ? "show" : "hide");
        // The show leaves alpha at 1, ready for the hide case; the show case then needs the extra
        // hide to begin at 0.
        view->Show({}, 0).Forget();
        if (showing) view->Hide({}, 0).Forget();
        // The instant moves above raised finished events too, so the counters are cleared before
        // the move under test.
        shows = hides = 0;
        engine::CancellationTokenSource source;
        auto move = showing ? view->Show(source.Token(), -1) : view->Hide(source.Token(), -1);
        Step(3, kDt);
        float reached = Group().Alpha();
        source.Cancel();
        // A running move ends inside Cancel itself, with no step in between. The two steps that
        // follow show that nothing goes on fading afterwards.
        EXPECT_TRUE(move.IsCanceled());
        EXPECT_FALSE(view->IsInProgress());
        Step(2, kDt);
        EXPECT_EQ(Group().Alpha(), reached) << "the overlay keeps the alpha it had reached";
        EXPECT_EQ(shows + hides, 0) << "no finished event for a cancelled move";

        // The next move of the same kind runs instead of waiting for a move that never ends.
        auto next = showing ? view->Show({}, -1) : view->Hide({}, -1);
        RunToEnd(next);
        EXPECT_TRUE(next.IsCompletedSuccessfully());
        EXPECT_EQ(Group().Alpha(), showing ? 1 : 0);
        EXPECT_EQ(shows + hides, 1);
    }
}

TEST_F(SceneTransitionTest, AWaitingMoveEndsWhenItsTokenFires)
{
    auto first = view->Show({}, -1);
    engine::CancellationTokenSource source;
    auto second = view->Show(source.Token(), -1);
    Step(1, kDt);
    // Only the waiting call holds this token. The first show was given an empty one and must run
    // to its normal end.
    source.Cancel();
    Step(1, kDt);
    EXPECT_TRUE(second.IsCanceled());
    RunToEnd(first);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(shows, 1);
}

class SceneViewTest : public engine::test::EngineTest {
protected:
    // Keeps the object inactive until _canvasGroup is assigned, so the view finds its group when
    // activation starts it. The group begins at alpha 1, so an alpha of 0 afterwards can only be
    // the view's doing.
    WhiteScreenTransitionView* MakeView()
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("View");
        obj->SetActive(false);
        auto* group = obj->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(1);
        auto* view = obj->AddComponent<WhiteScreenTransitionView>();
        view->_canvasGroup = group;
        obj->SetActive(true);
        return view;
    }
};

TEST_F(SceneViewTest, TheSceneFormStartsHiddenAndFadesOverItsOwnDefault)
{
    auto* view = MakeView();
    auto* group = view->_canvasGroup.Get();
    EXPECT_EQ(group->Alpha(), 0) << "hidden from its creation";
    EXPECT_FALSE(group->BlocksRaycasts());
    int shows = 0;
    view->OnShowFinished() += [&] { ++shows; };
    auto show = view->Show({}, -1);
    EXPECT_TRUE(group->BlocksRaycasts());
    Step(9, kDt);
    EXPECT_FALSE(show.IsCompleted()) << "0.45 s of 0.5 s";
    StepUntil([&] { return show.IsCompleted(); }, 10, kDt);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(shows, 1);
}

TEST_F(SceneViewTest, DestroyingTheViewMidFadeEndsItsMoveQuietly)
{
    auto* view = MakeView();
    auto show = view->Show({}, -1);
    Step(2, kDt);
    // The task outlives the view, so a caller awaiting it must see it end as cancelled and not
    // hang. The view pointer is not used after this line.
    engine::Object::Destroy(view->GetSceneObject());
    Step(2, kDt);
    EXPECT_TRUE(show.IsCanceled());
}

TEST(ArrayExtensionsTest, ShuffleOfTwoSwapsAboutHalfTheTime)
{
    int swapped = 0;
    const int runs = 4000;
    for (int i = 0; i < runs; ++i) {
        std::array<int, 2> a{1, 2};
        ArrayExtensions::Shuffle(std::span<int>(a));
        if (a[0] == 2) ++swapped;
    }
    // With 4000 fair runs the standard deviation is about 0.008, so 0.05 is some six deviations
    // wide: chance hardly ever fails it, while a shuffle that always or never swaps does.
    EXPECT_NEAR(double(swapped) / runs, 0.5, 0.05);
    std::vector<int> none;
    ArrayExtensions::Shuffle(none);
    std::vector<int> one{7};
    ArrayExtensions::Shuffle(one);
    EXPECT_EQ(one[0], 7);
}

// Derives from EngineTest because the exclusion checks read its captured log; the shuffle test
// above needs no engine.
class ArrayPickTest : public engine::test::EngineTest {};

TEST_F(ArrayPickTest, RandomElementsAndExclusions)
{
    // Starts at a value that no list here contains, so the reset to 0 on failure is visible.
    int e = 5;
    EXPECT_FALSE(ArrayExtensions::TryGetRandomElement(std::vector<int>{}, e));
    EXPECT_EQ(e, 0) << "the element is reset";
    // Two equal elements make the random pick predictable.
    EXPECT_TRUE(ArrayExtensions::TryGetRandomElement(std::vector<int>{4, 4}, e));
    EXPECT_EQ(e, 4);

    e = 5;
    EXPECT_FALSE(ArrayExtensions::TryGetRandomElement(std::vector<int>{3, 3, 3}, 3, e)) << "every draw is excluded";
    EXPECT_EQ(e, 0);
    // With an exclusion, a single element fails even though 3 is not the excluded 1, and the
    // failure is logged as an error.
    EXPECT_FALSE(ArrayExtensions::TryGetRandomElement(std::vector<int>{3}, 1, e));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Array length: 1. Nothing to exclude"));
    EXPECT_FALSE(ArrayExtensions::TryGetRandomElement(std::vector<int>{}, 1, e));
    int hits = 0;
    for (int i = 0; i < 200; ++i)
        if (ArrayExtensions::TryGetRandomElement(std::vector<int>{1, 2}, 1, e)) {
            EXPECT_EQ(e, 2);
            ++hits;
        }
    // A call fails only if all ten draws give the excluded 1, a chance of 1 in 1024. That is about
    // 0.2 failures in 200 calls, and the bound tolerates nine.
    EXPECT_GT(hits, 190) << "ten draws miss 2 only once in a thousand times";
}

} // namespace
