/*
 * Tests track playback by recording every callback as text and comparing the order and number of
 * the entries. Time advances in steps of 1/60 s, so the frame counts are chosen to stop one frame
 * short of a moment and then land on it. The expectations rest on the shared test skeleton, where
 * "idle" lasts 1 s and "tap" lasts 0.5 s with a "sound" event at 0.1 s and a "step" event at its
 * end. The later tests drive the same state through scene components instead of by hand.
 */
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "TestSkeleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class AnimationStateTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        data = SkeletonData::FromJson(test::kHeroSkeleton, "hero");
        ASSERT_TRUE(data);
        state = std::make_unique<AnimationState>(data);
        skeleton = std::make_unique<Skeleton>(data);
        auto name = [](TrackEntry* e) { return e->Animation()->Name(); };
        // These listeners sit on the state, so they hear the entries of every track; a test that
        // needs one entry only adds a listener to that entry.
        state->OnStart() += [this, name](TrackEntry* e) { calls.push_back("start " + name(e)); };
        state->OnInterrupt() += [this, name](TrackEntry* e) { calls.push_back("interrupt " + name(e)); };
        state->OnEnd() += [this, name](TrackEntry* e) { calls.push_back("end " + name(e)); };
        state->OnDispose() += [this, name](TrackEntry* e) { calls.push_back("dispose " + name(e)); };
        state->OnComplete() += [this, name](TrackEntry* e) { calls.push_back("complete " + name(e)); };
        state->OnEvent() += [this](TrackEntry*, const SkeletonEvent& ev) { calls.push_back("event " + ev.Name()); };
    }
    // Steps the state `frames` times by `dt` and poses the skeleton.
    void Run(int frames, float dt = 1.0f / 60)
    {
        for (int i = 0; i < frames; ++i) {
            // Update moves time on and Apply then poses from the new time; the other way round the
            // pose would lag a frame behind.
            state->Update(dt);
            state->Apply(*skeleton);
        }
    }
    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

    SkeletonDataPtr data;
    std::unique_ptr<AnimationState> state;
    std::unique_ptr<Skeleton> skeleton;
    // Callbacks in the order they were raised, as "<kind> <name>". Tests clear it to look at one
    // stretch of playback alone.
    std::vector<std::string> calls;
};

TEST_F(AnimationStateTest, LoopingAnimationCompletesOncePerLoop)
{
    auto entry = state->SetAnimation(0, "idle", true);
    // The start callback comes from within SetAnimation, before any update.
    EXPECT_EQ(calls, std::vector<std::string>{"start idle"});
    int entryCompletes = 0;
    entry->OnComplete() += [&](TrackEntry*) { ++entryCompletes; };
    // 59 frames stop just short of the 1 s loop end; the next frame reaches it.
    Run(59);
    EXPECT_EQ(Count("complete idle"), 0);
    EXPECT_EQ(Count("event step"), 1);
    Run(1);
    EXPECT_EQ(Count("complete idle"), 1);
    Run(120);
    EXPECT_EQ(Count("complete idle"), 3);
    EXPECT_EQ(entryCompletes, 3);
    EXPECT_EQ(Count("event step"), 3);
    EXPECT_NEAR(entry->TrackTime(), 3.0f, 1e-4);
    EXPECT_NEAR(entry->AnimationTime(), 0.0f, 1e-3);
    // One big step over several loops still completes once per loop.
    state->Update(2.5f);
    // Track time goes from 3 to 5.5 s and passes the loop ends at 4 and 5, so the count rises from
    // 3 to 5.
    EXPECT_EQ(Count("complete idle"), 5);
}

TEST_F(AnimationStateTest, NonLoopingCompletesOnceAndHoldsItsLastPose)
{
    state->SetAnimation(0, "tap", false);
    // One second is twice the length of "tap": the second half shows that nothing fires again and
    // the pose stays.
    Run(60);
    EXPECT_EQ(Count("complete tap"), 1);
    EXPECT_EQ(Count("event sound"), 1);
    EXPECT_EQ(Count("event step"), 1);
    EXPECT_TRUE(state->GetCurrent(0)->IsComplete());
    // An event at the very end comes before the completion it shares its instant with.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "event step"), std::find(calls.begin(), calls.end(), "complete tap"));
    EXPECT_EQ(skeleton->FindSlot("item")->GetAttachment()->name, "pear");
    EXPECT_NEAR(skeleton->FindBone("arm")->X(), 50, 1e-3);
}

