/*
 * Tests the animator's state machine with a controller written as JSON, from parameters and
 * transitions to behaviours and clip events. Recording behaviours append their callbacks to one
 * global list, from which the tests read the order of enter, update and exit. Each test plays or
 * triggers its way into a state and then counts steps of 1/60 s. Behaviour types must be
 * registered before the controller is parsed, and the list is emptied before each test.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Global because the behaviours are created from type names in the JSON, which leaves the tests no
// pointer to them.
std::vector<std::string> g_calls;

// Records its callbacks as "<tag> enter|update|exit <state>".
class RecordingBehaviour : public StateMachineBehaviour {
public:
    void Configure(const BehaviourFields& fields) override { _tag = fields.GetString("tag", "?"); }
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { g_calls.push_back(_tag + " enter " + s.name); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override
    {
        // Runs of the same update are stored once, so the list keeps the order without an entry
        // per frame.
        if (g_calls.empty() || g_calls.back() != _tag + " update " + s.name) g_calls.push_back(_tag + " update " + s.name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { g_calls.push_back(_tag + " exit " + s.name); }

private:
    std::string _tag;
};

// Sets "transition" once its state is 85 % through, as the skeletal state behaviour does.
class ExitAtBehaviour : public StateMachineBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& s, int) override
    {
        // This holds on every update past 85 %, so the trigger is set again until the state is
        // left.
        if (s.normalizedTime >= 0.85f) animator.SetTrigger("transition");
    }
};

// The states form a ring: Hidden, Appear, Idle, Chain and back to Hidden, with Big as a branch
// when Count exceeds 3 and an exit from any state when Count is below 0. "Idle" names both a state
// and a Bool parameter; while the parameter is true it blocks the way to Chain.
constexpr const char* kController = R"({
  "name": "Interactable",
  "parameters": [
    {"name": "Appear", "type": "Trigger"}, {"name": "Idle", "type": "Bool"},
    {"name": "Count", "type": "Int", "default": 2}, {"name": "Speed", "type": "Float", "default": 1},
    {"name": "transition", "type": "Trigger"}
  ],
  "clips": [
    {"name": "appear", "length": 0.5, "curves": [{"property": "localScale.x", "keys": [[0, 0], [0.5, 1]]}],
     "events": [{"time": 0.5, "function": "AppearFinished"}]},
    {"name": "idle", "length": 1, "loop": true}
  ],
  "layers": [{
    "name": "Base Layer", "defaultState": "Hidden",
    "states": [
      {"name": "Hidden", "behaviours": [{"type": "Recording", "fields": {"tag": "hidden"}}],
       "transitions": [{"to": "Appear", "conditions": [{"parameter": "Appear", "mode": "If"}]}]},
      {"name": "Appear", "clip": "appear", "tag": "showing",
       "behaviours": [{"type": "Recording", "fields": {"tag": "appear"}}],
       "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.25}]},
      {"name": "Idle", "clip": "idle", "speedParameter": "Speed",
       "behaviours": [{"type": "Recording", "fields": {"tag": "idle"}}],
       "transitions": [{"to": "Big", "conditions": [{"parameter": "Count", "mode": "Greater", "threshold": 3}]},
                       {"to": "Chain", "hasExitTime": true, "exitTime": 0.5,
                        "conditions": [{"parameter": "Idle", "mode": "IfNot"}]}]},
      {"name": "Big", "length": 0.2},
      {"name": "Chain", "length": 1, "behaviours": [{"type": "ExitAt"}],
       "transitions": [{"to": "Hidden", "conditions": [{"parameter": "transition", "mode": "If"}]}]}
    ],
    "anyState": [{"exit": true, "conditions": [{"parameter": "Count", "mode": "Less", "threshold": 0}]}]
  }]
})";

// Counts the clip events it receives.
class Receiver : public Behaviour {
public:
    int finished = 0;

protected:
    void Awake() override { RegisterMethod("AppearFinished", [this] { ++finished; }); }
};

class AnimatorTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Must come before FromJson, which drops behaviours of an unregistered type with a
        // warning.
        StateMachineBehaviour::Register<RecordingBehaviour>("Recording");
        StateMachineBehaviour::Register<ExitAtBehaviour>("ExitAt");
        g_calls.clear();
        controller = RuntimeAnimatorController::FromJson(kController);
        ASSERT_TRUE(controller);
        piece = SceneObject::Create("piece");
        receiver = piece->AddComponent<Receiver>();
    }
    // Left to each test instead of SetUp, as one test runs a controller of its own.
    Animator* Make()
    {
        auto* animator = piece->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }
    std::string Current(Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }

    RuntimeAnimatorControllerPtr controller;
    SceneObject* piece = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, TriggerDrivenTransitionCallsBehavioursInOrder)
{
    Animator* animator = Make();
    EXPECT_EQ(Current(animator), "Hidden"); // the default state, before the first update
    // A few idle frames let the default state enter and update before the trigger is set.
    Step(3);
    animator->SetTrigger("Appear");
    EXPECT_TRUE(animator->GetBool("Appear"));
    Step(1);
    EXPECT_EQ(Current(animator), "Appear");
    EXPECT_FALSE(animator->GetBool("Appear")); // the transition used the trigger
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("showing"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Appear"));

    // 0.5 s of "appear", then a 0.25 s transition into "Idle".
    Step(30);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Idle");
    EXPECT_EQ(receiver->finished, 1);
    EXPECT_NEAR(piece->GetTransform()->LocalScale().x, 1.0f, 1e-4);
    // 15 steps are the 0.25 s of the transition, so it has just ended.
    Step(15);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(animator), "Idle");

    // Gives the index of the first match, or the size of the list if the call never came.
    auto pos = [&](const std::string& c) { return std::find(g_calls.begin(), g_calls.end(), c) - g_calls.begin(); };
    auto count = [&](const std::string& c) { return std::count(g_calls.begin(), g_calls.end(), c); };
    ASSERT_FALSE(g_calls.empty());
    EXPECT_EQ(g_calls[0], "hidden enter Hidden");
    EXPECT_LT(pos("hidden enter Hidden"), pos("hidden update Hidden"));
    // A zero-length transition: the new state enters, then the old one exits, in one frame.
    EXPECT_EQ(pos("appear enter Appear") + 1, pos("hidden exit Hidden"));
    EXPECT_LT(pos("hidden exit Hidden"), pos("appear update Appear"));
    // A timed transition: the destination enters when it begins, the source exits when it ends.
    EXPECT_LT(pos("appear update Appear"), pos("idle enter Idle"));
    EXPECT_LT(pos("idle enter Idle"), pos("appear exit Appear"));
    // Needed because a missing call has the list's size as its position, which would satisfy the
    // comparison before this one.
    EXPECT_LT(pos("appear exit Appear"), long(g_calls.size()));
    for (const char* once : {"hidden enter Hidden", "hidden exit Hidden", "appear enter Appear", "appear exit Appear",
                             "idle enter Idle"})
        EXPECT_EQ(count(once), 1) << once;
}

TEST_F(AnimatorTest, ConditionsOnIntBoolAndFloatParameters)
{
    Animator* animator = Make();
    // Play goes straight to the state; no transition or condition is involved.
    animator->Play("Idle");
    animator->SetBool("Idle", true); // holds Idle past its exit time
    Step(2);
    EXPECT_EQ(Current(animator), "Idle");
    EXPECT_EQ(animator->GetInteger("Count"), 2);
    animator->SetInteger("Count", 3);
    Step(1);
    EXPECT_EQ(Current(animator), "Idle"); // 3 is not greater than 3
    animator->SetInteger("Count", 4);
    Step(1);
    EXPECT_EQ(Current(animator), "Big");
    animator->SetInteger("Count", -1); // the any-state exit goes back to the default state
    Step(1);
    EXPECT_EQ(Current(animator), "Hidden");

    // While Count stays at -1 the exit from any state would keep firing and "Idle" could not last.
    animator->SetInteger("Count", 0);
    animator->SetFloat("Speed", 2);
    animator->Play("Idle", 0, 0.25f);
    Step(1);
    // The first step after Play shows the given start time without advancing it.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5);
    Step(6); // 0.1 s at double speed
    // 6 steps at double speed add 0.2 s of the 1 s clip: 0.25 + 0.2 = 0.45.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.45f, 1e-4);
}

TEST_F(AnimatorTest, ExitTimeOfALoopingStateFiresOncePerLoopAndBehavioursSetTriggers)
{
    Animator* animator = Make();
    animator->Play("Idle");
    animator->SetBool("Idle", true);
    // The first step shows time 0, so 40 steps reach 39 / 60 = 0.65 s, past the exit time, with
    // the parameter blocking the transition.
    Step(40);
    EXPECT_EQ(Current(animator), "Idle");
    animator->SetBool("Idle", false); // the exit time (0.5) already passed in this loop
    Step(50);
    EXPECT_EQ(Current(animator), "Idle"); // 89 / 60 s
    Step(1); // the next loop passes 0.5
    EXPECT_EQ(Current(animator), "Chain");
    // "Chain" sets its own trigger at 85 % of its second, then leaves for "Hidden".
    Step(49);
    EXPECT_EQ(Current(animator), "Chain");
    // The mark lies at 51 / 60; the remaining step leaves room for the transition that uses the
    // trigger.
    Step(3);
    EXPECT_EQ(Current(animator), "Hidden");
}

TEST_F(AnimatorTest, PlayKeepsAPlayingStateAndEnablingStartsOver)
{
    Animator* animator = Make();
    animator->Play("Idle");
    animator->SetBool("Idle", true);
    Step(31);
    animator->Play("Idle"); // the default time lets it go on
    Step(1);
    // Time ran on from 30 / 60 to 31 / 60; a restart would show 0.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 31.0f / 60, 1e-3);
    animator->SetEnabled(false);
    Step(5);
    animator->SetEnabled(true);
    Step(1);
    // Enabling goes back to the default state, not to the one that was playing.
    EXPECT_EQ(Current(animator), "Hidden");
    EXPECT_TRUE(animator->GetBool("Idle")); // parameters are kept

    animator->Play("Nowhere");
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Nowhere"));
    animator->SetTrigger("Missing");
    animator->SetInteger("Idle", 3); // wrong type
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Missing"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "'Idle' is not of the type"));
    // A parameter can also be addressed by the hash of its name.
    animator->SetTrigger(Animator::StringToHash("Appear"));
    EXPECT_TRUE(animator->GetBool("Appear"));
}

TEST_F(AnimatorTest, ClipEventCallsTheComponentOperationByName)
{
    Animator* animator = Make();
    animator->Play("Appear");
    Step(1);
    // The step before this one enters at time 0, so these reach 29 / 60 s, one frame before the
    // event at 0.5 s.
    Step(29);
    EXPECT_EQ(receiver->finished, 0);
    Step(1);
    EXPECT_EQ(receiver->finished, 1);

    // With the receiver gone no component offers the named operation, and the event ends in a
    // warning.
    Object::DestroyImmediate(receiver);
    // The explicit time 0 makes the state start over, so its event comes up again within the 35
    // steps.
    animator->Play("Appear", 0, 0);
    Step(35);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "AppearFinished"));
}

TEST_F(AnimatorTest, MalformedControllersAreRefusedOrTrimmed)
{
    // Text that does not parse gives no controller, while the faults in the next one only cost it
    // the parts concerned.
    EXPECT_FALSE(RuntimeAnimatorController::FromJson("{broken"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "RuntimeAnimatorController"));
    // The transition leads to a state that does not exist, and the behaviour type is not
    // registered; both are removed and the state itself stays.
    auto c = RuntimeAnimatorController::FromJson(R"({"layers": [{"states": [
        {"name": "A", "behaviours": [{"type": "NoSuchBehaviour"}], "clip": "nope",
         "transitions": [{"to": "Z", "conditions": [{"parameter": "p"}]}]}]}]})");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->layers[0].states[0].transitions.empty());
    EXPECT_TRUE(c->layers[0].states[0].behaviours.empty());
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "NoSuchBehaviour"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "unknown state 'Z'"));
    Animator* animator = piece->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(c);
    Step(3); // a state without clip or length is harmless
    // The layer names no default state, so its only state is the current one.
    EXPECT_EQ(Current(animator), "A");
}

} // namespace
} // namespace engine
