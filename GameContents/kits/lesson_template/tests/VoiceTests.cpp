/*
 * Checks that VoiceOver plays one voice at a time and keeps the megaphone and the repeat button in
 * step with it. A voice starts through PlayInterruptableSound, Speak, PlayRepeatVoice or a repeat
 * click; the helper raises hub events, waits for the clip to end, then raises the closing events
 * and calls back. It also answers such events itself, so the order a listener hears depends on
 * whether it was added before or after the helper. Several tests clear the recorders once a voice
 * has started, to look at the later events alone.
 */
#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "protocol/testing/HubRecorder.h"

#include <memory>

namespace GameContents::LessonTemplate::test {
namespace {

using ::testing::ElementsAre;
using HubTesting::HubRecorder;

class VoiceTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // The order matters: one recorder is added ahead of the helper and the other behind it, so
        // together they show which events the helper's own handlers raise in the middle of another
        // event.
        before = std::make_unique<HubRecorder>();
        voice = Make<VoiceOver>("VoiceOver");
        after = std::make_unique<HubRecorder>();
    }
    void TearDown() override
    {
        // The recorders go first, so they no longer listen while the base class tears down.
        before.reset();
        after.reset();
        LessonTest::TearDown();
    }
    void Clear()
    {
        before->entries.clear();
        after->entries.clear();
    }
    std::unique_ptr<HubRecorder> before, after;
    VoiceOver* voice = nullptr;
};

TEST_F(VoiceTest, OneVoiceShowsTheMegaphoneAndBringsTheRepeatButtonBack)
{
    std::vector<std::string> order;
    // The first flag asks for the megaphone, the second for the repeat button during the voice,
    // and the third keeps the megaphone up for a voice that follows. The callback copies the
    // events heard so far, which shows that it runs after the closing ones.
    voice->PlayInterruptableSound(Clip("task", 0.1f), true, false, false, [&] {
        order = after->Events();
        order.push_back("callback");
    });
    // A listener added after the helper hears its handler's hide before the show that caused it.
    EXPECT_THAT(before->Events(), ElementsAre("showMegafone", "hideRepeat", "hideRepeat"));
    EXPECT_THAT(after->Events(), ElementsAre("hideRepeat", "showMegafone", "hideRepeat"));
    EXPECT_TRUE(voice->IsSoundPlaying());
    Clear();
    // 5 steps are about 0.08 s, short of the 0.1 s clip; 8 are about 0.13 s, past it.
    Step(5);
    EXPECT_TRUE(order.empty());
    Step(3);
    EXPECT_THAT(before->Events(), ElementsAre("hideMegafone", "showRepeat"));
    EXPECT_THAT(order, ElementsAre("showRepeat", "hideMegafone", "callback"));
    EXPECT_FALSE(voice->MegaphoneIsShown());
    EXPECT_TRUE(voice->RepetitionIconIsShown());
}

// The cooking reference's copy writes what the megaphone does around a voice; the others stay
// silent.
TEST_F(VoiceTest, TheLoggingCopyWritesTheMegaphoneLines)
{
    for (bool logs : {false, true}) {
        SCOPED_TRACE(logs);
        log->Clear();
        voice->_logsVoiceLines = logs;
        voice->PlayInterruptableSound(Clip("task", 0.1f), true, false, false, {});
        Step(10);
        const std::vector<std::string> expected{"msh_: False", "msh: False", "show m", "ON hide megaphone handler"};
        for (const auto& line : expected) EXPECT_EQ(log->Count(line), logs ? 1 : 0) << line;
        // "hide m" itself, and the handler's line that holds it.
        EXPECT_EQ(log->Count("hide m"), logs ? 2 : 0);
    }
}

TEST_F(VoiceTest, ChainedVoicesKeepTheMegaphoneUpBetweenThem)
{
    int ended = 0;
    // The third flag is true for the first voice, and its callback starts the second, so the
    // megaphone is neither hidden nor shown again between them.
    voice->PlayInterruptableSound(Clip("one", 0.1f), true, false, true, [&] {
        voice->PlayInterruptableSound(Clip("two", 0.1f), true, false, false, [&] { ++ended; });
    });
    Clear();
    // The start events were cleared, so the first entry to appear marks the change from one voice
    // to the next.
    ASSERT_TRUE(StepUntil([&] { return !before->entries.empty(); }, 20));
    EXPECT_THAT(before->Events(), ElementsAre("hideRepeat")); // the second voice's step
    EXPECT_THAT(after->Events(), ElementsAre("hideRepeat"));
    Clear();
    ASSERT_TRUE(StepUntil([&] { return ended == 1; }, 20));
    EXPECT_THAT(before->Events(), ElementsAre("hideMegafone", "showRepeat"));
    EXPECT_THAT(after->Events(), ElementsAre("showRepeat", "hideMegafone"));
    Step(20);
    EXPECT_EQ(ended, 1);
}

