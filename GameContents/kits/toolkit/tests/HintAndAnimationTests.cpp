/*
 * Exercises the hand hint, the wrong-answer and appearance animations, the character and skeleton
 * controllers and the event sounds by stepping a test engine frame by frame. Each fixture builds
 * its object in code, binds components through a module context and then reads positions, track
 * entries or playing sounds. Tests that depend on a profile make a context of their own, since the
 * profile is fixed when the context is made. Timing is counted in frames of about 1/60 s: a 500 ms
 * delay is 30 steps, and most checks sit a few frames before or after such a limit.
 */
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "GameContents/kits/toolkit/anim/CharacterAnimationControllerParent.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/anim/SoundHandlerForRigboneAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/SoundManager.h"

#include <set>
#include "GameContents/kits/toolkit/anim/RigboneAnimationControllerParent.h"
#include "GameContents/kits/toolkit/animation/AnimationUtility.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/steps/SimpleSteps.h"
#include "GameContents/kits/toolkit/hints/HandHint.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::Toolkit::test {
namespace {

class HintTest : public KitTest {
protected:
    HandHint* Hand(int delayHint)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Hand");
        auto* skeleton = obj->AddComponent<engine::SkeletonGraphic>();
        skeleton->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hand"));
        // The hand is added and filled while inactive, so its enable already finds the animation
        // names and the delay.
        obj->SetActive(false);
        auto* hand = context->Add<HandHint>(obj);
        hand->tap = "tap";
        hand->release = "idle";
        hand->delayHint = delayHint;
        obj->SetActive(true);
        return hand;
    }
    engine::Transform* At(const std::string& name, engine::Vector3 p)
    {
        auto* obj = engine::SceneObject::Create(name);
        obj->GetTransform()->SetPosition(p);
        return obj->GetTransform();
    }
};

TEST_F(HintTest, TheHandShowsTheOldestPairUntilItIsRemoved)
{
    auto* hand = Hand(500);
    // Two seconds without a pair must neither start a gesture nor use up the idle delay: the 500
    // ms, 30 frames, still have to pass once pairs exist. The checks after 25 and 35 frames lie on
    // either side of that.
    Step(120);
    EXPECT_EQ(hand->ShowingsStarted(), 0) << "no pair, no gesture";
    auto* a = At("A", {1, 0, 0});
    auto* aTo = At("ATo", {5, 0, 0});
    auto* b = At("B", {-3, 0, 0});
    context->hints.AddTargetTuple(a, aTo);
    context->hints.AddSingleTarget(b);
    Step(25);
    EXPECT_EQ(hand->ShowingsStarted(), 0) << "the idle delay comes first";
    Step(10);
    EXPECT_EQ(hand->ShowingsStarted(), 1);
    Step(120); // the move of the 2.3 s gesture ends at the second transform
    // 5 is the end of the pair added first; the single target added after it lies at -3, so x
    // tells which one is being shown.
    EXPECT_NEAR(hand->GetTransform()->Position().x, 5.0f, 1e-3f);
    context->hints.RemoveTupleTarget(a, aTo);
    // Waiting for the third showing leaves the gesture that was running during the removal behind,
    // so the position read below belongs to the remaining target.
    StepUntil([&] { return hand->ShowingsStarted() == 3; }, 400);
    Step(60);
    EXPECT_NEAR(hand->GetTransform()->Position().x, -3.0f, 1e-3f) << "a single target: pressed in place";
}

TEST_F(HintTest, PausingStopsTheCyclesAndResumingRestartsTheDelay)
{
    auto* hand = Hand(1000);
    context->hints.AddSingleTarget(At("T", {0, 0, 0}));
    // Half of the 60-frame delay passes before the pause. Had these 30 frames been kept, a showing
    // would start about 30 frames after resuming; none within 55 and one by 65 shows that the
    // delay begins anew.
    Step(30);
    context->hints.Wait(true);
    Step(200);
    EXPECT_EQ(hand->ShowingsStarted(), 0);
    context->hints.Wait(false);
    Step(55);
    EXPECT_EQ(hand->ShowingsStarted(), 0);
    Step(10);
    EXPECT_EQ(hand->ShowingsStarted(), 1);
    hand->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(context->hints.Targets().empty()) << "a disabled hand empties the registry";
}

