/*
 * Checks the tap path from a button click through the tap component and its handler to the item's
 * reaction and the step's progress. The fixture supplies a canvas and helpers that build handler
 * blueprints and clickable items, while small item and step classes cut out waiting or count what
 * happens. Frames are advanced by hand, so the number of steps after a tap decides which tweens
 * and routines have finished. Counters are static and have to be cleared before use, and a test
 * that needs its own profile replaces the fixture's context before it builds anything.
 */
#include "GameContents/toolkit/tests/KitTest.h"

#include "GameContents/toolkit/tap/SingleCenteredTapGame.h"
#include "GameContents/toolkit/tap/TapComponent.h"

#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

namespace GameContents::Toolkit::test {
namespace {

// A tap item that reacts at once: hands the lock back, then moves its step on.
class QuickTapAction : public StandardSingleTapAction {
public:
    // One count for all items of the class. Statics outlive a test, so SetUp clears it.
    static inline int rightTaps = 0;

protected:
    // All three callbacks run inside the call, so the reaction itself needs no frames to finish.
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
    // Both routines end at once without a tween, so changing items costs no animation time.
    engine::Routine HideSingle() override { co_return; }
    engine::Routine LoadSingle() override { co_return; }
};

class TapTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        canvas = MakeTapCanvas();
        RegisterBound<StandartTapHandler>(engine->GetRegistry(), context, "Test.StandartTapHandler");
        RegisterBound<QuickTapGame>(engine->GetRegistry(), context, "QuickTapGame");
        QuickTapAction::rightTaps = 0;
    }

    // The caller picks the wrong answer's form and length. Tests that check the lock pass 0.3 s,
    // long enough for the shake to be still running when TapOn returns.
    template <class Handler>
    Handler* Blueprint(AnimationUtility::TypeOfWrongAnswer answer, float duration)
    {
        auto* handler = context->Add<Handler>(engine::SceneObject::Create("HandlerBlueprint"));
        handler->answerType = answer;
        handler->animValue = 12;
        handler->duration = duration;
        handler->loops = 1;
        handler->wrong = Clip("wrong", 0.2f);
        return handler;
    }

    // A button on the canvas with the tap component and an action of type A.
    template <class A>
    A* Item(const std::string& name, engine::Vector2 at, BaseTapHandler* blueprint)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, canvas->GetTransform());
        static_cast<engine::RectTransform*>(obj->GetTransform())
            ->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {100, 100});
        obj->AddComponent<engine::Image>();
        obj->AddComponent<engine::Button>();
        auto* action = context->Add<A>(obj);
        // The object is off while the tap component is added, so `HandlerBlueprint` is already set
        // when it becomes active again.
        obj->SetActive(false);
        context->Add<TapComponent>(obj)->HandlerBlueprint = blueprint;
        obj->SetActive(true);
        return action;
    }

    void TapOn(engine::Component* item)
    {
        engine::Vector2 point;
        // A failed ASSERT leaves only this helper and the calling test runs on. The macro also
        // requires the function to return void.
        ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(item->GetSceneObject(), point));
        engine::InputSimulator::Tap(point);
        // Gives the simulated touch a few frames to reach the button and its listeners before the
        // caller checks results.
        Step(4);
    }

    engine::SceneObject* canvas = nullptr;
};