TEST_F(AnimationStateTest, QueuedAnimationWithDelayStartsOnTime)
{
    state->SetAnimation(0, "idle", true);
    auto queued = state->AddAnimation(0, "tap", false, 0.5f);
    EXPECT_EQ(state->GetCurrent(0)->Next(), queued.get());
    Run(29);
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "idle");
    Run(1); // 0.5 s of idle's track time
    EXPECT_EQ(state->GetCurrent(0), queued);
    EXPECT_NEAR(queued->TrackTime(), 0.0f, 1e-4);
    // The event of "idle" due by this instant is still delivered before the interruption, and the
    // old entry is wholly finished before the new one starts.
    std::vector<std::string> expected = {"start idle", "event step", "interrupt idle", "end idle", "dispose idle",
                                         "start tap"};
    EXPECT_EQ(calls, expected);

    // Queued with no delay: after the current non-looping entry completes.
    calls.clear();
    auto after = state->AddAnimation(0, "idle", false, 0);
    // A delay of 0 is replaced by the time at which the current entry ends, here the 0.5 s length
    // of "tap".
    EXPECT_NEAR(after->Delay(), 0.5f, 1e-5);
    Run(30);
    EXPECT_EQ(state->GetCurrent(0), after);
    EXPECT_EQ(calls[0], "event sound");
    EXPECT_EQ(Count("complete tap"), 1);
}

TEST_F(AnimationStateTest, AddOnAnEmptyTrackWaitsForItsDelay)
{
    auto entry = state->AddAnimation(2, "tap", false, 0.25f);
    // With nothing to wait behind, the entry becomes current and raises its start at once; only
    // its time and its posing are held back by the delay.
    EXPECT_EQ(state->GetCurrent(2), entry);
    EXPECT_EQ(Count("start tap"), 1);
    // 14 frames are 0.233 s, still inside the 0.25 s delay; the 15th ends it.
    Run(14);
    EXPECT_EQ(entry->TrackTime(), 0.0f);
    EXPECT_FALSE(state->Apply(*skeleton)); // not posing while it waits
    Run(1);
    EXPECT_TRUE(state->Apply(*skeleton));
    Run(6);
    EXPECT_EQ(Count("event sound"), 1); // 0.1 s into the animation
}

TEST_F(AnimationStateTest, QueuedAfterALoopStartsAtTheEndOfTheCurrentLoop)
{
    state->SetAnimation(0, "idle", true);
    Run(90);
    auto next = state->AddAnimation(0, "tap", false, 0);
    // The delay counts from the start of the current entry, not from now: at 1.5 s the running
    // loop ends at 2 s, 30 frames away.
    EXPECT_NEAR(next->Delay(), 2.0f, 1e-4);
    Run(29);
    EXPECT_NE(state->GetCurrent(0), next);
    Run(1);
    EXPECT_EQ(state->GetCurrent(0), next);
}