TEST_F(HintTest, AGonePieceIsRetriedNotShown)
{
    auto* hand = Hand(100);
    auto* gone = At("Gone", {0, 0, 0});
    context->hints.AddSingleTarget(gone);
    // Only the object goes; its entry stays in the registry, as the size of 1 below shows. With a
    // delay of 100 ms, 6 frames, the 60 steps leave room for several tries.
    engine::Object::Destroy(gone->GetSceneObject());
    Step(60);
    EXPECT_EQ(hand->ShowingsStarted(), 0);
    EXPECT_EQ(context->hints.Targets().size(), 1u);
}

class AnimationUtilityTest : public KitTest {};

// Pairs are gated by the distance of their ends in x and y (z is not measured); equal is too far.
struct GateCase {
    const char* name;
    // A gate of 0 switches the check off: the NoGate case registers its pair at distance 500.
    float gate, distance;
    // With single set, the same transform serves as both ends, which makes the distance 0.
    bool single, registered;
};

class HintGateTest : public HintTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(HintGateTest, RegistersOnlyPairsCloserThanTheGate)
{
    const GateCase& c = GetParam();
    ToolkitProfile profile;
    profile.hints.pairDistanceGate = c.gate;
    // The gate is read from the module's profile, so the fixture's own context would not do here;
    // from now on context->hints is the gated registry.
    context = RegisterModule(profile, "Gated.");
    auto* from = At("From", {1, 1, 0});
    // The factors 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the ends lie
    // c.distance apart in x and y: 10 gives offsets of 6 and 8. The z of 40 alone exceeds the
    // gates of 20 and 25, so measuring it would refuse pairs that must register.
    auto* to = c.single ? from : At("To", {1 + c.distance * 0.6f, 1 + c.distance * 0.8f, 40});
    context->hints.AddTargetTuple(from, to);
    EXPECT_EQ(context->hints.Targets().size(), c.registered ? 1u : 0u);
}

