/*
 * Drives the voice queue from outside, as a game would: tests raise the context's voice hooks or
 * the repeat button event, step frames, and then look at the sounds, the blocker and the calls
 * recorded by the hub. An entry hides the repeat button and shows the megaphone as it starts; its
 * end hides the megaphone, and the button returns after a delay if no other voice follows. Frame
 * counts assume about 60 frames a second, so the usual 3 s delay is 180 frames.
 */
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "GameContents/kits/toolkit/voice/BlockerTag.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

namespace GameContents::Toolkit::test {
namespace {

using ::testing::ElementsAre;

class VoiceQueueTest : public KitTest {
protected:
    // The tagged blocker is created before the queue, which is expected to find it by its tag. It
    // is switched off last, so a test that sees it active knows the queue raised it.
    void SetUp() override
    {
        KitTest::SetUp();
        blocker = engine::SceneObject::Create("Blocker");
        context->Add<BlockerTag>(blocker);
        queue = context->Add<PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
        blocker->SetActive(false);
    }
    // Goes through the hook of whatever context is current, so after a test replaces the context
    // the same call reaches the new module's queue.
    void Play(const engine::AudioClipPtr& clip, bool wait, Callback callback = nullptr)
    {
        context->voice.ActionPlayMessage.Raise(clip, wait, std::move(callback));
    }
    // A clip for which the sound manager has no audio counts as silent, so this can also be asked
    // of clips that were never played.
    bool Sounding(const engine::AudioClipPtr& clip)
    {
        auto audio = engine::SoundManager::GetAudio(clip);
        return audio && audio->IsPlaying();
    }

