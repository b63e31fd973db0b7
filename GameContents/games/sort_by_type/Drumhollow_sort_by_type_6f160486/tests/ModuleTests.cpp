// This module's copy of the kit where it differs: its own context beside a default one, the
// interface-layer skeleton step that loops its clip, the hint gate measured in three axes.
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/ModuleProfile.h"

#include "GameContents/kits/find_a_match/testing/ModuleRegistrationCheck.h"
#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/steps/SkeletonAnimationElement.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/tests/RecordingSound.h"
#include "GameContents/kits/toolkit/utilities/TransformExtension.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

namespace GameContents::Drumhollow_sort_by_type_6f160486::test {
namespace {

using Toolkit::ModuleContext;
using Toolkit::test::RecordingSound;

// Sets up this module's context as `kit` next to the base fixture's default `context`, so that a
// test can run the same action on both and compare.
class SortByTypeModuleTest : public Toolkit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        sound = std::make_shared<RecordingSound>();
        Toolkit::ToolkitProfile profile = ModuleProfile();
        // The recorder must be in the profile before the module is registered with it.
        profile.sound = sound;
        kit = RegisterModule(profile, "SortByType.");
    }
    // Works for both the interface and the world skeleton component, so the two step tests differ
    // only in the types they pass.
    template <class Skeleton>
    Skeleton* Rig()
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Rig");
        auto* rig = obj->AddComponent<Skeleton>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        return rig;
    }
    // Gives both kinds of step the same settings, so that any difference in timing or looping
    // comes from the step's type.
    template <class Step, class Skeleton>
    Step* LoopingStep(Skeleton* rig, ModuleContext* in)
    {
        auto* step = MakeStep<Step>("LoopStep", in);
        step->rigVisual = rig;
        step->animation = "idle"; // one second
        step->loop = true;
        step->useCompleteTrack = true;
        // 200 ms are 12 frames. Counted from the start they end the step near frame 13; counted
        // after the one-second animation, near frame 73.
        step->delayTime = 200;
        // Half as long as the delay, so a clip still playing after the step must be looping.
        step->audioClip = Clip("loop", 0.1f);
        return step;
    }

    std::shared_ptr<RecordingSound> sound;
    std::shared_ptr<ModuleContext> kit;
};

// Besides the shared family check, looks up the names that only this module adds.
TEST_F(SortByTypeModuleTest, TheGamesComeByTheModulesNamesOnAContextOfItsOwn)
{
    auto& registry = engine->GetRegistry();
    Register(registry);
    FindAMatch::test::ExpectTheFamilyOnTheModulesOwnContext(registry, kTypePrefix, "Drumhollow_sort_by_type_6f160486");
    for (const char* name : {"SortByType7Controller", "SortByType7GamePair", "SortByType7ElementActivator",
                             "SortByType7Handler", "SkeletonGraphicElement"})
        EXPECT_NE(registry.FindComponent(kTypePrefix + name), nullptr) << name;
}

// Changes state on `kit` and reads it on `context`: lock, hint pause, event listeners, profile and
// hint gate.
TEST_F(SortByTypeModuleTest, ThisAndADefaultModuleKeepTheirStateApartInOneRun)
{
    // `context` is the default kit's, registered by the fixture.
    kit->tap.blocked = true;
    kit->hints.Wait(true);
    int heardHere = 0, heardThere = 0;
    kit->pairs.ForceNextPair.Add([&] { ++heardHere; });
    context->pairs.ForceNextPair.Add([&] { ++heardThere; });
    // Raised on one context only, so the other listener must count nothing.
    kit->pairs.ForceNextPair.Raise();
    EXPECT_FALSE(context->tap.blocked);
    EXPECT_FALSE(context->hints.IsWaiting());
    EXPECT_EQ(heardHere, 1);
    EXPECT_EQ(heardThere, 0);
    EXPECT_EQ(context->Profile().runnerStartLogLine, "!!!!!!!!!");
    EXPECT_EQ(kit->Profile().runnerStartLogLine, "");

    // Far ends: the default registers every pair, this module only near ones.
    auto* from = engine::SceneObject::Create("From")->GetTransform();
    auto* far = engine::SceneObject::Create("Far")->GetTransform();
    // The ends differ only in depth, so a gate that measured in two axes would accept the pair.
    far->SetPosition({0, 0, 25});
    context->hints.AddTargetTuple(from, far);
    kit->hints.AddTargetTuple(from, far);
    EXPECT_EQ(context->hints.Targets().size(), 1u);
    EXPECT_TRUE(kit->hints.Targets().empty());
}