using ::engine::testing::PrintTo; // cases print by their fields
// The cases stand just inside, exactly on and beyond a gate, because the comparison is strict. The
// lambda turns each name into a part of the test's name, so names must be unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gates, HintGateTest,
                         ::testing::Values(GateCase{"NoGate", 0, 500, false, true},
                                           GateCase{"Near25", 25, 10, false, true},
                                           GateCase{"JustInside25", 25, 24.9f, false, true},
                                           GateCase{"Exactly25", 25, 25, false, false},
                                           GateCase{"Far25", 25, 30, false, false},
                                           GateCase{"JustInside20", 20, 19.9f, false, true},
                                           GateCase{"Exactly20", 20, 20, false, false},
                                           GateCase{"SingleTarget", 20, 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintTest, TheHandsResetTimeResumesTheHintsAndRestartsTheDelay)
{
    auto* hand = Hand(500);
    context->hints.AddSingleTarget(At("Item", {0, 0, 0}));
    context->hints.Wait(true);
    Step(60);
    EXPECT_EQ(hand->ShowingsStarted(), 0);
    // One call does two things: it lifts the pause and starts the 30-frame delay from zero. The 60
    // frames spent waiting do not count, so 25 steps show nothing and 40 do.
    hand->ResetTime();
    EXPECT_FALSE(context->hints.IsWaiting());
    Step(25);
    EXPECT_EQ(hand->ShowingsStarted(), 0) << "the idle delay counts from the reset";
    Step(15);
    EXPECT_EQ(hand->ShowingsStarted(), 1);
}

TEST_F(AnimationUtilityTest, ARotationShakeSwingsBothWaysAndEndsAtRest)
{
    AnimationUtility utility(context);
    auto* piece = engine::SceneObject::Create("Piece");
    int done = 0;
    ASSERT_TRUE(utility.WrongAnswer(AnimationUtility::TypeOfWrongAnswer::Rotate, piece, 12, 0.3f, 1, [&] { ++done; }));
    // Euler angles are read as 0 to 360, so a swing to -12 comes back as 348; angles above 180 are
    // moved down by a full turn.
    auto z = [&] {
        float a = piece->GetTransform()->LocalEulerAngles().z;
        return a > 180 ? a - 360 : a;
    };
    // The whole shake takes twice the 0.3 s passed in, about 36 frames: the first extreme at 9,
    // the opposite one at 27, and rest by 36. The steps below stop at 9, 27 and 37.
    Step(9);
    EXPECT_NEAR(z(), -12.0f, 0.5f);
    // The callback adds 10 instead of 1, so a refused shake that still called back would show in
    // the final count.
    EXPECT_FALSE(utility.WrongAnswer(AnimationUtility::TypeOfWrongAnswer::Rotate, piece, 12, 0.3f, 1, [&] { done += 10; }))
        << "one shake at a time";
    Step(18);
    EXPECT_NEAR(z(), 12.0f, 0.5f);
    Step(10);
    EXPECT_NEAR(z(), 0.0f, 0.01f);
    EXPECT_EQ(done, 1) << "the refused shake never calls back";
    // None has nothing to play and calls back at once, which also frees the utility for the next
    // call: two calls in a row take done from 1 to 3.
    utility.WrongAnswer(AnimationUtility::TypeOfWrongAnswer::None, piece, 0, 0, 1, [&] { ++done; });
    utility.WrongAnswer(AnimationUtility::TypeOfWrongAnswer::None, piece, 0, 0, 1, [&] { ++done; });
    EXPECT_EQ(done, 3);
    // Cancel is lasting: afterwards even a None answer is refused and its callback is not called.
    utility.Cancel();
    EXPECT_FALSE(utility.WrongAnswer(AnimationUtility::TypeOfWrongAnswer::None, piece, 0, 0, 1, [&] { ++done; }));
    EXPECT_EQ(done, 3);
}

TEST_F(AnimationUtilityTest, ArcsClampWhereTheirMiddleLies)
{
    AnimationUtility utility(context);
    for (float t : {-1.0f, 2.0f}) {
        auto* obj = engine::SceneObject::Create("Arc");
        utility.ArcMovementLocal(obj, {10, 0, 0}, 4, 1.0f, t, 10, engine::Ease::Linear, nullptr);
        // The middle point is read from the log. A fraction of -1 clamps to the start, x 0, and 2
        // clamps to the end, x 10. The opening bracket matters, because without it the text for 0
        // would also match the tail of 10.000000.
        EXPECT_TRUE(log->Contains(t < 0 ? "(0.000000, 4.000000" : "(10.000000, 4.000000"));
        Step(70);
        EXPECT_NEAR(obj->GetTransform()->LocalPosition().x, 10.0f, 1e-3f);
    }
}

class CharacterTest : public KitTest {
protected:
    CharacterAnimationControllerParent* Character()
    {
        auto* obj = engine::SceneObject::Create("Character");
        auto* skeleton = obj->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        obj->SetActive(false);
        auto* c = context->Add<CharacterAnimationControllerParent>(obj);
        // Two names serve four roles: "intro" stands for fun and wait, "tap" for wrong and tap. A
        // test must therefore tell from the timing which call started an animation.
        c->fun = "intro";
        c->wrong = "tap";
        c->wait = "intro";
        c->tap = "tap";
        c->awaitTime = 3;
        obj->SetActive(true);
        return c;
    }
    static std::string Playing(CharacterAnimationControllerParent* c)
    {
        auto entry = c->rigVisual->GetAnimationState()->GetCurrent(0);
        // An empty track yields an empty name, so a comparison fails cleanly instead of reading
        // through a null entry.
        return entry ? entry->Animation()->Name() : "";
    }
};

TEST_F(CharacterTest, ANewerOneShotSupersedesTheOlderReturnToIdle)
{
    auto* c = Character();
    // In frames from here: Wrong comes at 10 and its tap ends near 40, so 50 finds idle. Fun's 3 s
    // would be up at 180, and 185 still finds idle. Wrong's own 3 s end near 190, so 200 finds the
    // waiting animation.
    c->Fun();
    Step(10);
    c->Wrong();
    Step(40); // "tap" (0.5 s) completed: back to idle
    EXPECT_EQ(Playing(c), "idle");
    Step(135); // 3 s after Fun: its wait was superseded too
    EXPECT_EQ(Playing(c), "idle");
    Step(15); // 3 s after Wrong: the waiting animation
    EXPECT_EQ(Playing(c), "intro");

    // A one-shot set by a listener of the older one's last event, in the update that completes
    // the older one: that one's completion comes after and returns to idle no more.
    auto* state = c->rigVisual->GetAnimationState();
    bool funSet = false;
    state->OnEvent().Add([&](engine::TrackEntry* entry, const engine::SkeletonEvent& e) {
        // Lets Fun through once, and only for the "step" event of "tap"; events of other
        // animations on this state are passed over.
        if (funSet || entry->Animation()->Name() != "tap" || e.Name() != "step") return;
        funSet = true;
        c->Fun();
    });
    c->Wrong();
    Step(40);
    ASSERT_TRUE(funSet);
    // Only 40 frames have passed since Wrong, far fewer than the 180 of awaitTime, so this "intro"
    // comes from Fun and not from the waiting animation.
    EXPECT_EQ(Playing(c), "intro");
}

TEST_F(CharacterTest, TapsDoNotOverlap)
{
    auto* c = Character();
    c->TapAnimation();
    EXPECT_FALSE(c->canTap);
    Step(15);
    auto* state = c->rigVisual->GetAnimationState();
    // The entry itself is compared, not its name: a restarted tap would have the same name but a
    // new entry.
    const auto* playing = state->GetCurrent(0).get();
    // A tap while one plays does not start it again.
    c->TapAnimation();
    EXPECT_EQ(state->GetCurrent(0).get(), playing);
    Step(25); // the first tap (0.5 s) ended
    EXPECT_TRUE(c->canTap);
    EXPECT_EQ(Playing(c), "idle");
}

TEST_F(CharacterTest, ATappableSkeletonTapsOnTrackZeroAndReturnsToIdle)
{
    auto* obj = engine::SceneObject::Create("Toy");
    obj->AddComponent<engine::SkeletonAnimation>()->SetSkeletonDataAsset(
        engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
    auto* toy = context->Add<TapableRigboneAnimationController>(obj);
    toy->tap = "tap";
    int called = 0;
    // Track 2 is asked for, yet the tap must land on track 0 and leave track 2 empty.
    toy->TapWithIdle(2, nullptr, [&] { ++called; });
    auto* state = toy->rigVisual->GetAnimationState();
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "tap");
    EXPECT_FALSE(state->GetCurrent(2));
    // Comes while the first tap still plays, so it must be ignored; the first tap's callback still
    // arrives, exactly once.
    toy->TapWithIdle();
    Step(40);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(toy->canTap);
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "idle");
}