TEST_F(TapTest, TapsInOrderEndTheLevelAndWrongTapsShakeUnderTheLock)
{
    auto* blueprint = Blueprint<StandartTapHandler>(AnimationUtility::TypeOfWrongAnswer::Rotate, 0.3f);
    auto* a = Item<QuickTapAction>("A", {-200, 0}, blueprint);
    auto* b = Item<QuickTapAction>("B", {200, 0}, blueprint);
    auto* step = MakeStep<QuickTapGame>("Taps");
    step->tapActions = {a, b};
    int wrongs = 0;
    context->tap.standardWrong.Add([&] { ++wrongs; });
    Start(Runner({step}));
    Step(2);
    // Both items are hint targets from the start, though only A is the right one at this point.
    EXPECT_EQ(context->hints.Targets().size(), 2u);

    TapOn(b); // B is second: wrong
    EXPECT_EQ(wrongs, 1);
    EXPECT_TRUE(context->tap.blocked) << "the lock is held while the shake runs";
    // A is the item whose turn it is, so only the lock can keep the count at zero.
    TapOn(a);
    EXPECT_EQ(QuickTapAction::rightTaps, 0) << "a tap under the lock is dropped";
    // Forty frames outlast the 0.3 s shake, whose end hands the lock back.
    Step(40);
    EXPECT_FALSE(context->tap.blocked);
    TapOn(a);
    EXPECT_EQ(QuickTapAction::rightTaps, 1);
    // RemoveTarget took A out of the hints; B remains.
    EXPECT_EQ(context->hints.Targets().size(), 1u);
    Step(2);
    TapOn(a); // found already: a wrong tap, not a second right one
    // A's `blocked` flag makes CheckTap return false, which sends the tap down the wrong branch:
    // the right count stays 1 and the wrong count goes to 2.
    EXPECT_EQ(QuickTapAction::rightTaps, 1);
    EXPECT_EQ(wrongs, 2);
    // The wrong tap on A took the lock for another shake, and B's tap would be dropped until it
    // ends.
    Step(40);
    TapOn(b);
    Step(3);
    EXPECT_EQ(QuickTapAction::rightTaps, 2);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(TapTest, AMultipleHandlerFreesTheLockAtOnce)
{
    auto* blueprint = Blueprint<MultipleTapHandler>(AnimationUtility::TypeOfWrongAnswer::None, 0);
    auto* a = Item<QuickTapAction>("A", {-200, 0}, blueprint);
    auto* b = Item<QuickTapAction>("B", {200, 0}, blueprint);
    auto* step = MakeStep<QuickTapGame>("Taps");
    step->tapActions = {a, b};
    int wrongs = 0;
    context->tap.multipleWrong.Add([&] { ++wrongs; });
    Start(Runner({step}));
    Step(2);
    b->GetComponent<TapComponent>()->Click();
    // No frame passes between the two clicks, so the second can only count if the first has
    // already freed the lock.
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
        auto* item = Item<SingleCenteredTapAction>("Item" + std::to_string(i), {300, 0}, blueprint);
        // The presses go to the action; the tap component only gets the final hand-over.
        auto* button = item->GetComponent<engine::Button>();
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(item, &SingleCenteredTapAction::Click);
        // InitAnimation takes the number of effects as the number of presses, so each item needs
        // three.
        for (int e = 0; e < 3; ++e) {
            auto* effect = context->Add<RigboneOnceAction>(engine::SceneObject::Create("Effect"));
            effect->clip = Clip("press", 0.1f);
            item->actions.emplace_back(effect);
        }
        item->animationBeforeAnimation = 200;
        item->animationTime = 300;
        // Items start switched off and LoadSingle switches each one on, so an active item shows
        // that its turn has come.
        item->GetSceneObject()->SetActive(false);
        items.push_back(item);
    }
    auto* game = MakeStep<SingleCenteredTapGame>("Centred");
    game->tapActions = {items[0], items[1]};
    game->animationDuration = 0.2f;
    game->loadSize = 1.5f;
    game->hideSize = 0.5f;
    Start(Runner({game}));
    // Lets the 0.2 s move and scale tweens finish, so the exact end values can be compared.
    Step(20);
    EXPECT_TRUE(items[0]->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(items[0]->GetTransform()->LocalScale().x, 1.5f, 1e-3f);
    // Takes `currentAction` through 1, 2 and 3; the third press starts the finale.
    for (int press = 0; press < 3; ++press) TapOn(items[0]);
    EXPECT_EQ(items[0]->currentAction, 3);
    TapOn(items[0]); // during the finale: ignored
    EXPECT_EQ(items[0]->currentAction, 3);
    // The second item is switched on only after the finale's two waits and the hand-over to the
    // step.
    StepUntil([&] { return items[1]->GetSceneObject()->ActiveSelf(); }, 120);
    // The first item leaves while the second comes in; these frames let both moves end. The first
    // has then gone from x 300 to 0 to -1500, the second from 300 to 0.
    Step(20);
    EXPECT_NEAR(items[0]->GetTransform()->LocalPosition().x, -1500.0f, 1e-2f);
    EXPECT_NEAR(items[1]->GetTransform()->LocalPosition().x, 0.0f, 1e-2f);
    for (int press = 0; press < 3; ++press) TapOn(items[1]);
    // The second item is the last, so its finale ends the level as well as the step.
    StepUntil([&] { return hub->Count("finish") == 1; }, 120);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(TapTest, AProfileCanFreeTheLockAtAWrongTapAndLeaveTheHintsRunning)
{
    ToolkitProfile profile;
    profile.tap.wrongTapFreesLock = true;
    profile.tap.pauseHintsOnTap = false;
    // Blueprint and Item build through `context`, so it is replaced before they are called;
    // otherwise the items would follow the default profile.
    context = RegisterModule(profile, "Free.");
    // RegisterKit does not add the test's own step class, so it is bound here under the new
    // module's prefix.
    RegisterBound<QuickTapGame>(engine->GetRegistry(), context, "Free.QuickTapGame");
    auto* blueprint = Blueprint<StandartTapHandler>(AnimationUtility::TypeOfWrongAnswer::Rotate, 0.3f);
    auto* a = Item<QuickTapAction>("A", {-200, 0}, blueprint);
    auto* b = Item<QuickTapAction>("B", {200, 0}, blueprint);
    auto* step = MakeStep<QuickTapGame>("Taps");
    step->tapActions = {a, b};
    Start(Runner({step}));
    Step(2);
    int hintPauses = 0;
    // Attached after the start-up frames, so only pauses caused by the taps are counted.
    context->hints.DisableHint.Add([&] { ++hintPauses; });
    b->GetComponent<TapComponent>()->Click();
    EXPECT_FALSE(context->tap.blocked) << "the shake runs without the lock";
    EXPECT_EQ(hintPauses, 0);
    // No frame has passed since B's wrong tap, so its shake is still running when A's tap is
    // accepted.
    a->GetComponent<TapComponent>()->Click();
    EXPECT_EQ(QuickTapAction::rightTaps, 1);
}

// An item written for the two-callback hand-over.
class TwoCallbackAction : public StandardSingleTapAction {
public:
    // SetUp does not clear this counter; the test that uses it does so in each round.
    static inline int rightTaps = 0;

protected:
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
    // Each item type gets its own copy of these statics, because they belong to the template's
    // instantiation. The count rises before each wait, so 5 means the routine reached its last
    // pass and less means that it was stopped early.
    static inline int hideFrames = 0;
    static inline std::vector<int> loads;
    engine::Routine HideSingle() override
    {
        for (int i = 0; i < 5; ++i) {
            ++hideFrames;
            co_await engine::WaitForEndOfFrame{};
        }
    }
    engine::Routine LoadSingle() override
    {
        // Notes the frame number, which lets a test compare an item's arrival with the frame of
        // the tap.
        loads.push_back(engine::Time::FrameCount());
        co_return;
    }
};

TEST_F(TapTest, BothHandOversTakeItemsOfEitherFormAndDifferInWhereTheItemLeaves)
{
    using HandOver = TapSettings::HandOver;
    // Two settings and two item types make four rounds within one test.
    for (HandOver form : {HandOver::ThreeCallbacks, HandOver::TwoCallbacks})
        for (bool twoFormItem : {false, true}) {
            const bool two = form == HandOver::TwoCallbacks;
            SCOPED_TRACE(std::string(two ? "two-callback module, " : "three-callback module, ") +
                         (twoFormItem ? "two-callback item" : "three-callback item"));
            ToolkitProfile profile;
            profile.tap.handOver = form;
            // Gives "ThreeA.", "ThreeB.", "TwoA." and "TwoB.", so the rounds' types do not clash
            // in the registry they share.
            const std::string prefix = std::string(two ? "Two" : "Three") + (twoFormItem ? "B." : "A.");
            context = RegisterModule(profile, prefix);
            auto* blueprint = Blueprint<StandartTapHandler>(AnimationUtility::TypeOfWrongAnswer::None, 0);
            // SetUp runs once for all four rounds, so the counts are cleared here.
            QuickTapAction::rightTaps = TwoCallbackAction::rightTaps = 0;
            StandardSingleTapAction* a = nullptr;
            StandardSingleTapAction* b = nullptr;
            GameLogicElementBase* step = nullptr;
            // Builds a round for either item type and leaves the results in base-class pointers,
            // so the checks below are written once.
            auto make = [&]<class A>() {
                a = Item<A>("A", {-200, 0}, blueprint);
                b = Item<A>("B", {200, 0}, blueprint);
                RegisterBound<SlowHideGame<A>>(engine->GetRegistry(), context, prefix + "SlowHideGame");
                auto* s = MakeStep<SlowHideGame<A>>("Taps");
                s->tapActions = {static_cast<A*>(a), static_cast<A*>(b)};
                SlowHideGame<A>::hideFrames = 0;
                SlowHideGame<A>::loads.clear();
                step = s;
            };
            if (twoFormItem) make.template operator()<TwoCallbackAction>();
            else make.template operator()<QuickTapAction>();
            Start(Runner({step}));
            Step(2);
            a->GetComponent<TapComponent>()->Click();
            const int tapFrame = Frame();
            // The tapped item goes away at once: its own routines stop with it.
            a->GetSceneObject()->SetActive(false);
            // Ten frames are twice what a full hide takes, so a count below 5 means the routine
            // was stopped and not that it is still running.
            Step(10);
            EXPECT_EQ(QuickTapAction::rightTaps + TwoCallbackAction::rightTaps, 1) << "the item's own reaction ran";
            const auto& loads = twoFormItem ? SlowHideGame<TwoCallbackAction>::loads : SlowHideGame<QuickTapAction>::loads;
            const int hides = twoFormItem ? SlowHideGame<TwoCallbackAction>::hideFrames
                                          : SlowHideGame<QuickTapAction>::hideFrames;
            ASSERT_EQ(loads.size(), 2u);
            // Entry 0 is the first item's arrival at the start; entry 1 has to carry the frame of
            // the click itself.
            EXPECT_EQ(loads[1], tapFrame) << "the next item comes in as the tapped one leaves";
            if (two) EXPECT_LT(hides, 5) << "hidden on the item's own object";
            else EXPECT_EQ(hides, 5) << "hidden on the module's shared runner";
            EXPECT_FALSE(context->tap.blocked);
            // The canvas is shared by all rounds, and the next one puts its items at the same
            // places.
            engine::Object::Destroy(a->GetSceneObject());
            engine::Object::Destroy(b->GetSceneObject());
            Step(1);
        }
}

TEST_F(TapTest, AStepWithoutItemsEndsItsLevel)
{
    auto* step = MakeStep<QuickTapGame>("Empty");
    // The list holds one null entry instead of being empty, so this also shows that a null does
    // not count as an item.
    step->tapActions = {nullptr};
    Start(Runner({step}));
    Step(2);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(log->Contains("no tap items"));
}

} // namespace
} // namespace GameContents::Toolkit::test