    engine::SceneObject* blocker = nullptr;
    PlayerHelp* queue = nullptr;
};

TEST_F(VoiceQueueTest, FindsTheTaggedBlocker) { EXPECT_EQ(queue->blocker.Get(), blocker); }

TEST_F(VoiceQueueTest, ChainedMessagesPlayWithoutGapsAndTheRepeatButtonFollowsTheLast)
{
    auto a = Clip("a", 0.5f), b = Clip("b", 0.5f), c = Clip("c", 0.5f);
    std::vector<int> blockerOffFrames;
    const int start = Frame();
    Play(a, true);
    Play(b, true);
    Play(c, true);
    EXPECT_TRUE(blocker->ActiveSelf());
    // The first voice starts inside the raise itself, so its shell calls already carry the current
    // frame. The other two entries wait without a call of their own.
    EXPECT_THAT(hub->At(start), ElementsAre("hideRepeat", "showMegafone"));
    StepUntil([&] { return hub->Count("hideMegafone") == 3; }, 200);
    const int firstEnd = hub->FrameOf("hideMegafone", 0);
    // The end of one voice and the start of the next share a frame, and in this order: the old
    // megaphone is hidden before the new one is shown.
    EXPECT_THAT(hub->At(firstEnd), ElementsAre("hideMegafone", "hideRepeat", "showMegafone"));
    const int lastEnd = hub->FrameOf("hideMegafone", 2);
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_EQ(hub->Count("showRepeat"), 0) << "no flash of the button between chained voices";
    StepUntil([&] { return hub->Count("showRepeat") == 1; }, 400);
    // The delay counts from the end of the last voice. Two frames of slack cover rounding in the
    // frame timing.
    EXPECT_NEAR(hub->FrameOf("showRepeat") - lastEnd, 180, 2);
    EXPECT_EQ(hub->Count("showRepeat"), 1);
}

TEST_F(VoiceQueueTest, WithoutWaitTheCallbackComesAtOnceAndTheNextVoiceStartsOverIt)
{
    auto a = Clip("a", 1.0f), b = Clip("b", 1.0f);
    int called = 0;
    // With wait off the entry is finished as soon as its sound starts, so the callback runs before
    // Raise returns, and the queue is free while the clip still sounds.
    Play(a, false, [&] { ++called; });
    EXPECT_EQ(called, 1);
    Play(b, true);
    EXPECT_TRUE(Sounding(a));
    EXPECT_TRUE(Sounding(b));
}

TEST_F(VoiceQueueTest, ClearingStopsTheVoiceAndStillCallsBackEveryDroppedEntry)
{
    auto a = Clip("a", 2.0f), b = Clip("b", 2.0f), c = Clip("c", 2.0f);
    std::vector<std::string> calls;
    Play(a, true, [&] { calls.push_back("a"); });
    Play(b, true, [&] { calls.push_back("b"); });
    Play(c, true, [&] { calls.push_back("c"); });
    Step(10);
    // Waiting entries are called back during the raise, in queue order. The voice that was
    // sounding is silenced now, but its own callback comes within the next two frames, which is
    // why "a" ends up last.
    context->voice.ActionClearQueue.Raise();
    EXPECT_FALSE(Sounding(a));
    // The dropped entries are not played, but nobody waits on them for good.
    EXPECT_THAT(calls, ElementsAre("b", "c"));
    Step(2);
    EXPECT_THAT(calls, ElementsAre("b", "c", "a"));
    EXPECT_FALSE(Sounding(b));
    EXPECT_FALSE(Sounding(c));
    const int end = hub->FrameOf("hideMegafone");
    StepUntil([&] { return hub->Count("showRepeat") == 1; }, 400);
    EXPECT_NEAR(hub->FrameOf("showRepeat") - end, 180, 2);
}

TEST_F(VoiceQueueTest, RepeatReplaysTheLastHelpMessageOnlyOnceAtATime)
{
    auto help = Clip("help", 0.5f), special = Clip("special", 0.3f), silent = Clip("silent", 0.3f);
    Play(help, true);
    context->voice.ActionPlaySpecialCompliment.Raise(special, true, nullptr);
    // The two clips take 0.8 s, about 48 frames, so the queue has run dry before the button is
    // pressed.
    Step(60);
    GameEventManager::TriggerButtonRepetitionClick();
    const int replay = queue->CurrentSoundId();
    EXPECT_TRUE(Sounding(help)) << "a compliment does not change what is repeated";
    GameEventManager::TriggerButtonRepetitionClick();
    // An unchanged sound id shows that no second replay was started; checking that the clip sounds
    // could not tell the two cases apart.
    EXPECT_EQ(queue->CurrentSoundId(), replay) << "the second press is ignored while the replay sounds";
    Step(40);

    // A silent set changes the repeated clip only once the queue reaches it.
    auto next = Clip("next", 0.5f);
    Play(next, true);
    // Queued behind the 0.5 s voice, so the repeat clip is still that voice right after the raise
    // and changes once its roughly 30 frames have passed.
    context->voice.ActionSilentSetMessage.Raise(silent);
    EXPECT_EQ(context->voice.lastClip.lock(), next);
    Step(40);
    EXPECT_EQ(context->voice.lastClip.lock(), silent);
}

TEST_F(VoiceQueueTest, ARepeatPressAfterTheClipWasReleasedPlaysNothing)
{
    {
        auto help = Clip("help", 0.2f);
        Play(help, true);
        Step(20);
    }
    // The sound is stopped and the inner block has dropped its pointer, so clearing the resources
    // can release the clip. The repeat press then finds an expired weak pointer and starts no
    // sound.
    engine::SoundManager::StopAll();
    engine::AudioResources::Clear(true);
    Step(1);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(queue->CurrentSoundId(), -1);
}

TEST_F(VoiceQueueTest, AnUnsetClipIsIgnoredAndItsCallbackNeverRuns)
{
    int called = 0;
    Play(nullptr, true, [&] { ++called; });
    context->voice.ActionPlaySpecialCompliment.Raise(nullptr, true, [&] { ++called; });
    EXPECT_FALSE(queue->IsBusy()) << "nothing was queued";
    // Four seconds, longer than the 3 s button delay, so a repeat button wrongly scheduled by the
    // unset clips would have shown up by now.
    Step(240);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_EQ(hub->Count("showMegafone"), 0);
    EXPECT_EQ(hub->Count("showRepeat"), 0);
    // A voice queued after them starts at once.
    auto a = Clip("a", 0.2f);
    Play(a, true, [&] { ++called; });
    EXPECT_TRUE(Sounding(a));
    StepUntil([&] { return called == 1; }, 200);
    EXPECT_EQ(called, 1);
}

TEST_F(VoiceQueueTest, ADisabledQueueLeavesTheHooks)
{
    // Switching the object off must unhook the queue from the context's actions and from the
    // global button event, as the unchanged id of -1 below shows for the latter.
    queue->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(context->voice.ActionPlayMessage.IsEmpty());
    EXPECT_TRUE(context->voice.ActionClearQueue.IsEmpty());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(queue->CurrentSoundId(), -1);
}

TEST_F(VoiceQueueTest, AProfileCanLetWaitHoldOnlyTheBlocker)
{
    ToolkitProfile profile;
    // Here wait no longer delays the next entry or the callback; it only keeps the blocker up
    // until the voice ends.
    profile.voice.waitHoldsQueue = false;
    profile.voice.repeatButtonDelay = 0.3f;
    context = RegisterModule(profile, "Loose.");
    auto* looseBlocker = engine::SceneObject::Create("LooseBlocker");
    auto* loose = context->Add<PlayerHelp>(engine::SceneObject::Create("LooseQueue"));
    // This blocker carries no tag, so it is handed to the queue directly.
    loose->blocker = looseBlocker;
    int called = 0;
    auto clip = Clip("long", 1.0f);
    Play(clip, true, [&] { ++called; });
    EXPECT_EQ(called, 1) << "the queue goes on at once";
    EXPECT_TRUE(looseBlocker->ActiveSelf());
    Step(70);
    EXPECT_FALSE(looseBlocker->ActiveSelf()) << "the blocker stays until the voice ends";
    // The delay of 0.3 s, about 18 frames, runs from the entry's immediate end. Counted from the
    // end of the 1 s voice it would pass near frame 78, after the 70 stepped here.
    EXPECT_GE(hub->Count("showRepeat"), 1);
}

TEST_F(VoiceQueueTest, OnlyAQueueWithSilentEntriesTakesASilentRepeatClip)
{
    for (bool silentSet : {true, false}) {
        SCOPED_TRACE(silentSet ? "silent entries" : "none");
        ToolkitProfile profile;
        profile.voice.silentSet = silentSet;
        // Each round registers its own module under a separate prefix, with the silent setting as
        // the one difference in the profile.
        context = RegisterModule(profile, silentSet ? "Silent." : "Spoken.");
        context->Add<PlayerHelp>(engine::SceneObject::Create(silentSet ? "SilentQueue" : "SpokenQueue"));
        auto spoken = Clip("spoken", 0.2f), silent = Clip("silent", 0.2f);
        // Played without wait, so the silent entry does not have to wait for this clip to end.
        // Both clips stay referenced here, which keeps the weak last clip readable in the check
        // below.
        Play(spoken, false);
        context->voice.ActionSilentSetMessage.Raise(silent);
        Step(30);
        EXPECT_EQ(context->voice.lastClip.lock(), silentSet ? silent : spoken);
        EXPECT_FALSE(Sounding(silent)) << "a silent entry plays nothing";
    }
}

// Counts how often its object is switched on and off.
class Switches : public engine::Behaviour {
public:
    int on = 0, off = 0;

protected:
    void OnEnable() override { ++on; }
    void OnDisable() override { ++off; }
};

TEST_F(VoiceQueueTest, ACompliment)
{
    // Added while the blocker is inactive, so both counters start from zero and count just what
    // the queue does. The blocker is up again and down within two frames, which its final state
    // alone would not reveal.
    auto* switches = blocker->AddComponent<Switches>();
    int called = 0;
    bool blockedMeanwhile = false;
    context->voice.ActionPlayCompliment.Raise(true, [&] {
        ++called;
        // Samples the blocker inside the callback, to prove that it was lowered first and not
        // merely by the end of the frame.
        blockedMeanwhile = blocker->ActiveSelf();
    });
    Step(2);
    EXPECT_EQ(called, 1) << "no compliment source: nothing plays and the entry ends at its first check";
    EXPECT_FALSE(queue->IsBusy());
    // Yet it is a voice for the shell: button hidden, megaphone shown and hidden, blocker lowered
    // before the callback, and the repeat button back 3 s later.
    EXPECT_EQ(hub->Count("hideRepeat"), 1);
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    EXPECT_EQ(hub->Count("hideMegafone"), 1);
    EXPECT_EQ(switches->on, 1) << "the blocker was raised for it";
    EXPECT_EQ(switches->off, 1);
    EXPECT_FALSE(blockedMeanwhile);
    EXPECT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 1; }, 200));
}

} // namespace
} // namespace GameContents::Toolkit::test
