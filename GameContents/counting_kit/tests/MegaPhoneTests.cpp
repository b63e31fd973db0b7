// The voice player and the megaphone handler: the overlay through one drag-the-number scene,
// number words, the replay and the end, and the other two modules' forms.
#include "GameContents/counting_kit/tests/KitTest.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "protocol/GameEventManager.h"

namespace GameContents::CountingKit::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MegaPhoneTest : public CountingKitTest {
protected:
    // The events since the last call.
    std::vector<std::string> Fresh()
    {
        auto all = hub->Events();
        std::vector<std::string> out(all.begin() + long(seen), all.end());
        seen = all.size();
        return out;
    }
    size_t seen = 0;
};

// The overlay row by row through one scene: start, opening over, task voice over, repeat,
// its end, a later task voice, the end of the task.
TEST_F(MegaPhoneTest, OneSceneRowByRow)
{
    MakeKit(KitForm::DragNumber);
    megaphone->RemoveListener();
    sound->PlayFirstTask(0);
    megaphone->ShowMegaphoneIconFirstTime();
    megaphone->RepeatTask();
    EXPECT_THAT(Fresh(), ElementsAre("showMegafone"));

    Step(Frames(1) + 1); // the opening voice is over
    EXPECT_FALSE(sound->VoicePlaying());
    megaphone->SetIsFirstRun(false);
    sound->PlayVoice(1); // the first task voice leaves the icon up
    EXPECT_THAT(Fresh(), IsEmpty());
    Step(Frames(2) - 2);
    EXPECT_THAT(Fresh(), IsEmpty());
    Step(3);
    EXPECT_THAT(Fresh(), ElementsAre("hideMegafone", "showRepeat"));

    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Fresh(), ElementsAre("showMegafone", "hideRepeat"));
    EXPECT_TRUE(sound->VoicePlaying());
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[1]);
    Step(Frames(2) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("showRepeat", "hideMegafone"));

    sound->PlayVoice(2);
    EXPECT_THAT(Fresh(), ElementsAre("hideRepeat", "showMegafone"));
    Step(Frames(3) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("showRepeat", "hideMegafone"));

    megaphone->HideRepetition();
    sound->PlayVoice(3);
    EXPECT_THAT(Fresh(), ElementsAre("hideRepeat"));
    Step(Frames(4) + 1);
    EXPECT_THAT(Fresh(), IsEmpty());
    GameEventManager::TriggerFinish();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Fresh(), ElementsAre("finish"));
}

// A number word cuts a task voice: flags only, the icon stays and no button comes until the
// next task voice has ended; a repeat press then replays the task voice, not the number word.
TEST_F(MegaPhoneTest, NumberWordChangesFlagsOnly)
{
    MakeKit(KitForm::DragNumber);
    megaphone->isFirstRun = false;
    megaphone->RepeatTask();
    sound->PlayVoice(1);
    Step(Frames(2) + 1);
    sound->PlayVoice(2);
    Fresh();
    sound->PlayNumber(0);
    EXPECT_THAT(Fresh(), IsEmpty());
    EXPECT_FALSE(megaphone->isMegaPhoneOn);
    EXPECT_TRUE(megaphone->isRepetitionOn);
    Step(Frames(3) + 1); // the cut voice's wait ends without effect
    EXPECT_THAT(Fresh(), IsEmpty());

    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Fresh(), ElementsAre("showMegafone", "hideRepeat"));
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[2]);
    Step(Frames(3) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("showRepeat", "hideMegafone"));
}

// A repeat press while a number word still plays: the wait is the task voice's full length
// from the press, and the number word is not cut.
TEST_F(MegaPhoneTest, RepeatDuringNumberWordWaitsTheTaskVoice)
{
    MakeKit(KitForm::DragNumber);
    megaphone->isFirstRun = false;
    megaphone->RepeatTask();
    sound->PlayVoice(1);
    Step(Frames(2) + 1);
    sound->PlayNumber(1);
    Fresh();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Fresh(), ElementsAre("showMegafone", "hideRepeat"));
    Step(Frames(2) - 2);
    EXPECT_THAT(Fresh(), IsEmpty());
    Step(3);
    EXPECT_THAT(Fresh(), ElementsAre("showRepeat", "hideMegafone"));
}

// Two task voices in quick succession: the first wait shows the button, the second changes nothing.
TEST_F(MegaPhoneTest, TwoVoicesInQuickSuccession)
{
    MakeKit(KitForm::DragNumber);
    megaphone->isFirstRun = false;
    sound->isItSecondTime = false;
    sound->PlayVoice(0);
    Step(Frames(0.5f));
    sound->PlayVoice(3);
    EXPECT_THAT(Fresh(), ElementsAre("hideRepeat", "showMegafone"));
    Step(Frames(0.5f) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("showRepeat", "hideMegafone"));
    Step(Frames(4));
    EXPECT_THAT(Fresh(), IsEmpty());
}