TEST_F(VoiceTest, ANewVoiceCutsTheCurrentOneWithoutFlicker)
{
    int first = 0, second = 0;
    voice->PlayInterruptableSound(Clip("one", 0.3f), true, false, false, [&] { ++first; });
    Step(3);
    Clear();
    // The cut voice never calls back, so code that waits for its callback must allow for that. The
    // megaphone is already up and no event about it is raised.
    voice->PlayInterruptableSound(Clip("two", 0.1f), true, false, false, [&] { ++second; });
    EXPECT_THAT(before->Events(), ElementsAre("hideRepeat"));
    Step(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // One hide for two voices: the cut one does not close the megaphone on its way out.
    EXPECT_EQ(before->Count("hideMegafone"), 1);
}

TEST_F(VoiceTest, AMissingClipOnlyCallsBack)
{
    int current = 0, missing = 0;
    voice->PlayInterruptableSound(Clip("one", 0.1f), true, false, false, [&] { ++current; });
    Clear();
    // A null clip calls back before returning and raises no event. It does not cut the voice that
    // is playing, which still ends and calls back as usual.
    voice->PlayInterruptableSound(nullptr, true, true, false, [&] { ++missing; });
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(before->entries.empty());
    Step(10);
    EXPECT_EQ(current, 1);
}

TEST_F(VoiceTest, SpeakPlaysThroughTheSceneHelperAndWithoutOneOnlyCallsBack)
{
    int ended = 0;
    VoiceOver::Speak(Clip("task", 0.1f), true, false, [&] { ++ended; });
    EXPECT_TRUE(voice->IsSoundPlaying());
    EXPECT_TRUE(voice->MegaphoneIsShown());
    EXPECT_FALSE(voice->RepetitionIconIsShown()) << "a spoken voice shows no repeat icon while it plays";
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(StepUntil([&] { return ended == 1; }, 30));

    // The static calls look up the scene's helper each time, so once it is gone Speak can do no
    // more than call back. The fixture's pointer is cleared afterwards because its object no
    // longer exists.
    engine::Object::Destroy(voice->GetSceneObject());
    Step();
    ASSERT_EQ(VoiceOver::Inst(), nullptr);
    VoiceOver::Speak(Clip("orphan", 0.1f), true, false, [&] { ++ended; });
    EXPECT_EQ(ended, 2) << "with no helper the callback comes at once";
    voice = nullptr;
}

TEST_F(VoiceTest, ARepeatPressPlaysOnceUntilItsVoiceEndsAndNeverWhileLocked)
{
    EXPECT_FALSE(VoiceOver::PlayRepeatVoice(true, Clip("task", 0.1f)));
    EXPECT_FALSE(voice->IsSoundPlaying()) << "a locked press plays nothing";
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);

    // An accepted press sets RepetitionButtonDoesNothing and the end of its voice clears it; while
    // it is set, further presses return false. A locked press or a null clip must leave it clear,
    // or the button would stay dead with no voice to free it.
    EXPECT_TRUE(VoiceOver::PlayRepeatVoice(false, Clip("task", 0.1f)));
    EXPECT_TRUE(voice->IsSoundPlaying());
    EXPECT_TRUE(voice->MegaphoneIsShown());
    EXPECT_FALSE(voice->RepetitionIconIsShown());
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    EXPECT_FALSE(VoiceOver::PlayRepeatVoice(false, Clip("again", 0.1f))) << "a second press waits for the voice's end";
    ASSERT_TRUE(StepUntil([&] { return !voice->RepetitionButtonDoesNothing; }, 30));
    EXPECT_TRUE(VoiceOver::PlayRepeatVoice(false, Clip("again", 0.1f)));
    ASSERT_TRUE(StepUntil([&] { return !voice->RepetitionButtonDoesNothing; }, 30));

    // A round without a task voice (a clip missing from its pack) leaves the press free.
    EXPECT_FALSE(VoiceOver::PlayRepeatVoice(false, nullptr));
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing) << "a press with nothing to say does not stick";
    EXPECT_TRUE(VoiceOver::PlayRepeatVoice(false, Clip("later", 0.1f)));

    engine::Object::Destroy(voice->GetSceneObject());
    Step();
    ASSERT_EQ(VoiceOver::Inst(), nullptr);
    EXPECT_FALSE(VoiceOver::PlayRepeatVoice(false, Clip("orphan", 0.1f))) << "with no helper nothing plays";
    voice = nullptr;
}

TEST_F(VoiceTest, AVoiceWithoutTheMegaphoneHidesItAndShowsTheRepeatButtonOnce)
{
    for (bool hintAfter : {true, false}) {
        voice->PlayInterruptableSound(Clip("one", 0.3f), true, false, false, {});
        // With the flag on, hiding the megaphone brings the button back by itself; with it off,
        // the voice's own request does. Both passes must give a single show.
        voice->ShowHintButtonAfterMegaphone = hintAfter;
        Clear();
        voice->PlayInterruptableSound(Clip("two", 0.1f), false, true, false, {});
        // From the helper's own handler, or else from step 5: either way one show.
        EXPECT_THAT(before->Events(), ElementsAre("hideMegafone", "showRepeat")) << hintAfter;
        Step(10);
        // Puts the repeat button away again so that the second pass does not begin with it on
        // screen.
        GameEventManager::TriggerHideButtonRepetition();
    }
}

