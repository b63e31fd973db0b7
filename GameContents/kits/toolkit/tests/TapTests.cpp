/*
 * Drives tap games through simulated screen taps or direct Click calls and checks the tap lock,
 * the order of items, the feedback to wrong taps and the hand-over to the next item. Blueprint
 * makes a handler template, Item puts a tappable button with it on the canvas, and a step lists
 * its items in the order they must be tapped. A press passes through TapComponent and the handler:
 * it is dropped while context->tap.blocked is set, and otherwise ends in the item's TapAction or
 * in the wrong reaction. Tests with a profile of their own replace `context` before they build
 * handlers, items and steps.
 */
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/tests/RecordingSound.h"

#include "GameContents/kits/toolkit/tap/SingleCenteredTapGame.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"

#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <algorithm>
#include <cmath>

namespace GameContents::Toolkit::test {
namespace {

// A tap item that reacts at once: hands the lock back, then moves its step on.
class QuickTapAction : public StandardSingleTapAction {
public:
    // Counts over all items of this type, so a test can tell that a tap was not taken as right by
    // either item.
    static inline int rightTaps = 0;

protected:
    // Calls all three back before it returns, the lock first, so neither the lock nor the step
    // waits for an animation of the item.
    void TapAction(Callback unblocking, Callback end, Callback hideSingle) override
    {
        ++rightTaps;
        unblocking();
        hideSingle();
        end();
    }
};

class QuickTapGame : public SingleTapLogicElement<QuickTapAction> {
public:
    // Both routines end at once: items neither leave nor come in over time, and the tests need no
    // frames for it.
    engine::Routine HideSingle() override { co_return; }
    engine::Routine LoadSingle() override { co_return; }
};

class TapTest : public KitTest {
protected:
    void SetUp() override
    {
        // The base sets up the engine and the context that the registrations below use.
        KitTest::SetUp();
        canvas = MakeTapCanvas();
        RegisterBound<StandartTapHandler>(engine->GetRegistry(), context, "Test.StandartTapHandler");
        RegisterBound<QuickTapGame>(engine->GetRegistry(), context, "QuickTapGame");
        // The counter is static and would otherwise carry over from the test before.
        QuickTapAction::rightTaps = 0;
    }

    template <class Handler>
    Handler* Blueprint(AnimationUtility::TypeOfWrongAnswer answer, float duration)
    {
        // Belongs to whichever module `context` is at this moment, so a test that swaps the module
        // must do so before calling this.
        auto* handler = context->Add<Handler>(engine::SceneObject::Create("HandlerBlueprint"));
        handler->answerType = answer;
        handler->animValue = 12;
        // A Rotate handler with 0.3 here and one loop shakes for 0.6 s, or 36 frames; the waits in
        // the tests are built on that.
        handler->duration = duration;
        handler->loops = 1;
        // At 0.2 s the clip ends well before such a shake does.
        handler->wrong = Clip("wrong", 0.2f);
        return handler;
    }