// Here the looping animation does not hold the step back: the step goes on after its delay while
// the clip keeps looping.
TEST_F(SortByTypeModuleTest, TheInterfaceStepLoopsItsClipAndGoesOnAfterItsDelayWithoutALine)
{
    auto* rig = Rig<engine::SkeletonGraphic>();
    auto* step = LoopingStep<Toolkit::SkeletonGraphicElement>(rig, kit.get());
    Start(Runner({step}, 0, 1, kit.get()));
    Step();
    EXPECT_EQ(sound->Count("loop(looped)"), 1);
    // A limit of 60 frames already rules out waiting for the one-second animation and the delay
    // after it.
    ASSERT_TRUE(StepUntil([&] { return log->Contains("GameComplete"); }, 60));
    EXPECT_NEAR(Frame(), 13, 2) << "after delayTime, not at the animation's completion";
    EXPECT_FALSE(log->Contains("LoopStep"));
    EXPECT_EQ(hub->Count("finish"), 1);

    // The clip stops when the animation's track entry ends.
    const int loopId = sound->lastId;
    EXPECT_TRUE(sound->IsPlaying(loopId)) << "it loops on after the step";
    // Replacing the animation on track 0 ends the entry the clip belongs to.
    rig->GetAnimationState()->SetAnimation(0, "tap", false);
    Step(2);
    EXPECT_FALSE(sound->IsPlaying(loopId)) << "the looping clip stopped with its entry";
}

// The counterpart of the test above, with the same settings on the world skeleton step.
TEST_F(SortByTypeModuleTest, TheWorldStepKeepsTheKitsFormAndCompletesAtTheFirstLoop)
{
    auto* rig = Rig<engine::SkeletonAnimation>();
    auto* step = LoopingStep<Toolkit::SkeletonAnimationElement>(rig, kit.get());
    Start(Runner({step}, 0, 1, kit.get()));
    Step();
    EXPECT_EQ(sound->Count("loop"), 1) << "played once, not looped";
    ASSERT_TRUE(StepUntil([&] { return log->Contains("GameComplete"); }, 120));
    // 60 frames of animation, 12 of delay and the first frame make 73.
    EXPECT_NEAR(Frame(), 73, 3) << "the first completion (1 s) and then delayTime";
    EXPECT_TRUE(log->Contains("LoopStep"));
}

// The gate measures the straight distance of the pair's ends, depth included; equal is too far.
struct GateCase {
    const char* name;
    engine::Vector3 to;
    bool registered;
};

// Adds nothing but the parameter, so the gate cases get the same two contexts as the other tests.
class SortByTypeGateTest : public SortByTypeModuleTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(SortByTypeGateTest, OnlyPairsCloserThanTwentyUnitsInThreeAxesAreKept)
{
    auto* from = engine::SceneObject::Create("From")->GetTransform();
    from->SetPosition({1, 1, 1});
    auto* to = engine::SceneObject::Create("To")->GetTransform();
    // The case's offset is added to a start away from the origin, so the gate must measure the
    // distance between the ends and not the position of one.
    to->SetPosition(engine::Vector3{1, 1, 1} + GetParam().to);
    kit->hints.AddTargetTuple(from, to);
    EXPECT_EQ(kit->hints.Targets().size(), GetParam().registered ? 1u : 0u);
}