TEST_F(VoiceTest, HardInterruptStopsTheVoiceAndKeepsTheRepeatButtonAway)
{
    int called = 0;
    voice->PlayInterruptableSound(Clip("one", 0.3f), true, false, false, [&] { ++called; });
    Clear();
    voice->InterruptSoundHard(true, true);
    EXPECT_THAT(before->Events(), ElementsAre("hideMegafone")); // the button was already hidden
    EXPECT_FALSE(voice->IsSoundPlaying());
    Step(30);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(voice->ShowHintButtonAfterMegaphone);

    Clear();
    // The interrupt left ShowHintButtonAfterMegaphone off, and an ordinary voice does not turn it
    // on again, so its end hides the megaphone without bringing the button back.
    voice->PlayInterruptableSound(Clip("two", 0.1f), true, false, false, {});
    Step(10);
    EXPECT_EQ(before->Count("hideMegafone"), 1);
    EXPECT_EQ(before->Count("showRepeat"), 0);

    // Set by hand to stand for a repeat in progress. The interrupt has to clear it even when asked
    // to raise no events, because the stopped voice will never reach the end that would.
    voice->RepetitionButtonDoesNothing = true;
    voice->PlayInterruptableSound(Clip("three", 0.3f), true, false, false, [&] { ++called; });
    Clear();
    voice->InterruptSoundHard(false, false);
    EXPECT_TRUE(before->entries.empty());
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
    Step(30);
    EXPECT_EQ(called, 0);
}

TEST_F(VoiceTest, CopiesKeepTheHintFlagOrStopOnlyTheirWait)
{
    voice->_hardInterruptKeepsHintButton = true;
    voice->InterruptSoundHard(true, true);
    EXPECT_TRUE(voice->ShowHintButtonAfterMegaphone);

    // Stopping only the voice's own wait leaves the helper's other routines running.
    voice->_interruptStopsOnlyCotask = true;
    int ticks = 0;
    // The counter is passed as a reference parameter rather than captured, since a coroutine keeps
    // its parameters in its own frame but not the lambda's captures. `ticks` must still outlive
    // the routine.
    auto ticker = [](int& n) -> engine::Routine {
        for (;;) {
            ++n;
            co_await engine::NextFrame{};
        }
    };
    voice->StartRoutine(ticker(ticks));
    voice->PlayInterruptableSound(Clip("one", 0.3f), true, false, false, {});
    // Starting the second voice interrupts the first, and with the flag set the ticker survives
    // that.
    voice->PlayInterruptableSound(Clip("two", 0.3f), true, false, false, {});
    Step(3);
    EXPECT_GE(ticks, 3);
    voice->_interruptStopsOnlyCotask = false;
    // With the flag off the same interrupt stops every routine on the helper, the ticker included,
    // so the count stays where it is read next.
    voice->PlayInterruptableSound(Clip("three", 0.1f), true, false, false, {});
    int now = ticks;
    Step(3);
    EXPECT_EQ(ticks, now);
}

TEST_F(VoiceTest, RepeatPressesPlayTheRepetitionSoundOnceAtATime)
{
    voice->_repetitionSound = Clip("again", 0.1f);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    // A click leaves the repeat icon on screen and the megaphone down, unlike PlayRepeatVoice,
    // which does the opposite.
    EXPECT_TRUE(voice->RepetitionIconIsShown());
    EXPECT_FALSE(voice->MegaphoneIsShown());
    Clear();
    GameEventManager::TriggerButtonRepetitionClick(); // ignored while it plays
    EXPECT_TRUE(before->entries.empty());
    Step(10);
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
}

TEST_F(VoiceTest, WithoutItsOwnPressHandlerOrAfterItsEndNoPressReachesIt)
{
    // Kept asleep until the fixture's helper is gone, so that it wakes as the only one and becomes
    // the instance.
    auto* other = MakeAsleep<VoiceOver>("Lesson voice");
    other->_handlesRepetitionClick = false;
    other->_repetitionSound = Clip("again", 0.1f);
    engine::Object::Destroy(voice->GetSceneObject());
    Step();
    Wake(other);
    EXPECT_EQ(VoiceOver::Inst(), other);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(other->RepetitionButtonDoesNothing);
    engine::Object::Destroy(other->GetSceneObject());
    Step();
    EXPECT_EQ(VoiceOver::Inst(), nullptr);
    Clear();
    GameEventManager::TriggerShowIconMegafone();
    // A living helper answers this event with hideRepeat, as the first test shows; a lone
    // showMegafone means its handlers were removed when it was destroyed.
    EXPECT_THAT(before->Events(), ElementsAre("showMegafone")); // no helper answers any more
}

} // namespace
} // namespace GameContents::LessonTemplate::test
