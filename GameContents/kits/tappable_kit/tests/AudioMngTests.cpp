// The sound manager: who is the instance, the voice queue and its cuts, the megaphone
// hand-shake per clip, the repeat restart and the effect source's volume.
#include "GameContents/kits/tappable_kit/tests/KitTest.h"

#include "engine/core/Object.h"

namespace GameContents::TappableKit::test {
namespace {

using ::testing::ElementsAre;

// An otherwise empty component that owns the routines, so that a test can destroy it and see them
// stop with it.
class Caller : public engine::Behaviour {};

// Each test gets a fresh manager, a caller and three clips of one second, so the times stepped
// below translate directly into which clip is due.
class AudioMngTest : public TappableKitTest {
protected:
    void SetUp() override
    {
        TappableKitTest::SetUp();
        audio = MakeAudio();
        caller = engine::SceneObject::Create("Caller")->AddComponent<Caller>();
        one = Clip("one", 1);
        two = Clip("two", 1);
        three = Clip("three", 1);
    }
    // The name of the clip being spoken, or an empty string in silence. The playing state is
    // checked as well as the clip, since a source can hold a clip without playing it.
    std::string Speaking() const
    {
        auto* voice = audio->voiceSource.Get();
        return voice->IsPlaying() && voice->Clip() ? voice->Clip()->Name() : "";
    }
    AudioMng* audio = nullptr;
    Caller* caller = nullptr;
    engine::AudioClipPtr one, two, three;
};

TEST_F(AudioMngTest, TheFirstManagerIsTheInstanceASecondRemovesItselfAndAClosedOneCountsAsNone)
{
    EXPECT_EQ(AudioMng::Instance(), audio);
    auto* second = MakeAudio("Second");
    auto* secondObject = second->GetSceneObject();
    // Gives the second manager a frame in which to remove itself; the instance is checked on both
    // sides of it.
    Step();
    EXPECT_EQ(AudioMng::Instance(), audio);
    EXPECT_TRUE(secondObject == nullptr || engine::SceneObject::Find("Second") == nullptr) << "the second removed its object";
    engine::Object::Destroy(audio->GetSceneObject());
    Step();
    EXPECT_EQ(AudioMng::Instance(), nullptr) << "none once its scene object is gone";
    auto* next = MakeAudio("Next");
    EXPECT_EQ(AudioMng::Instance(), next);
}

TEST_F(AudioMngTest, PlayVoicesSpeaksInListOrderEachAfterThePreviousWithOneHandShakeEach)
{
    caller->StartRoutine(audio->PlayVoices({one, two, three}, 1));
    std::vector<std::string> spoken;
    // Three clips of one second, with half a second to spare for the frames between them.
    for (int frame = 0; frame < Frames(3.5f); ++frame) {
        const std::string now = Speaking();
        // Notes a name only when it changes, so the many frames of one clip leave a single entry.
        if (!now.empty() && (spoken.empty() || spoken.back() != now)) spoken.push_back(now);
        Step();
    }
    EXPECT_THAT(spoken, ElementsAre("one", "two", "three"));
    std::vector<std::string> pair{"hideRepeat", "showMegafone", "hideMegafone", "showRepeat"};
    std::vector<std::string> expected;
    // Four events for each of three clips, twelve in order: raising the megaphone once for the
    // whole list would fail here.
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), pair.begin(), pair.end());
    EXPECT_EQ(hub->Events(), expected);
    EXPECT_EQ(audio->Queued(), 0u);
}

TEST_F(AudioMngTest, APlayVoiceDuringTheSecondOfThreeCutsItAndTheThirdIsNeverSpoken)
{
    caller->StartRoutine(audio->PlayVoices({one, two, three}, 1));
    // At 1.5 s the first clip is over and the second is about half spoken.
    Step(Frames(1.5f));
    ASSERT_EQ(Speaking(), "two");
    auto cut = Clip("cut", 0.5f);
    caller->StartRoutine(audio->PlayVoice(cut, 1));
    EXPECT_EQ(Speaking(), "cut") << "a new clip starts at once";
    std::vector<std::string> later;
    // Three seconds leave ample time for the third clip to be heard if it were still queued after
    // the cut.
    for (int frame = 0; frame < Frames(3); ++frame) {
        Step();
        const std::string now = Speaking();
        if (!now.empty() && (later.empty() || later.back() != now)) later.push_back(now);
    }
    EXPECT_THAT(later, ElementsAre("cut"));
    // The cut voice and the run's own waiting step each end with their own pair.
    EXPECT_EQ(hub->Count("showRepeat"), 3);
    // One each for "one", "two" and "cut"; speaking "three" as well would make it four.
    EXPECT_EQ(hub->Count("showMegafone"), 3);
}