using ::engine::testing::PrintTo; // cases print by their fields
// The cases sit around the limit of 20. The diagonal one is 12 times the root of 3, about 20.8,
// and is refused, although any two of its axes alone give only about 17.
INSTANTIATE_TEST_SUITE_P(Gates, SortByTypeGateTest,
                         ::testing::Values(GateCase{"JustInside", {19.9f, 0, 0}, true},
                                           GateCase{"Exactly20", {0, 20, 0}, false},
                                           GateCase{"Diagonal", {12, 12, 12}, false},
                                           GateCase{"Depth25", {0, 0, 25}, false},
                                           GateCase{"NearInDepth", {0, 0, 19}, true},
                                           GateCase{"Same", {0, 0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One single target and the same pair twice make three entries; removing the pair once must leave
// two.
TEST_F(SortByTypeModuleTest, ASingleTargetIsAlwaysKeptAndTwinPairsLeaveOneAtATime)
{
    auto* item = engine::SceneObject::Create("Item")->GetTransform();
    // Far from the origin, to show that a single target does not pass through the distance gate.
    item->SetPosition({500, 500, 500});
    kit->hints.AddSingleTarget(item);
    auto* near = engine::SceneObject::Create("Near")->GetTransform();
    // Five units from the item, so the pair itself is near enough to be kept.
    near->SetPosition({505, 500, 500});
    kit->hints.AddTargetTuple(item, near);
    kit->hints.AddTargetTuple(item, near);
    ASSERT_EQ(kit->hints.Targets().size(), 3u);
    kit->hints.RemoveTupleTarget(item, near);
    EXPECT_EQ(kit->hints.Targets().size(), 2u);
}

// A controller enabled before its object had a skeleton: this module's finds the skeleton when it
// shows an attachment, the default kit's shows nothing.
TEST_F(SortByTypeModuleTest, AnAttachmentControllerFindsItsSkeletonWhenItNeedsASlot)
{
    for (auto* in : {kit.get(), context.get()}) {
        SCOPED_TRACE(in == kit.get() ? "this module" : "default kit");
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Character");
        // Added before the skeleton component on purpose: at this moment there is no skeleton for
        // it to find.
        auto* hider = in->Add<Toolkit::AttachmentHiderStandart>(obj);
        hider->slotAttachments = {{"item", "pear"}};
        auto* rig = obj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        rig->Initialize();
        auto* slot = rig->GetSkeleton()->FindSlot("item");
        ASSERT_NE(slot, nullptr);
        // The starting value must differ from 1, or the check after `Show` could not tell a shown
        // attachment from an untouched one.
        ASSERT_NEAR(slot->Alpha(), 0.5f, 1e-2f);
        hider->Show(0);
        EXPECT_NEAR(slot->Alpha(), in == kit.get() ? 1.0f : 0.5f, 1e-2f);
        engine::Object::Destroy(obj);
        // Lets the destruction take effect before the next context builds its object.
        Step(1);
    }
}

TEST_F(SortByTypeModuleTest, AtLoadTheAttachmentControllersOfAnObjectShareItsSlotList)
{
    for (auto* in : {kit.get(), context.get()}) {
        SCOPED_TRACE(in == kit.get() ? "this module" : "default kit");
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Character");
        // Kept inactive until both controllers are present and the list is filled, so that the
        // sharing at load finds everything in place.
        obj->SetActive(false);
        auto* listed = in->Add<Toolkit::AttachmentHiderStandart>(obj);
        auto* other = in->Add<Toolkit::AttachmentHiderWithNull>(obj);
        listed->slotAttachments = {{"item", "pear"}, {"body", "body"}};
        obj->SetActive(true);
        // The second controller was given no list: with this module's context it reports the two
        // entries of its neighbour, with the default one it stays empty.
        EXPECT_EQ(other->SlotAttachments().size(), in == kit.get() ? 2u : 0u);
        engine::Object::Destroy(obj);
        Step(1);
    }
}

TEST_F(SortByTypeModuleTest, DestroyChildrenWaitsItsDelayAndSkipsAnAbsentParent)
{
    // An absent parent must simply be passed over; the test would crash here otherwise.
    Toolkit::TransformExtension::DestroyChildren(nullptr, 1);
    // Without a delay the children are gone after one frame. With one second they are still there
    // after 51 frames and gone after 66, on either side of the 60 that a second takes.
    for (float delay : {0.0f, 1.0f}) {
        SCOPED_TRACE(delay);
        auto* parent = engine::SceneObject::Create("Parent");
        engine::Ref<engine::SceneObject> a(engine::SceneObject::Create("A", parent->GetTransform()));
        engine::Ref<engine::SceneObject> b(engine::SceneObject::Create("B", parent->GetTransform()));
        Toolkit::TransformExtension::DestroyChildren(parent->GetTransform(), delay);
        Step(1);
        EXPECT_EQ(bool(a), delay > 0);
        Step(50);
        EXPECT_EQ(bool(b), delay > 0) << "still there before the second is over";
        Step(15);
        EXPECT_FALSE(a || b);
        engine::Object::Destroy(parent);
    }
}

// Every voice holds the queue to its end; its flag only decides whether the blocker shows while
// it plays. A game's ActionBlock switches the blocker whatever the voices do.
TEST_F(SortByTypeModuleTest, EveryVoiceWaitsForItsEndAndItsFlagOnlyShowsTheBlocker)
{
    auto* blocker = engine::SceneObject::Create("Blocker");
    kit->Add<Toolkit::BlockerTag>(blocker);
    blocker->SetActive(false);
    auto* queueObj = engine::SceneObject::Create("PlayerHelp");
    // Inactive until its blocker is assigned, so that the voice queue starts with it in place.
    queueObj->SetActive(false);
    kit->Add<Toolkit::PlayerHelp>(queueObj)->blocker = blocker;
    queueObj->SetActive(true);
    std::vector<std::string> order;
    auto& voice = kit->voice;
    // The two voices are raised together and differ only in the flag, so what happens to the
    // blocker can be put down to the flag alone.
    voice.ActionPlayMessage.Raise(Clip("free", 0.3f), false, [&] { order.push_back("free@" + std::to_string(Frame())); });
    voice.ActionPlayMessage.Raise(Clip("held", 0.3f), true, [&] { order.push_back("held@" + std::to_string(Frame())); });
    const int start = Frame();
    Step(2);
    EXPECT_EQ(sound->Count("free"), 1);
    EXPECT_EQ(sound->Count("held"), 0) << "the unflagged voice still holds the queue";
    EXPECT_FALSE(blocker->ActiveSelf()) << "and shows no blocker";
    // The second clip starts only when the first is over: 0.3 s are 18 frames.
    ASSERT_TRUE(StepUntil([&] { return sound->Count("held") == 1; }, 60));
    EXPECT_NEAR(Frame() - start, 18, 2);
    EXPECT_TRUE(blocker->ActiveSelf()) << "the flagged voice shows the blocker";
    // Both callbacks have run, so both voices are over and the blocker shown for the second must
    // be gone.
    ASSERT_TRUE(StepUntil([&] { return order.size() == 2; }, 60));
    EXPECT_FALSE(blocker->ActiveSelf());

    // A game's blocker during an unflagged voice stays on past its end.
    voice.ActionPlayMessage.Raise(Clip("task", 0.2f), false, nullptr);
    // Raised by hand while the voice plays, so the voice's end must not take it down.
    voice.ActionBlock.Raise(true);
    // Well past the 12 frames of the 0.2 s clip.
    Step(30);
    EXPECT_TRUE(blocker->ActiveSelf());
    voice.ActionBlock.Raise(false);
    EXPECT_FALSE(blocker->ActiveSelf());
}

} // namespace
} // namespace GameContents::Drumhollow_sort_by_type_6f160486::test