    // A button on the canvas with the tap component and an action of type A.
    template <class A>
    A* Item(const std::string& name, engine::Vector2 at, BaseTapHandler* blueprint)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, canvas->GetTransform());
        // Anchors and pivot are centred, so `at` is the offset from the middle of the canvas.
        // Items are 100 wide: keep their places further apart than that, or a tap may hit the
        // wrong one.
        static_cast<engine::RectTransform*>(obj->GetTransform())
            ->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {100, 100});
        // The image gives the button a graphic that the raycaster can hit; without one, simulated
        // taps would find nothing.
        obj->AddComponent<engine::Image>();
        obj->AddComponent<engine::Button>();
        auto* action = context->Add<A>(obj);
        // Inactive while the tap component is added, so the component first becomes active with
        // its HandlerBlueprint already set.
        obj->SetActive(false);
        context->Add<TapComponent>(obj)->HandlerBlueprint = blueprint;
        obj->SetActive(true);
        return action;
    }

    // A quick tap step over A (left) and B (right), both of `blueprint`, to be tapped in that
    // order.
    QuickTapGame* TwoItemStep(BaseTapHandler* blueprint, QuickTapAction*& a, QuickTapAction*& b)
    {
        a = Item<QuickTapAction>("A", {-200, 0}, blueprint);
        b = Item<QuickTapAction>("B", {200, 0}, blueprint);
        auto* step = MakeStep<QuickTapGame>("Taps");
        step->tapActions = {a, b};
        return step;
    }

    // A centred item of `blueprint` whose presses go to the action; the tap component only gets
    // the final hand-over.
    SingleCenteredTapAction* CentredItem(int i, BaseTapHandler* blueprint)
    {
        auto* item = Item<SingleCenteredTapAction>("Item" + std::to_string(i), {300, 0}, blueprint);
        auto* button = item->GetComponent<engine::Button>();
        // Any listener the tap component has put on the button goes first, so that a press is not
        // handled twice.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(item, &SingleCenteredTapAction::Click);
        return item;
    }
    // The centred step over `items`, whose in and out animations last 0.2 s.
    SingleCenteredTapGame* CentredStep(const std::vector<SingleCenteredTapAction*>& items)
    {
        auto* game = MakeStep<SingleCenteredTapGame>("Centred");
        game->tapActions.assign(items.begin(), items.end());
        // 12 frames each way, which the 20-frame waits in the tests cover.
        game->animationDuration = 0.2f;
        return game;
    }

    void TapOn(engine::Component* item)
    {
        engine::Vector2 point;
        // ASSERT leaves only this helper, not the test that called it: a failed lookup is recorded
        // and the test goes on without a tap.
        ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(item->GetSceneObject(), point));
        engine::InputSimulator::Tap(point);
        // Gives the input module frames in which to see the press and the release before the
        // caller checks anything.
        Step(4);
    }

    engine::SceneObject* canvas = nullptr;
};