TEST_F(CharacterTest, AProfileWithoutStartTimesStartsEveryTrackAtItsBeginning)
{
    for (bool startTimes : {true, false}) {
        SCOPED_TRACE(startTimes ? "start times" : "from the beginning");
        ToolkitProfile profile;
        profile.helpers.animationStartTime = startTimes;
        // The context is handed straight to the helper, so the kit need not be registered for it.
        auto module = ModuleContext::Create(profile);
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Rig");
        auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        auto entry = GameUtility::SetAnimationWithTrack(*module, graphic, "tap", 1, false, 0.25f);
        ASSERT_TRUE(entry);
        EXPECT_NEAR(entry->TrackTime(), startTimes ? 0.25f : 0.0f, 1e-5f);
    }
}

// A one-shot on track 0 only advances the state; the skeleton takes its pose at the next update.
// Any other track, or a loop, is posed at once.
TEST_F(CharacterTest, AOneShotOnTrackZeroIsPosedAtTheNextUpdateOthersAtOnce)
{
    struct Case {
        int track;
        bool looping;
        bool posedAtOnce;
    };
    // The second case differs from the first only in looping, the third only in the track, so each
    // shows that its one change is enough to pose at once.
    for (const Case& c : {Case{0, false, false}, Case{0, true, true}, Case{1, false, true}}) {
        SCOPED_TRACE("track " + std::to_string(c.track) + (c.looping ? " looping" : " once"));
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Rig");
        auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        ASSERT_TRUE(GameUtility::SetAnimationWithTrack(*context, graphic, "tap", c.track, c.looping, 0));
        // "tap" turns the item slot red from its first key; the setup colour is white.
        const engine::Color now = graphic->GetSkeleton()->FindSlot("item")->Color();
        // White has full green and the red key has none, so a green of 0 means that the pose has
        // been applied.
        EXPECT_EQ(now.g == 0, c.posedAtOnce);
        Step(1);
        EXPECT_EQ(graphic->GetSkeleton()->FindSlot("item")->Color().g, 0.0f);
    }
}

