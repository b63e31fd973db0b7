/*
 * Checks how a runner plays its steps: one after another, each as a copy under its holder, up to
 * one finish per run. A test builds templates with MakeStep, hands them to Runner, calls Start and
 * advances frames with Step. ProbeStep::started then holds one text per started probe, with the
 * frame number after an '@', while the hub counts finishes and the log holds the messages. Later
 * tests register further modules and show that each keeps its own context, hooks and finish
 * strategy.
 */
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "GameContents/kits/toolkit/steps/SimpleSteps.h"

#include "engine/core/ContentFaults.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::Toolkit::test {
namespace {

using ::testing::ElementsAre;

class RunnerTest : public KitTest {};

TEST_F(RunnerTest, OneStepGameLogsGameCompleteThenFinishesOnce)
{
    auto* step = MakeStep<ProbeStep>("Only");
    auto* runner = Runner({step});
    std::vector<std::string> order;
    // Notes whether the finish had already been counted when the hook ran: "final" means the hook
    // came first, "late" that it came after. The list also shows that it ran exactly once.
    context->runner.FinalAction.Add([&] { order.push_back(hub->Count("finish") ? "late" : "final"); });
    Start(runner);
    Step(2);
    ASSERT_EQ(ProbeStep::started.size(), 1u);
    // What plays is a copy under the holder, not `step` itself, so the copy is the one to end.
    auto* copy = runner->holder->GetChild(0)->GetSceneObject()->GetComponent<ProbeStep>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(step->GetSceneObject()->ActiveSelf()) << "templates never run themselves";
    copy->End();
    // More frames than the finish needs, so that a second one would show in the count.
    Step(3);
    EXPECT_THAT(order, ElementsAre("final"));
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(log->Contains("EndGameLevel"));
    EXPECT_TRUE(log->Contains("GameComplete"));
    EXPECT_EQ(runner->holder->ChildCount(), 0) << "the finished step's copy is destroyed";
    EXPECT_TRUE(runner->IsFinished());
}

TEST_F(RunnerTest, StepsCompletingInsideInitChainInTheSameFrame)
{
    auto* a = MakeStep<ProbeStep>("A");
    a->instant = true;
    auto* b = MakeStep<ProbeStep>("B");
    b->instant = true;
    auto* c = MakeStep<ProbeStep>("C");
    // C is not instant, so the chain stops there and the run must not finish.
    auto* runner = Runner({a, b, c});
    Start(runner);
    Step(2);
    ASSERT_EQ(ProbeStep::started.size(), 3u);
    // Keeps the '@' and the number: texts ending in "@12" for A and C both give "@12", whatever
    // the step names.
    auto frameOf = [](const std::string& s) { return s.substr(s.find('@')); };
    EXPECT_EQ(frameOf(ProbeStep::started[0]), frameOf(ProbeStep::started[2]));
    // The index stands one past the playing step: with C, the third, running it is 3.
    EXPECT_EQ(runner->CurrentElementIndex(), 3);
    EXPECT_EQ(hub->Count("finish"), 0);
}

TEST_F(RunnerTest, TimeScaleSpeedsUpEveryWaitAndLeavingRestoresIt)
{
    auto* delay = MakeStep<DelayElement>("Delay");
    delay->delayTime = 1000;
    auto* runner = Runner({delay}, 1000, 2.0f);
    Start(runner);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
    // 1 s first delay + 1 s step at double speed: one real second (60 frames) and a little.
    Step(55);
    // At double speed 55 frames give about 1.83 s of game time, short of the 2 s needed; the 10
    // further frames bring it to about 2.17 s.
    EXPECT_EQ(hub->Count("finish"), 0);
    Step(10);
    EXPECT_EQ(hub->Count("finish"), 1);
    runner->GetSceneObject()->SetActive(false);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// A first delay and a delay step of 0 ms: skipped in the plain form, so the next step starts in
// the runner's first frame; in the form where such a wait lasts to the next frame, each takes one.
TEST_F(RunnerTest, ZeroWaitsAreSkippedOrLastAFrameAsTheModuleSays)
{
    for (bool framed : {false, true}) {
        SCOPED_TRACE(framed ? "a frame each" : "skipped");
        ToolkitProfile profile;
        profile.helpers.zeroWaitTakesAFrame = framed;
        // Replacing the fixture's context makes the steps and the runner below belong to this
        // module. The prefix differs in each pass to keep the two registrations apart.
        context = RegisterModule(profile, framed ? "Framed." : "Plain.");
        // The list is static and still holds the first pass's probe, which would break the count
        // of 1.
        ProbeStep::started.clear();
        auto* zero = MakeStep<DelayElement>("Zero");
        zero->delayTime = 0;
        auto* after = MakeStep<ProbeStep>("After");
        auto* runner = Runner({zero, after}, 0);
        const int start = Frame();
        Start(runner);
        Step(5);
        ASSERT_EQ(ProbeStep::started.size(), 1u);
        const std::string& s = ProbeStep::started[0];
        // With start 10, a text ending in "@12" gives 2: one frame for the runner's first delay
        // and one for the zero step.
        EXPECT_EQ(std::stoi(s.substr(s.find('@') + 1)) - start, framed ? 2 : 0);
        engine::Object::Destroy(runner->GetSceneObject());
        Step();
    }
}

TEST_F(RunnerTest, ReenablingRestartsAtTheFirstStep)
{
    auto* a = MakeStep<ProbeStep>("A");
    a->instant = true;
    auto* b = MakeStep<ProbeStep>("B");
    auto* runner = Runner({a, b});
    Start(runner);
    Step(2);
    EXPECT_EQ(runner->CurrentElementIndex(), 2);
    runner->GetSceneObject()->SetActive(false);
    Step(1);
    runner->GetSceneObject()->SetActive(true);
    // No frame passes between enabling the runner and these checks, so the restart runs inside
    // SetActive: A completes at once and B is already playing.
    EXPECT_EQ(runner->CurrentElementIndex(), 2);
    ASSERT_EQ(ProbeStep::started.size(), 4u) << "A again, then B again, in the same frame";
    EXPECT_EQ(ProbeStep::started[2].substr(0, 1), "A");
    EXPECT_EQ(ProbeStep::started[3].substr(0, 1), "B");
}

// Downloaded scene data may hold unset steps: the run skips them and goes on to one finish. A
// list with no step set holds no game: that is a content fault, and nothing finishes.
struct BadListCase {
    const char* name;
    // Null entries ahead of the step. A list that is not empty also gets one null at its end.
    int unsetBefore;
    bool withStep;
    const char* logLine;
    // Either 1 or 0; the test expects 1 minus this number of content faults.
    int finishes;
};

class RunnerBadListTest : public KitTest, public ::testing::WithParamInterface<BadListCase> {};

TEST_P(RunnerBadListTest, SkipsUnsetStepsAndReportsAListWithoutAny)
{
    const auto& c = GetParam();
    std::vector<GameLogicElementBase*> steps(size_t(c.unsetBefore), nullptr);
    if (c.withStep) {
        auto* s = MakeStep<ProbeStep>("Only");
        s->instant = true;
        steps.push_back(s);
    }
    // For UnsetAroundAStep the list is now null, null, Only, null, so the run must also get past
    // an unset entry after its last step.
    steps.push_back(nullptr);
    int faults = 0;
    const int listener = engine::ContentFaults::AddListener([&](const engine::Scene*, const std::string&) { ++faults; });
    // The null added above would turn the Empty case into a list with one unset entry, so that
    // case gets a list of its own with nothing in it.
    auto* runner = Runner(c.withStep || c.unsetBefore ? steps : std::vector<GameLogicElementBase*>{});
    Start(runner);
    Step(3);
    // The listener holds `faults` by reference, so it has to go before this function returns.
    engine::ContentFaults::RemoveListener(listener);
    EXPECT_EQ(hub->Count("finish"), c.finishes);
    EXPECT_EQ(faults, 1 - c.finishes);
    EXPECT_TRUE(log->Contains(c.logLine)) << c.name;
}

using ::engine::testing::PrintTo; // cases print by their fields
// The names become part of the test names, so they must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Lists, RunnerBadListTest,
                         ::testing::Values(BadListCase{"Empty", 0, false, "elements: no step to play", 0},
                                           BadListCase{"UnsetAroundAStep", 2, true, "is not set; skipped", 1},
                                           BadListCase{"OnlyUnset", 2, false, "elements: no step to play", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerTest, TwoModulesKeepTheirHooksAndStepCopiesApart)
{
    ToolkitProfile other;
    other.name = "other";
    other.runnerStartLogLine = "--- other start ---";
    auto second = RegisterModule(other, "Other.");
    int firstFinal = 0, secondFinal = 0;
    context->runner.FinalAction.Add([&] { ++firstFinal; });
    second->runner.FinalAction.Add([&] { ++secondFinal; });

    auto* stepA = MakeStep<ProbeStep>("A");
    auto* runnerA = Runner({stepA});
    auto* stepB = MakeStep<ProbeStep>("B", second.get());
    // The 0 and 1 are the first delay and the time scale; they are spelled out only to reach the
    // module argument.
    auto* runnerB = Runner({stepB}, 0, 1, second.get());
    Start(runnerA);
    Start(runnerB);
    Step(2);
    auto* copyA = runnerA->holder->GetChild(0)->GetSceneObject()->GetComponent<ProbeStep>();
    auto* copyB = runnerB->holder->GetChild(0)->GetSceneObject()->GetComponent<ProbeStep>();
    ASSERT_TRUE(copyA && copyB);
    EXPECT_EQ(copyA->ContextPtr(), context);
    EXPECT_EQ(copyB->ContextPtr(), second);
    EXPECT_TRUE(log->Contains("--- other start ---"));

    int firstEnds = 0;
    context->runner.ActionOnEndGameLevel.Add([&] { ++firstEnds; });
    copyB->End();
    Step(1);
    // B's end must fire the second module's hooks only; the first module's step is still playing.
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(firstFinal, 0);
    EXPECT_EQ(secondFinal, 1);
    copyA->End();
    Step(1);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(firstFinal, 1);
    // Both modules report to the same hub, so their finishes add up.
    EXPECT_EQ(hub->Count("finish"), 2);
}

TEST_F(RunnerTest, TwoModulesShareNoClassWideState)
{
    auto second = RegisterModule({}, "Second.");
    auto clip = Clip("help", 0.2f);
    // Each value set on the first module from here on would show in the second if it were static.
    context->lastPlayedClip = clip;
    context->voice.lastClip = clip;
    context->tap.blocked = true;
    context->hints.Wait(true);
    auto* target = engine::SceneObject::Create("Target")->GetTransform();
    context->hints.AddSingleTarget(target);
    EXPECT_FALSE(second->tap.blocked);
    EXPECT_FALSE(second->hints.IsWaiting());
    EXPECT_TRUE(second->hints.Targets().empty());
    // `clip` is still held here, so a pointer shared between the modules would lock; an expired
    // clip cannot make these two checks pass.
    EXPECT_FALSE(second->voice.lastClip.lock());
    EXPECT_FALSE(second->lastPlayedClip.lock());
}

// A module that keeps the end of its game to itself.
class HeldFinish : public RunnerFinish {
public:
    // Mutable because End is const and has to store the callback.
    mutable std::function<void()> held;
    void End(GameLogic&, const std::function<void()>& finish) const override { held = finish; }
};

TEST_F(RunnerTest, TheProfilesFinishStrategyDecidesWhenTheGameEnds)
{
    // The test keeps its own pointer to the strategy, to reach the callback that End stores in it.
    auto strategy = std::make_shared<HeldFinish>();
    ToolkitProfile profile;
    profile.runnerFinish = strategy;
    auto module = RegisterModule(profile, "Held.");
    auto* step = MakeStep<ProbeStep>("Only", module.get());
    step->instant = true;
    Start(Runner({step}, 0, 1, module.get()));
    Step(2);
    EXPECT_EQ(hub->Count("finish"), 0);
    EXPECT_FALSE(log->Contains("GameComplete"));
    ASSERT_TRUE(strategy->held);
    // No frame is stepped after this call: the finish and the GameComplete line both come from
    // inside the callback.
    strategy->held();
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(log->Contains("GameComplete"));
}

TEST_F(RunnerTest, ComponentOutsideAnyModuleGetsAContextOfItsOwn)
{
    auto* obj = engine::SceneObject::Create("Loose");
    // Added through the object and not through a module's Add, so no module has bound it.
    // HasContext is asked before ContextPtr is called.
    auto* loose = obj->AddComponent<ProbeStep>();
    EXPECT_FALSE(loose->HasContext());
    EXPECT_NE(loose->ContextPtr(), context);
    EXPECT_TRUE(log->Contains("outside any module"));
}

} // namespace
} // namespace GameContents::Toolkit::test