TEST_F(TapTest, TapsInOrderEndTheLevelAndWrongTapsShakeUnderTheLock)
{
    auto* blueprint = Blueprint<StandartTapHandler>(AnimationUtility::TypeOfWrongAnswer::Rotate, 0.3f);
    QuickTapAction *a = nullptr, *b = nullptr;
    auto* step = TwoItemStep(blueprint, a, b);
    int wrongs = 0;
    context->tap.standardWrong.Add([&] { ++wrongs; });
    Start(Runner({step}));
    Step(2);
    // Both items are still to be found, so both are hint targets; a found one leaves the list.
    EXPECT_EQ(context->hints.Targets().size(), 2u);

    TapOn(b); // B is second: wrong
    EXPECT_EQ(wrongs, 1);
    EXPECT_TRUE(context->tap.blocked) << "the lock is held while the shake runs";
    TapOn(a);
    EXPECT_EQ(QuickTapAction::rightTaps, 0) << "a tap under the lock is dropped";
    // The shake takes 36 frames. The two taps have used some of them, and 40 more pass its end
    // whatever they used.
    Step(40);
    EXPECT_FALSE(context->tap.blocked);
    TapOn(a);
    EXPECT_EQ(QuickTapAction::rightTaps, 1);
    EXPECT_EQ(context->hints.Targets().size(), 1u);
    Step(2);
    TapOn(a); // found already: a wrong tap, not a second right one
    EXPECT_EQ(QuickTapAction::rightTaps, 1);
    EXPECT_EQ(wrongs, 2);
    // The second wrong tap holds the lock for its own shake, so the tap on B has to wait for the
    // end of it.
    Step(40);
    TapOn(b);
    Step(3);
    EXPECT_EQ(QuickTapAction::rightTaps, 2);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(TapTest, AMultipleHandlerFreesTheLockAtOnce)
{
    auto* blueprint = Blueprint<MultipleTapHandler>(AnimationUtility::TypeOfWrongAnswer::None, 0);
    QuickTapAction *a = nullptr, *b = nullptr;
    auto* step = TwoItemStep(blueprint, a, b);
    int wrongs = 0;
    // This kind of handler reports to multipleWrong, not to standardWrong.
    context->tap.multipleWrong.Add([&] { ++wrongs; });
    Start(Runner({step}));
    Step(2);
    // Clicked directly, with no frame between the two: a lock held for even one frame would drop
    // the second click and leave the count at 1.
    b->GetComponent<TapComponent>()->Click();
    b->GetComponent<TapComponent>()->Click();
    EXPECT_EQ(wrongs, 2);
    EXPECT_FALSE(context->tap.blocked);
    EXPECT_FALSE(context->hints.IsWaiting()) << "a wrong tap resumes the hints at once";
}

TEST_F(TapTest, CentredItemsArePressedThroughTheirEffectsAndLeave)
{
    auto* blueprint = Blueprint<StandartTapHandler>(AnimationUtility::TypeOfWrongAnswer::None, 0);
    std::vector<SingleCenteredTapAction*> items;
    for (int i = 0; i < 2; ++i) {
        auto* item = CentredItem(i, blueprint);
        // Each press plays the next effect and raises currentAction, so three presses bring it to
        // 3 and the item to its finale.
        for (int e = 0; e < 3; ++e) {
            auto* effect = context->Add<RigboneOnceAction>(engine::SceneObject::Create("Effect"));
            effect->clip = Clip("press", 0.1f);
            item->actions.emplace_back(effect);
        }
        item->animationBeforeAnimation = 200;
        item->animationTime = 300;
        // Hidden at first, so that being active later proves the step brought the item in.
        item->GetSceneObject()->SetActive(false);
        items.push_back(item);
    }
    auto* game = CentredStep(items);
    game->loadSize = 1.5f;
    game->hideSize = 0.5f;
    Start(Runner({game}));
    // The way in takes 12 frames; after 20 the item rests at loadSize.
    Step(20);
    EXPECT_TRUE(items[0]->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(items[0]->GetTransform()->LocalScale().x, 1.5f, 1e-3f);
    for (int press = 0; press < 3; ++press) TapOn(items[0]);
    EXPECT_EQ(items[0]->currentAction, 3);
    TapOn(items[0]); // during the finale: ignored
    EXPECT_EQ(items[0]->currentAction, 3);
    StepUntil([&] { return items[1]->GetSceneObject()->ActiveSelf(); }, 120);
    Step(20);
    // The first item ends at its exit place on the left. The second was created at x = 300, so its
    // 0 shows that the step moved it to the centre.
    EXPECT_NEAR(items[0]->GetTransform()->LocalPosition().x, -1500.0f, 1e-2f);
    EXPECT_NEAR(items[1]->GetTransform()->LocalPosition().x, 0.0f, 1e-2f);
    for (int press = 0; press < 3; ++press) TapOn(items[1]);
    StepUntil([&] { return hub->Count("finish") == 1; }, 120);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Taps alone could never finish an item without effects, and its step would hang with the
// child left only the back button: the first press finishes it instead, once, with a warning.
TEST_F(TapTest, AnItemWithoutEffectsFinishesOnItsFirstPressSoItsStepDoesNotHang)
{
    auto* blueprint = Blueprint<StandartTapHandler>(AnimationUtility::TypeOfWrongAnswer::None, 0);
    std::vector<SingleCenteredTapAction*> items;
    for (int i = 0; i < 2; ++i) {
        auto* item = CentredItem(i, blueprint);
        // Only the second item gets an effect: the first tests the empty list, the second that the
        // step goes on normally after it.
        if (i == 1) item->actions.emplace_back(context->Add<RigboneOnceAction>(engine::SceneObject::Create("Effect")));
        item->GetSceneObject()->SetActive(false);
        items.push_back(item);
    }
    auto* game = CentredStep(items);
    Start(Runner({game}));
    Step(20);
    EXPECT_EQ(items[0]->pressTimes, 0);
    TapOn(items[0]);
    // The second press must neither warn nor complete the item again; the warning is counted as 1
    // after both.
    TapOn(items[0]);
    EXPECT_EQ(log->Count("no effects; a press completes the item"), 1);
    ASSERT_TRUE(StepUntil([&] { return items[1]->GetSceneObject()->ActiveSelf(); }, 120)) << "the next item comes";
    Step(20);
    TapOn(items[1]);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 120));
    // A whole second more, so that a late second finish would be counted.
    Step(60);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(TapTest, AProfileCanFreeTheLockAtAWrongTapAndLeaveTheHintsRunning)
{
    ToolkitProfile profile;
    profile.tap.wrongTapFreesLock = true;
    profile.tap.pauseHintsOnTap = false;
    // Has to come before the blueprint and the items, which are built from `context`.
    context = RegisterModule(profile, "Free.");
    RegisterBound<QuickTapGame>(engine->GetRegistry(), context, "Free.QuickTapGame");
    auto* blueprint = Blueprint<StandartTapHandler>(AnimationUtility::TypeOfWrongAnswer::Rotate, 0.3f);
    QuickTapAction *a = nullptr, *b = nullptr;
    auto* step = TwoItemStep(blueprint, a, b);
    Start(Runner({step}));
    Step(2);
    int hintPauses = 0;
    // Added after the step has started, so that it counts only pauses caused by the click below.
    context->hints.DisableHint.Add([&] { ++hintPauses; });
    b->GetComponent<TapComponent>()->Click();
    EXPECT_FALSE(context->tap.blocked) << "the shake runs without the lock";
    EXPECT_EQ(hintPauses, 0);
    // A tap taken while the shake runs keeps its lock when the shake ends.
    context->tap.blocked = true;
    Step(30);
    EXPECT_TRUE(context->tap.blocked);
    context->tap.blocked = false;
    // A is still the item to be tapped first: the wrong tap on B did not move the order on.
    a->GetComponent<TapComponent>()->Click();
    EXPECT_EQ(QuickTapAction::rightTaps, 1);
}

// An item whose right tap keeps the lock until the test hands it back.
class HoldingTapAction : public StandardSingleTapAction {
public:
    // Static, so the test can call it without going through the item.
    static inline Callback held;

protected:
    // Keeps the first callback and drops the other two, so the lock stays held and the step stays
    // on this item.
    void TapAction(Callback unblocking, Callback, Callback) override { held = std::move(unblocking); }
};

class HoldingTapGame : public SingleTapLogicElement<HoldingTapAction> {
public:
    engine::Routine HideSingle() override { co_return; }
    engine::Routine LoadSingle() override { co_return; }
};

// Where a wrong tap frees the lock at once, its shake ends without freeing it again: a right tap
// made meanwhile keeps the lock until its own work hands it back.
TEST_F(TapTest, AShakeThatFreedItsLockAtOnceDoesNotFreeTheLockOfARightTapMadeMeanwhile)
{
    ToolkitProfile profile;
    profile.tap.wrongTapFreesLock = true;
    profile.tap.pauseHintsOnTap = false;
    context = RegisterModule(profile, "Held.");
    RegisterBound<HoldingTapGame>(engine->GetRegistry(), context, "Held.HoldingTapGame");
    auto* blueprint = Blueprint<StandartTapHandler>(AnimationUtility::TypeOfWrongAnswer::Rotate, 0.3f);
    auto* a = Item<HoldingTapAction>("A", {-200, 0}, blueprint);
    auto* b = Item<HoldingTapAction>("B", {200, 0}, blueprint);
    auto* step = MakeStep<HoldingTapGame>("Taps");
    step->tapActions = {a, b};
    Start(Runner({step}));
    Step(2);
    b->GetComponent<TapComponent>()->Click(); // wrong: B shakes for 0.6 s
    ASSERT_FALSE(context->tap.blocked);
    a->GetComponent<TapComponent>()->Click(); // right: A's work holds the lock
    ASSERT_TRUE(HoldingTapAction::held);
    EXPECT_TRUE(context->tap.blocked);
    // 60 frames are a full second, well past the 0.6 s shake. If the end of the shake freed the
    // lock again, it would show in the next check.
    Step(60); // B's shake is over
    EXPECT_TRUE(context->tap.blocked) << "only A's work hands the lock back";
    HoldingTapAction::held();
    EXPECT_FALSE(context->tap.blocked);
    // Static storage would otherwise keep the callback, and whatever it holds, after the test's
    // objects are gone.
    HoldingTapAction::held = nullptr;
}

// An item written for the two-callback hand-over.
class TwoCallbackAction : public StandardSingleTapAction {
public:
    static inline int rightTaps = 0;

protected:
    // Overrides the form with two callbacks. There is none for hiding the item, so hiding it is
    // left to the code that supplied `callback`.
    void TapAction(Callback unblocking, Callback callback) override
    {
        ++rightTaps;
        unblocking();
        callback();
    }
};

// A step whose items take five frames to leave and which notes when each comes in.
template <class A>
class SlowHideGame : public SingleTapLogicElement<A> {
public:
    // Every item type A makes a class with its own counters, so they must be reset and read for
    // the type that was used.
    static inline int hideFrames = 0;
    static inline std::vector<int> loads;
    engine::Routine HideSingle() override
    {
        for (int i = 0; i < 5; ++i) {
            // Counted before the wait, so a routine stopped halfway leaves a number below 5.
            ++hideFrames;
            co_await engine::WaitForEndOfFrame{};
        }
    }
    engine::Routine LoadSingle() override
    {
        // The first entry is the opening item, the second the one that follows the tap.
        loads.push_back(engine::Time::FrameCount());
        co_return;
    }
};

TEST_F(TapTest, BothHandOversTakeItemsOfEitherFormAndDifferInWhereTheItemLeaves)
{
    using HandOver = TapSettings::HandOver;
    // Four passes: each form of the module's hand-over with each form of item, since both kinds of
    // item must work in both.
    for (HandOver form : {HandOver::ThreeCallbacks, HandOver::TwoCallbacks})
        for (bool twoFormItem : {false, true}) {
            const bool two = form == HandOver::TwoCallbacks;
            SCOPED_TRACE(std::string(two ? "two-callback module, " : "three-callback module, ") +
                         (twoFormItem ? "two-callback item" : "three-callback item"));
            ToolkitProfile profile;
            profile.tap.handOver = form;
            const std::string prefix = std::string(two ? "Two" : "Three") + (twoFormItem ? "B." : "A.");
            context = RegisterModule(profile, prefix);
            auto* blueprint = Blueprint<StandartTapHandler>(AnimationUtility::TypeOfWrongAnswer::None, 0);
            QuickTapAction::rightTaps = TwoCallbackAction::rightTaps = 0;
            StandardSingleTapAction* a = nullptr;
            StandardSingleTapAction* b = nullptr;
            GameLogicElementBase* step = nullptr;
            // A template lambda, so that both item types are built by the same code. The pointers
            // outside it have base types, and the casts back to A hold because the items were made
            // as A just before.
            auto make = [&]<class A>() {
                a = Item<A>("A", {-200, 0}, blueprint);
                b = Item<A>("B", {200, 0}, blueprint);
                // Registered in each pass, as both the item type and the module change; the prefix
                // gives every registration its own name.
                RegisterBound<SlowHideGame<A>>(engine->GetRegistry(), context, prefix + "SlowHideGame");
                auto* s = MakeStep<SlowHideGame<A>>("Taps");
                s->tapActions = {static_cast<A*>(a), static_cast<A*>(b)};
                SlowHideGame<A>::hideFrames = 0;
                SlowHideGame<A>::loads.clear();
                step = s;
            };
            // A cannot be deduced from an empty argument list, so the call operator is named with
            // its type.
            if (twoFormItem) make.template operator()<TwoCallbackAction>();
            else make.template operator()<QuickTapAction>();
            Start(Runner({step}));
            Step(2);
            a->GetComponent<TapComponent>()->Click();
            // No frame has passed since the click, so this is the frame in which the next item has
            // to load.
            const int tapFrame = Frame();
            // The tapped item goes away at once: its own routines stop with it.
            a->GetSceneObject()->SetActive(false);
            // Ten frames are twice what the hiding needs, so a count below 5 means that it was
            // stopped and not that it is still running.
            Step(10);
            // Only one of the two types is used in a pass and both counters were reset, so the sum
            // is that pass's count.
            EXPECT_EQ(QuickTapAction::rightTaps + TwoCallbackAction::rightTaps, 1) << "the item's own reaction ran";
            const auto& loads = twoFormItem ? SlowHideGame<TwoCallbackAction>::loads : SlowHideGame<QuickTapAction>::loads;
            const int hides = twoFormItem ? SlowHideGame<TwoCallbackAction>::hideFrames
                                          : SlowHideGame<QuickTapAction>::hideFrames;
            ASSERT_EQ(loads.size(), 2u);
            EXPECT_EQ(loads[1], tapFrame) << "the next item comes in as the tapped one leaves";
            // A routine on the item stops when the item is deactivated and leaves the count short;
            // one on the shared runner goes on to 5.
            if (two) EXPECT_LT(hides, 5) << "hidden on the item's own object";
            else EXPECT_EQ(hides, 5) << "hidden on the module's shared runner";
            EXPECT_FALSE(context->tap.blocked);
            engine::Object::Destroy(a->GetSceneObject());
            engine::Object::Destroy(b->GetSceneObject());
            Step(1);
        }
}

TEST_F(TapTest, AStepWithoutItemsEndsItsLevel)
{
    auto* step = MakeStep<QuickTapGame>("Empty");
    // A list of one unset entry counts as having no items. The level must end, since no tap could
    // ever complete it.
    step->tapActions = {nullptr};
    Start(Runner({step}));
    Step(2);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(log->Contains("no tap items"));
}

// Quick wrong taps on one item, then on a second, then on the first once its clip has ended, in
// each form of the wrong clip. Every wrong tap is told and frees the lock; a shake already
// running is never started again.
TEST_F(TapTest, TheWrongClipFormsUnderQuickWrongTapsOnOneItemAndOnTwo)
{
    using WrongClip = TapSettings::WrongClip;
    struct Case {
        WrongClip form;
        // The taps are B, B again after 0.1 s, D, and B once more at the end. NoneWhileSounding
        // skips only the second, as B's 0.2 s clip still sounds. D's tap does start the clip, so
        // the check is made for each handler and not for the clip as a whole.
        int starts; // of the wrong clip, over the four wrong taps
    };
    const Case cases[] = {{WrongClip::Overlap, 4}, {WrongClip::Restart, 4}, {WrongClip::NoneWhileSounding, 3}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.form));
        ToolkitProfile profile;
        profile.tap.wrongTapFreesLock = true;
        profile.tap.wrongClip = c.form;
        // Shared with the profile, so the test can count the clips afterwards. A new one in each
        // pass starts the count at zero.
        auto sound = std::make_shared<RecordingSound>();
        profile.sound = sound;
        const std::string prefix = "Clip" + std::to_string(n++) + ".";
        context = RegisterModule(profile, prefix);
        auto* blueprint = Blueprint<StandartTapHandler>(AnimationUtility::TypeOfWrongAnswer::Rotate, 0.3f);
        auto* a = Item<QuickTapAction>("A", {-300, 0}, blueprint);
        auto* b = Item<QuickTapAction>("B", {0, 0}, blueprint);
        auto* d = Item<QuickTapAction>("D", {300, 0}, blueprint);
        auto* step = MakeStep<QuickTapGame>("Taps");
        // A is first and is never tapped, so B and D stay wrong for the whole pass.
        step->tapActions = {a, b, d};
        int wrongs = 0;
        context->tap.standardWrong.Add([&] { ++wrongs; });
        auto* runner = Runner({step});
        Start(runner);
        Step(2);
        auto* handler = b->GetComponent<TapComponent>()->GetBaseHandler();
        auto* shaking = b->GetTransform();
        b->GetComponent<TapComponent>()->Click();
        Step(6); // 0.1 s: B still shakes and its clip still sounds
        b->GetComponent<TapComponent>()->Click();
        EXPECT_FALSE(context->tap.blocked) << "a wrong tap frees the lock at once";
        d->GetComponent<TapComponent>()->Click();
        EXPECT_EQ(wrongs, 3) << "every wrong tap is told";
        Step(28); // 0.567 s from the first tap: the first shake alone would have ended by 0.6 s
        auto tilt = [shaking] {
            const float z = shaking->LocalEulerAngles().z;
            // The angle reads between 0 and 360; this gives its distance from upright on either
            // side, so 350 counts as a tilt of 10.
            return std::min(std::abs(z), std::abs(360.0f - z));
        };
        EXPECT_GT(tilt(), 1e-3f);
        // Now 38 frames from the first tap. The first shake ended at 36; one started again by the
        // second tap, at frame 6, would run to 42 and still show a tilt.
        Step(4);
        EXPECT_NEAR(tilt(), 0.0f, 1e-3f)
            << "the second wrong tap did not start the shake again";
        b->GetComponent<TapComponent>()->Click(); // the clips have ended
        Step(2);
        EXPECT_EQ(wrongs, 4);
        EXPECT_EQ(sound->Count("wrong"), c.starts);
        EXPECT_NE(dynamic_cast<FeedbackTapHandler*>(handler)->WrongClipId(), FeedbackTapHandler::kNoWrongClip);
        // The holder is an object of its own with the step's copies under it, so it is destroyed
        // beside the runner. Anything left would remain on the canvas in the next pass.
        engine::Object::Destroy(runner->GetSceneObject());
        engine::Object::Destroy(runner->holder->GetSceneObject());
        for (auto* item : {a->GetSceneObject(), b->GetSceneObject(), d->GetSceneObject(), blueprint->GetSceneObject()})
            engine::Object::Destroy(item);
        Step(2);
    }
}