TEST_F(CharacterTest, DynamicControllerIgnoresIndicesOutsideItsTable)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Dynamic");
    obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
        engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
    auto* d = context->Add<DynamicAnimationController>(obj);
    // With a single entry only index 0 is valid; 1 and -1 fall just outside on either side.
    d->animations = {{"tap", 0, false, nullptr}};
    int completed = 0;
    ASSERT_TRUE(d->SetAnimation(0, [&] { ++completed; }, 0));
    // A refused call must also leave the completion of the running animation alone. Had it put its
    // own in place, completed would end at 10 and not 1.
    EXPECT_FALSE(d->SetAnimation(1, [&] { completed += 10; }, 0));
    EXPECT_FALSE(d->SetAnimation(-1, nullptr, 0));
    Step(40);
    EXPECT_EQ(completed, 1) << "the earlier completion stays active";
}

// The event sound handler hears only its named event and plays the first entry that fits the
// raising animation (and the event's text where the entry asks for it).
TEST_F(CharacterTest, RigboneEventSoundsPlayTheFirstFittingEntryOnly)
{
    struct Case {
        const char* eventName;
        const char* animation;
        int played; // index into the clips below; -1 for none
    };
    const Case cases[] = {
        {"sound", "tap", 2},    // the wrong animation and the wrong text are passed over
        {"step", "tap", 3},     // no text on this event: only the entry that ignores it fits
        {"missing", "tap", -1}, // a name the skeleton lacks: no event is heard
        {"sound", "idle", -1},  // idle raises only the other event
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.eventName) + "/" + c.animation);
        // Silences the sounds of the case before, so that only this case's clips can be found
        // playing.
        engine::SoundManager::StopAll();
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Rig");
        // The skeleton's data is there before it wakes, as a scene gives it.
        obj->SetActive(false);
        auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        obj->SetActive(true);
        auto* handler = context->Add<SoundHandlerForRigboneAnimation>(obj);
        handler->eventName = c.eventName;
        // The clips last 2 s, about 120 frames, so whichever one was started is still playing when
        // checked after 40.
        std::vector<engine::AudioClipPtr> clips = {Clip("idle", 2), Clip("otherText", 2), Clip("popText", 2),
                                                   Clip("anyTap", 2)};
        // Order decides here: for "sound" on "tap" both the third and the fourth entry fit, and
        // the third must win because it stands first.
        handler->Sounds = {{"idle", false, "", {clips[0]}},
                           {"tap", true, "other.wav", {clips[1]}},
                           {"tap", true, "pop.wav", {clips[2]}},
                           {"tap", false, "", {clips[3]}}};
        // The handler was added to an active object and filled afterwards; this frame passes with
        // its fields set before the animation can raise an event.
        Step(1);
        graphic->GetAnimationState()->SetAnimation(0, c.animation, false);
        Step(40);
        for (int k = 0; k < int(clips.size()); ++k) {
            auto audio = engine::SoundManager::GetAudio(clips[std::size_t(k)]);
            // Every clip is checked, so a second fitting entry that also played would fail the
            // case.
            EXPECT_EQ(audio && audio->IsPlaying(), k == c.played) << "clip " << k;
        }
        engine::SceneObject::Destroy(obj);
        Step(1);
    }
}