TEST_F(AudioMngTest, RepeatDuringAVoiceRestartsItAFrameLaterAndTheMegaphoneStaysUpToItsEnd)
{
    auto task = Clip("task", 2);
    caller->StartRoutine(audio->PlayVoice(task, 1));
    Step(Frames(1));
    // Takes the first play's events out of the way, so the next list holds only those of the
    // restart.
    FreshEvents();
    caller->StartRoutine(audio->PlayVoice(task, 1));
    // Repeating the same clip leaves the source where it was for this frame, while a different
    // clip, as in the test above, starts at once.
    EXPECT_NEAR(audio->voiceSource->Time(), 1.0f, 0.05f) << "not yet restarted";
    Step();
    EXPECT_LT(audio->voiceSource->Time(), 0.05f) << "restarted from its start one frame later";
    EXPECT_THAT(FreshEvents(), ElementsAre("hideRepeat", "showMegafone"));
    // The clip lasts 2 s from its restart: 1.9 s ends just before that and the further 0.2 s just
    // after.
    Step(Frames(1.9f));
    EXPECT_TRUE(FreshEvents().empty()) << "the megaphone stays up while the restarted voice speaks";
    Step(Frames(0.2f));
    // Both routines waited on the one source; each raises its own pair at its end.
    EXPECT_THAT(FreshEvents(), ElementsAre("hideMegafone", "showRepeat", "hideMegafone", "showRepeat"));
}

TEST_F(AudioMngTest, PlayVoiceContinueEndsWhenTheSourceFallsSilentNotAfterTheClipsLength)
{
    // Five seconds is far longer than the frames stepped here, so only the silence of the source
    // can end the run in time.
    auto long_ = Clip("long", 5);
    auto run = caller->StartRoutine(audio->PlayVoiceContinue(long_, 0.5f));
    EXPECT_FLOAT_EQ(audio->voiceSource->Volume(), 0.5f);
    Step(10);
    audio->voiceSource->Stop();
    Step(2);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(hub->Events(), (std::vector<std::string>{"hideRepeat", "showMegafone", "hideMegafone", "showRepeat"}));
}

TEST_F(AudioMngTest, MissingClipsCostAFrameAndPlayClipOfNoneLeavesTheVolume)
{
    audio->soundSource->SetVolume(0.3f);
    audio->PlayClip(nullptr, 1);
    EXPECT_FLOAT_EQ(audio->soundSource->Volume(), 0.3f);

    auto cotask = caller->StartRoutine(audio->PlayClipCotask(nullptr, 1, 0));
    // Still running right after its start: a missing clip takes a frame, unlike the empty list at
    // the end of this test.
    EXPECT_TRUE(cotask.IsRunning());
    Step(2);
    EXPECT_FALSE(cotask.IsRunning());
    EXPECT_EQ(audio->soundSource->Clip(), nullptr) << "no main clip left";

    // A one-shot keeps the source playing: a main clip's run waits for it too.
    audio->PlayClip(one, 0.8f);
    EXPECT_FLOAT_EQ(audio->soundSource->Volume(), 0.8f);
    // The main clip lasts 0.1 s and the one-shot 1 s. At 0.5 s only the one-shot can hold the run
    // back, and by 1.1 s both are over.
    auto behind = caller->StartRoutine(audio->PlayClipCotask(Clip("short", 0.1f), 1, 0));
    Step(Frames(0.5f));
    EXPECT_TRUE(behind.IsRunning());
    Step(Frames(0.6f));
    EXPECT_FALSE(behind.IsRunning());

    auto voice = caller->StartRoutine(audio->PlayVoice(nullptr, 1));
    Step(2);
    EXPECT_FALSE(voice.IsRunning());
    auto empty = caller->StartRoutine(audio->PlayVoices({}, 1));
    EXPECT_FALSE(empty.IsRunning()) << "an empty list and queue end at once";
}

TEST_F(AudioMngTest, PlayClipsPlaysTheListInTurnAfterItsDelayOnTheMainClip)
{
    auto a = Clip("a", 0.5f), b = Clip("b", 0.5f);
    auto run = caller->StartRoutine(audio->PlayClips({a, b}, 0.5f, 1));
    // The checks fall at 0.25 s in the delay, at 0.75 s in "a" (0.5 to 1.0), at 1.25 s in "b" (1.0
    // to 1.5) and at 1.85 s after the end.
    Step(Frames(0.25f));
    EXPECT_FALSE(audio->soundSource->IsPlaying()) << "still in its delay";
    Step(Frames(0.5f));
    EXPECT_EQ(audio->soundSource->Clip(), a);
    Step(Frames(0.5f));
    EXPECT_EQ(audio->soundSource->Clip(), b);
    Step(Frames(0.6f));
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(AudioMngTest, ARunStopsWithTheComponentThatStartedIt)
{
    auto run = caller->StartRoutine(audio->PlayVoice(Clip("task", 2), 1));
    Step(5);
    engine::Object::Destroy(caller->GetSceneObject());
    // Longer than the 2 s clip, so an end event from a routine that had survived would have shown
    // up by now.
    Step(Frames(3));
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(hub->Count("showRepeat"), 0) << "a stopped routine raises no end of its voice";
}

} // namespace
} // namespace GameContents::TappableKit::test