TEST_F(TapTest, AHandlerWithoutAWrongClipStartsNoneAndKeepsItsIdUnset)
{
    ToolkitProfile profile;
    profile.tap.wrongTapFreesLock = true;
    profile.tap.wrongClip = TapSettings::WrongClip::NoneWhileSounding;
    context = RegisterModule(profile, "Mute.");
    auto* blueprint = Blueprint<StandartTapHandler>(AnimationUtility::TypeOfWrongAnswer::Rotate, 0.3f);
    // Cleared on the blueprint before any item is built from it.
    blueprint->wrong = nullptr;
    QuickTapAction *a = nullptr, *b = nullptr;
    auto* step = TwoItemStep(blueprint, a, b);
    Start(Runner({step}));
    Step(2);
    b->GetComponent<TapComponent>()->Click();
    // Past the 36 frames of the first shake, so the second tap meets an item at rest.
    Step(50);
    b->GetComponent<TapComponent>()->Click();
    auto* handler = dynamic_cast<FeedbackTapHandler*>(b->GetComponent<TapComponent>()->GetBaseHandler());
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->WrongClipId(), FeedbackTapHandler::kNoWrongClip);
}

// The tap lock's debug lines in each form: a click under the held lock, a wrong tap, and a right
// tap whose action hands the lock back.
TEST_F(TapTest, TheTapItemsWriteTheLinesOfTheirForm)
{
    using Lines = TapSettings::ClickLines;
    struct Case {
        Lines lines;
        // Set apart from `lines`: the second case has the handler's line although the click lines
        // are off.
        bool handlerLine;
        std::vector<std::string> expected;
    };
    const std::string click = "!!!!!!Click", free = "!!!!!!NotBlocked", handler = "!!!!!!!!!!!!Interaction",
                      release = "Normal NotBlocked";
    const Case cases[] = {
        {Lines::None, false, {}},
        {Lines::None, true, {handler, handler}},
        // Wrong: the handler's line, then the lock freed; right: the handler's line, then the release.
        {Lines::AtRelease, true, {handler, free, handler, release}},
        // Under the lock only the click; each taken click: click, taken, then the handler's line.
        {Lines::AtClick, true, {click, click, free, handler, click, free, handler}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        ToolkitProfile profile;
        profile.tap.wrongTapFreesLock = true;
        profile.tap.clickLines = c.lines;
        profile.tap.handlerLogLine = c.handlerLine;
        context = RegisterModule(profile, "Lines" + std::to_string(n++) + ".");
        auto* blueprint = Blueprint<StandartTapHandler>(AnimationUtility::TypeOfWrongAnswer::Rotate, 0.3f);
        QuickTapAction *a = nullptr, *b = nullptr;
        auto* step = TwoItemStep(blueprint, a, b);
        auto* runner = Runner({step});
        Start(runner);
        Step(2);
        // Drops the lines written while the module and the step were set up.
        log->Clear();
        // Held by hand, so the first click meets a locked item; it is dropped, and only the
        // AtClick form writes a line for it.
        context->tap.blocked = true;
        b->GetComponent<TapComponent>()->Click();
        context->tap.blocked = false;
        b->GetComponent<TapComponent>()->Click();
        // Needs no frame after the wrong tap, because this profile frees the lock at once.
        a->GetComponent<TapComponent>()->Click();
        std::vector<std::string> lines = log->Lines();
        // Keeps the lines that begin with six exclamation marks, which takes in the handler's
        // longer row, and the exact release line. Other log output would break the comparison with
        // the expected order.
        std::erase_if(lines, [](const std::string& l) { return l.rfind("!!!!!!", 0) != 0 && l != "Normal NotBlocked"; });
        EXPECT_EQ(lines, c.expected);
        engine::Object::Destroy(runner->GetSceneObject());
        engine::Object::Destroy(runner->holder->GetSceneObject());
        for (auto* item : {a->GetSceneObject(), b->GetSceneObject(), blueprint->GetSceneObject()})
            engine::Object::Destroy(item);
        // B was destroyed in the middle of its shake; 40 frames outlast the 36 it needed, so
        // nothing of it reaches the next case.
        Step(40);
    }
}

} // namespace
} // namespace GameContents::Toolkit::test