TEST_F(AnimationStateTest, ClearingATrackRaisesEndAndDisposesTheQueue)
{
    auto current = state->SetAnimation(1, "idle", true);
    auto queued = state->AddAnimation(1, "tap", false, 1);
    int ends = 0;
    current->OnEnd() += [&](TrackEntry*) { ++ends; };
    Run(10);
    calls.clear();
    state->ClearTrack(1);
    EXPECT_EQ(ends, 1);
    // The queue goes first. "tap" never started, so it is disposed without an end, and clearing
    // raises no interrupt.
    std::vector<std::string> expected = {"dispose tap", "end idle", "dispose idle"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(current->IsDisposed());
    EXPECT_TRUE(queued->IsDisposed());
    EXPECT_EQ(state->GetCurrent(1), nullptr);

    state->SetAnimation(0, "idle", true);
    state->SetAnimation(2, "tap", true);
    calls.clear();
    state->ClearTracks();
    EXPECT_EQ(Count("end idle"), 1);
    EXPECT_EQ(Count("end tap"), 1);
    EXPECT_TRUE(state->Tracks().empty());
}

TEST_F(AnimationStateTest, ReplacingWithoutAMixEndsTheOldEntryAtOnce)
{
    state->SetAnimation(0, "idle", true);
    Run(5);
    calls.clear();
    auto tap = state->SetAnimation(0, "tap", false);
    // No mix duration applies here, so the old entry goes through its whole ending inside
    // SetAnimation, before the new start.
    std::vector<std::string> atOnce = {"interrupt idle", "end idle", "dispose idle", "start tap"};
    EXPECT_EQ(calls, atOnce);
    EXPECT_EQ(tap->MixingFrom(), nullptr);
}

TEST_F(AnimationStateTest, MixingOutEndsAfterTheMixDuration)
{
    // Inserting after the first character puts the setting just inside the opening brace, giving
    // the same skeleton with a default mix. This needs the text to begin with that brace.
    auto mixData = SkeletonData::FromJson(std::string(test::kHeroSkeleton).insert(1, "\"defaultMix\": 0.25, "), "mix");
    ASSERT_TRUE(mixData);
    AnimationState mixing(mixData);
    std::vector<std::string> seen;
    mixing.OnEnd() += [&](TrackEntry* e) { seen.push_back("end " + e->Animation()->Name()); };
    mixing.OnComplete() += [&](TrackEntry* e) { seen.push_back("complete " + e->Animation()->Name()); };
    Skeleton pose(mixData);
    mixing.SetAnimation(0, "idle", true);
    // Leaves "idle" 0.1 s before its loop end, so it passes that end while mixing out and would
    // complete if replaced entries still could.
    mixing.Update(0.9f);
    auto tap = mixing.SetAnimation(0, "tap", false);
    EXPECT_FLOAT_EQ(tap->MixDuration(), 0.25f);
    EXPECT_EQ(tap->MixingFrom()->Animation()->Name(), "idle");
    // 14 frames are 0.233 s of the 0.25 s mix; the single update further down finishes it.
    for (int i = 0; i < 14; ++i) mixing.Update(1.0f / 60);
    mixing.Apply(pose);
    EXPECT_TRUE(seen.empty()); // still mixing out, and a replaced entry never completes
    mixing.Update(1.0f / 60);
    EXPECT_EQ(seen, std::vector<std::string>{"end idle"});
    EXPECT_EQ(tap->MixingFrom(), nullptr);

    // An empty animation mixes the track out, then clears it.
    mixing.SetEmptyAnimation(0, 0.5f);
    // 0.49 s is just short of the 0.5 s mix, and the next 0.02 s passes it.
    mixing.Update(0.49f);
    EXPECT_TRUE(mixing.GetCurrent(0));
    mixing.Update(0.02f);
    EXPECT_FALSE(mixing.GetCurrent(0));
}

TEST_F(AnimationStateTest, TimeScalesOfTheStateAndTheEntryMultiply)
{
    auto entry = state->SetAnimation(0, "idle", true);
    state->SetTimeScale(2);
    entry->SetTimeScale(0.5f);
    // Each frame counts as 1/60 * 2 * 0.5, so the two scales cancel and 60 frames give 1 s of
    // track time.
    Run(60);
    EXPECT_NEAR(entry->TrackTime(), 1.0f, 1e-4);
    state->SetTimeScale(0);
    Run(60);
    EXPECT_NEAR(entry->TrackTime(), 1.0f, 1e-4);
    // Track time can be set directly even while the state's scale of 0 holds it still.
    entry->SetTrackTime(0.5f);
    EXPECT_NEAR(entry->AnimationTime(), 0.5f, 1e-6);
}

TEST_F(AnimationStateTest, EventsCarryTheirValues)
{
    std::vector<SkeletonEvent> got;
    state->OnEvent() += [&](TrackEntry*, const SkeletonEvent& e) { got.push_back(e); };
    state->SetAnimation(0, "tap", false);
    Run(60);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].Name(), "sound");
    EXPECT_EQ(got[0].stringValue, "pop.wav");
    EXPECT_FLOAT_EQ(got[0].time, 0.1f);
    EXPECT_EQ(got[1].Name(), "step");
    EXPECT_EQ(got[1].intValue, 1);
    EXPECT_FLOAT_EQ(got[1].floatValue, 0.5f);
}