TEST_F(CharacterTest, RigboneEventSoundEntriesDrawFromTheirClips)
{
    SoundHandlerForRigboneAnimation::AnimationSound sound;
    EXPECT_EQ(sound.n(), 1) << "one empty place at creation";
    EXPECT_FALSE(sound.GetClip());
    auto a = Clip("a", 1);
    auto b = Clip("b", 1);
    sound.audioClips = {a, b};
    std::set<engine::AudioClip*> drawn;
    // If both clips are equally likely, the chance that 50 draws miss one of them is about 2 in
    // 2^50, so the test does not depend on luck in practice.
    for (int k = 0; k < 50; ++k) drawn.insert(sound.GetClip().get());
    EXPECT_EQ(drawn, (std::set<engine::AudioClip*>{a.get(), b.get()}));
}

// The blinks after an appearance run on the module's shared holder, or, where the profile says
// so, on the helper's owner: then they end with it.
TEST_F(HintTest, BlinksRunOnTheSharedHolderOrEndWithTheirOwner)
{
    for (bool onOwner : {false, true}) {
        SCOPED_TRACE(onOwner);
        ToolkitProfile profile;
        profile.helpers.blinksOnOwner = onOwner;
        auto made = RegisterModule(std::move(profile), onOwner ? "Own." : "Shared.");
        auto* pieceObj = engine::SceneObject::CreateWith<engine::RectTransform>("Piece");
        // The dragger works through these parts, so they are put on the piece before it is added
        // and initialised.
        AddDistanceDragParts(*made, pieceObj);
        auto* piece = made->Add<DraggerWithTarget>(pieceObj);
        piece->Init();
        auto* ownerObj = engine::SceneObject::Create("Owner");
        auto* owner = made->Add<DelayElement>(ownerObj);
        AnimationUtility utility(made, owner);
        utility.DoAppear(pieceObj, piece, 0.1f, 1.2f, 100);
        Step(12);
        // The holder object appears only when blinks run on the shared holder; with the owner as
        // host none is made.
        EXPECT_EQ(engine::SceneObject::Find("CotaskExtension") != nullptr, !onOwner);
        engine::Object::Destroy(ownerObj);
        Step(20); // a pulse already under way runs out
        auto* rect = static_cast<engine::RectTransform*>(pieceObj->GetTransform());
        // Brings the size to a known value once the running pulse is over, so that any later
        // difference from 100 can only come from a new blink.
        rect->SetSizeDelta({100, 100});
        bool pulsed = false;
        // The size is looked at after each single frame, since a pulse that begins and ends
        // between two checks would go unseen.
        for (int i = 0; i < 60; ++i) {
            Step();
            pulsed = pulsed || rect->SizeDelta().x != 100;
        }
        // The blink pulses the piece's size.
        EXPECT_EQ(pulsed, !onOwner) << (onOwner ? "no pulse once the owner is gone" : "the shared holder goes on");
        engine::Object::Destroy(pieceObj);
        // The holder outlives the piece and its owner. Left in place by the first round, it would
        // still be found in the second, where none is expected.
        if (auto* holder = engine::SceneObject::Find("CotaskExtension")) engine::Object::Destroy(holder);
        Step(2);
    }
}

} // namespace
} // namespace GameContents::Toolkit::test