// The end of a task while the icon shows does nothing, and the closing voice's wait shows the
// button; the end while the button shows hides it for good.
TEST_F(MegaPhoneTest, HideRepetitionInBothStates)
{
    MakeKit(KitForm::DragNumber);
    megaphone->isFirstRun = false;
    sound->isItSecondTime = false;
    sound->PlayVoice(0);
    Fresh();
    megaphone->HideRepetition();
    sound->PlayVoice(3);
    EXPECT_THAT(Fresh(), IsEmpty());
    Step(Frames(4) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("showRepeat", "hideMegafone"));

    megaphone->HideRepetition();
    EXPECT_THAT(Fresh(), ElementsAre("hideRepeat"));
    GameEventManager::TriggerButtonRepetitionClick(); // not subscribed: nothing
    megaphone->ShowReplayTask();                      // the only operation that still acts
    EXPECT_THAT(Fresh(), ElementsAre("hideMegafone"));
}

// The repeat subscription ends when the handler is destroyed, so the hub never calls a
// destroyed component of an unloaded scene.
TEST_F(MegaPhoneTest, DestroyedHandlerLeavesTheHub)
{
    MakeKit(KitForm::DragNumber);
    megaphone->RepeatTask();
    engine::Object::DestroyImmediate(megaphone->GetSceneObject());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Fresh(), IsEmpty());
}

// A missing entry stops the operation with a log line.
TEST_F(MegaPhoneTest, MissingClipIsLoggedAndStops)
{
    MakeKit(KitForm::DragNumber);
    sound->PlayVoice(9);
    sound->PlayNumber(7);
    sound->PlaySound(-1);
    EXPECT_FALSE(sound->VoicePlaying());
    EXPECT_TRUE(sound->isItSecondTime);
    EXPECT_EQ(log->Count("voices has no clip at 9"), 1);
    EXPECT_EQ(log->Count("numbers has no clip at 7"), 1);
    EXPECT_EQ(log->Count("sounds has no clip at -1"), 1);
}

// The tap-to-count form raises every show and hide each time and keeps no flags.
TEST_F(MegaPhoneTest, TapToCountForm)
{
    MakeKit(KitForm::TapToCount);
    megaphone->RepeatTask();
    sound->PlayFirstTask(0);
    megaphone->ShowMegaphoneIconFirstTime();
    EXPECT_FALSE(megaphone->isMegaPhoneOn);
    megaphone->isFirstRun = false;
    sound->PlayVoice(1);
    Step(Frames(2) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("showMegafone", "hideMegafone", "showRepeat"));
    sound->PlayVoice(2);
    EXPECT_THAT(Fresh(), ElementsAre("hideRepeat", "showMegafone"));
    Step(Frames(3) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("hideMegafone", "showRepeat"));
    megaphone->ShowReplayTask();
    EXPECT_THAT(Fresh(), ElementsAre("hideMegafone", "showRepeat"));
    // The number word plays alongside: the current clip stays the task voice, which the replay plays.
    sound->PlayNumber(0);
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[2]);
    Step(Frames(0.5f) + 1);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Fresh(), IsEmpty());
    EXPECT_TRUE(sound->VoicePlaying());
    megaphone->OnlyHideReplayTask();
    EXPECT_THAT(Fresh(), ElementsAre("hideRepeat"));
}

// The jungle form: the icon stays on a later voice; number words hide it and show the button
// once; the end hides the button without a finished state.
TEST_F(MegaPhoneTest, JungleForm)
{
    MakeKit(KitForm::Jungle);
    megaphone->RepeatTask();
    sound->PlayWithoutMegaphone(0);
    megaphone->ShowMegaphoneIconFirstTime();
    megaphone->isFirstRun = false;
    sound->PlayVoice(1); // the first voice: the button after its length
    Step(Frames(2) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("showMegafone", "hideMegafone", "showRepeat"));
    megaphone->ShowMegaphoneIconFirstTime();
    sound->PlayVoice(2); // icon flag set: only the wait
    EXPECT_THAT(Fresh(), ElementsAre("showMegafone"));
    Step(Frames(3) + 1);
    EXPECT_THAT(Fresh(), IsEmpty()); // the button flag is still set from before
    sound->PlayNumber(0);
    EXPECT_THAT(Fresh(), ElementsAre("hideMegafone"));
    EXPECT_TRUE(megaphone->isMegaPhoneOn);
    megaphone->HideRepetition();
    EXPECT_THAT(Fresh(), ElementsAre("hideRepeat"));
    EXPECT_FALSE(megaphone->isRepetitionOn);
    sound->PlayNumber(1);
    EXPECT_THAT(Fresh(), ElementsAre("hideMegafone", "showRepeat"));
    megaphone->HideMegaPhone();
    megaphone->ShowMegaphoneOnly();
    EXPECT_THAT(Fresh(), ElementsAre("hideMegafone", "showMegafone"));
}

// The kit's operations can be bound to a scene's controls; a second module carrying the kit
// names them no second time.
TEST_F(MegaPhoneTest, OperationsBindToControlsOnce)
{
    auto second = engine->GetRegistry().ForModule("SecondKit");
    RegisterKit(second, KitForm::Jungle);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
    MakeKit(KitForm::DragNumber);
    engine::Component* runsOn = nullptr;
    const auto* method = engine->GetRegistry().FindMethod(*sound, "PlaySound", &runsOn);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(runsOn, sound);
    EXPECT_NE(engine->GetRegistry().FindMethod(*megaphone, "HideRepetition", &runsOn), nullptr);
}

} // namespace
} // namespace GameContents::CountingKit::test