TEST_F(AnimationStateTest, ListenersMaySetTracksFromTheirCallbacks)
{
    // The toolkit's pattern: on completion, set idle looping and update by 0.
    state->OnComplete() += [this](TrackEntry* e) {
        // Without this check each finished loop of "idle" would set "idle" again.
        if (e->Animation()->Name() != "tap") return;
        state->SetAnimation(0, "idle", true);
        // This re-enters the state from inside its own update. The counts below show that no
        // callback is lost or raised twice by it.
        state->Update(0);
    };
    state->SetAnimation(0, "tap", false);
    Run(30);
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "idle");
    EXPECT_EQ(Count("complete tap"), 1);
    EXPECT_EQ(Count("start idle"), 1);
    EXPECT_EQ(Count("end tap"), 1);
}

TEST_F(AnimationStateTest, UnknownNamesPlayAsEmptyAnimationsWithALogLine)
{
    auto entry = state->SetAnimation(0, "dance", false);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Animation()->Name(), "dance");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "animation not found: dance"));
    Run(1);
    EXPECT_EQ(Count("complete dance"), 1);
    // A negative track index yields no entry at all.
    EXPECT_FALSE(state->SetAnimation(-1, "idle", true));
}

class SkeletonComponentTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        data = SkeletonData::FromJson(test::kHeroSkeleton, "hero");
    }
    SkeletonDataPtr data;
};

TEST_F(SkeletonComponentTest, WorldSkeletonStepsWithTheFrameLoop)
{
    auto* obj = SceneObject::Create("hero");
    auto* hero = obj->AddComponent<SkeletonAnimation>();
    // Adding the component is not enough: it needs its data and then Initialize.
    EXPECT_FALSE(hero->IsValid());
    hero->SetSkeletonDataAsset(data);
    hero->SetStartingAnimation("idle");
    hero->SetStartingLoop(true);
    hero->Initialize();
    ASSERT_TRUE(hero->IsValid());
    int completes = 0;
    hero->GetAnimationState()->OnComplete() += [&](TrackEntry*) { ++completes; };
    Step(60);
    EXPECT_EQ(completes, 1);
    // At half speed 60 frames are 0.5 s, so the second loop end, at 2 s, takes 120 frames.
    Time::SetTimeScale(0.5f);
    Step(60);
    EXPECT_EQ(completes, 1);
    Step(60);
    EXPECT_EQ(completes, 2);
    // The scale is global, so it goes back to 1 before the later steps.
    Time::SetTimeScale(1);

    hero->SetColor(Color(1, 1, 1, 0.5f));
    // Here the component's colour is written into the skeleton itself, unlike the interface
    // graphic in the next test.
    EXPECT_EQ(hero->GetSkeleton()->Alpha(), 0.5f);
    hero->SetFreeze(true);
    // Unfrozen, these two seconds would add two completions.
    Step(120);
    EXPECT_EQ(completes, 2);

    // Rebuilding drops the state's listeners and tracks, and keeps the same state object.
    AnimationState* before = hero->GetAnimationState();
    hero->SetFreeze(false);
    hero->GetAnimationState()->ClearTracks();
    hero->Initialize(true);
    EXPECT_EQ(hero->GetAnimationState(), before);
    EXPECT_EQ(hero->GetSkeleton()->Alpha(), 1.0f);
    Step(60);
    // The listener went with the rebuild, so the count stays as it was.
    EXPECT_EQ(completes, 2);
}

TEST_F(SkeletonComponentTest, InterfaceGraphicHasItsOwnColourAndTheSameState)
{
    auto* obj = SceneObject::Create("hand");
    auto* graphic = obj->AddComponent<SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(data);
    graphic->SetInitialSkinName("red");
    graphic->Initialize();
    EXPECT_EQ(graphic->GetSkeleton()->GetSkin()->Name(), "red");
    auto entry = graphic->GetAnimationState()->SetAnimation(0, "tap", false);
    bool done = false;
    entry->OnComplete() += [&](TrackEntry*) { done = true; };
    graphic->SetColor(Color(1, 1, 1, 0.5f));
    // The graphic's colour stays out of the skeleton and shows up only in the draw items, checked
    // at the end.
    EXPECT_EQ(graphic->GetSkeleton()->Alpha(), 1.0f);
    // 30 frames are 0.5 s, the full length of "tap".
    Step(30);
    EXPECT_TRUE(done);
    std::vector<SkeletonDrawItem> items;
    graphic->GetDrawItems(items);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].region, "red/body");
    EXPECT_NEAR(items[0].color.a, 0.5f, 1e-6);
}

} // namespace
} // namespace engine
