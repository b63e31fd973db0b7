// The voice player and the megaphone handler: the overlay through one drag-the-number scene,
// number words, the replay and the end, and the other two modules' forms.
#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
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

// The letters form: the jungle's icon on a later voice; the first task voice's end shows the
// button only while the icon is still up; a voice still playing as a card is placed takes the
// button and the icon away, each only when shown.
TEST_F(MegaPhoneTest, LettersForm)
{
    struct Case {
        const char* name;
        bool iconTakenMeanwhile;
        std::vector<std::string> atEnd;
    };
    const Case cases[] = {
        {"the icon still up", false, {"hideMegafone", "showRepeat"}},
        {"a placement took the icon", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeKit(KitForm::Letters);
        megaphone->ShowMegaphoneIconFirstTime();
        megaphone->isFirstRun = false;
        sound->PlayVoice(1);
        EXPECT_THAT(Fresh(), ElementsAre("showMegafone"));
        if (c.iconTakenMeanwhile) {
            sound->IsPlaying();
            EXPECT_THAT(Fresh(), ElementsAre("hideMegafone"));
        }
        Step(Frames(2) + 1);
        EXPECT_EQ(Fresh(), c.atEnd);
        sound->IsPlaying();
        EXPECT_THAT(Fresh(), IsEmpty()) << "nothing plays: nothing hides";
        engine::Object::DestroyImmediate(sound->GetSceneObject());
    }
    MakeKit(KitForm::Letters);
    megaphone->isRepetitionOn = true;
    megaphone->isMegaPhoneOn = true;
    sound->PlayWithoutMegaphone(2);
    sound->IsPlaying();
    EXPECT_THAT(Fresh(), ElementsAre("hideRepeat", "hideMegafone"));
    EXPECT_FALSE(megaphone->isRepetitionOn);
    EXPECT_FALSE(megaphone->isMegaPhoneOn);
}

// A handler subscribed once per line (the letters game) leaves the hub wholly when destroyed.
TEST_F(MegaPhoneTest, DestroyedHandlerTakesEverySubscriptionItHolds)
{
    MakeKit(KitForm::Letters);
    for (int line = 0; line < 4; ++line) megaphone->RepeatTask();
    megaphone->RemoveListener();
    megaphone->RemoveListener();
    megaphone->RepeatTask();
    Fresh();
    engine::Object::DestroyImmediate(megaphone->GetSceneObject());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Fresh(), IsEmpty());
}

// What each form's end of a task leaves marked once it has hidden the shown button: the
// finished state (both marks set), the button's mark cleared, or the ocean's button cleared
// with the icon's mark set. A hidden button is left alone.
TEST_F(MegaPhoneTest, HideRepetitionMarksByForm)
{
    struct Row {
        KitForm form;
        bool repetitionAfter, megaphoneAfter;
    };
    const Row rows[] = {
        {KitForm::DragNumber, true, true}, {KitForm::Jungle, false, false}, {KitForm::Doctor, false, false},
        {KitForm::Picture, true, true},    {KitForm::Ocean, false, true},   {KitForm::Farm, true, true},
        {KitForm::Letters, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.form));
        MakeKit(row.form);
        Fresh();
        megaphone->HideRepetition();
        EXPECT_THAT(Fresh(), IsEmpty());
        megaphone->isRepetitionOn = true;
        megaphone->isMegaPhoneOn = false;
        megaphone->HideRepetition();
        EXPECT_THAT(Fresh(), ElementsAre("hideRepeat"));
        EXPECT_EQ(megaphone->isRepetitionOn, row.repetitionAfter);
        EXPECT_EQ(megaphone->isMegaPhoneOn, row.megaphoneAfter);
        engine::Object::DestroyImmediate(megaphone->GetSceneObject());
    }
}

// The ocean's task voice has no first-call branch: with the first run over its first voice
// already hides the button and shows the icon, and the reverse comes after the clip. The
// farm's task voice keeps the branch: its first one only waits for the replay state.
TEST_F(MegaPhoneTest, OceanAndFarmTaskVoices)
{
    MakeKit(KitForm::Ocean);
    megaphone->isFirstRun = false;
    sound->PlayVoice(0);
    EXPECT_TRUE(sound->isItSecondTime);
    EXPECT_THAT(Fresh(), ElementsAre("hideRepeat", "showMegafone"));
    Step(Frames(1) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("showRepeat", "hideMegafone"));
    engine::Object::DestroyImmediate(megaphone->GetSceneObject());

    MakeKit(KitForm::Farm);
    megaphone->ShowMegaphoneIconFirstTime();
    megaphone->isFirstRun = false;
    sound->PlayFarmVoice(0);
    EXPECT_FALSE(sound->isItSecondTime);
    EXPECT_THAT(Fresh(), ElementsAre("showMegafone"));
    Step(Frames(1) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("hideMegafone", "showRepeat"));
    sound->PlayFarmVoice(2);
    EXPECT_THAT(Fresh(), ElementsAre("hideRepeat", "showMegafone"));
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[2]);
}

// The picture's task voice replaces the one in progress without a stop first and keeps no
// record of the last task voice: the replay plays what is on the voice player.
TEST_F(MegaPhoneTest, PictureVoiceKeepsNoOldClip)
{
    MakeKit(KitForm::Picture);
    megaphone->isFirstRun = false;
    sound->isItSecondTime = false;
    sound->PlayVoice(1);
    sound->PlayLastTask(2);
    EXPECT_EQ(sound->oldClip, nullptr);
    Step(Frames(3) + 1);
    megaphone->RepeatTask();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[2]);
    EXPECT_TRUE(sound->VoicePlaying());
}

// Tool sounds and compliments cut the voice off and play once on the voice player, which
// keeps its clip; a given clip becomes the voice player's clip; a missing one is said.
TEST_F(MegaPhoneTest, ToolSoundsComplimentsAndGivenClips)
{
    MakeKit(KitForm::Doctor);
    sound->equipments = Clips("tool", {0.5f, 0.5f, 0.5f});
    sound->compliments = Clips("praise", {0.5f, 0.5f});
    sound->PlayTaskWithoutMegaphoneInvolvement(3);
    EXPECT_TRUE(sound->VoicePlaying());
    sound->PlayEquipment(1);
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[3]);
    EXPECT_TRUE(sound->VoicePlaying()); // the one-shot plays
    Step(Frames(0.5f) + 2);
    EXPECT_FALSE(sound->VoicePlaying()) << "the task voice was stopped, not resumed";
    sound->PlayCompliment(1);
    EXPECT_TRUE(sound->VoicePlaying());
    sound->PlayEquipment(5);
    sound->PlayCompliment(2);
    EXPECT_EQ(log->Count("equipments has no clip at 5"), 1);
    EXPECT_EQ(log->Count("compliments has no clip at 2"), 1);

    auto outro = Clip("outro", 0.75f);
    sound->SetFinalOutroSound(outro);
    sound->PlaySound(sound->FinalOutroSound());
    EXPECT_EQ(sound->CurrentVoiceClip(), outro);
    sound->PlaySound(engine::AudioClipPtr{});
    EXPECT_EQ(log->Count("no clip given"), 1);
    EXPECT_THAT(Fresh(), IsEmpty());
}

// Each form's names for its handler and hint hand.
TEST_F(MegaPhoneTest, NamesByForm)
{
    struct Row {
        KitForm form;
        const char* handler;
        const char* hintController;
        bool hintIsDrag;
    };
    const Row rows[] = {
        {KitForm::Doctor, "Megaphone", nullptr, false},
        {KitForm::Picture, "MegaphoneController", "HintController", true},
        {KitForm::Ocean, "MegaphoneController", "HintController", false},
        {KitForm::Farm, "MegaphoneController", "HintController", false},
        {KitForm::SizeShapes, "MegaphoneController", "HintController", true},
        {KitForm::SizeToys, "MegaPhoneController", "HintController", true},
        {KitForm::Letters, "MegaphoneController", "HintController", true},
    };
    int k = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.form));
        const std::string prefix = "Form" + std::to_string(k++);
        auto module = engine->GetRegistry().ForModule(prefix);
        RegisterKit(module, row.form);
        auto* obj = engine::SceneObject::Create(prefix);
        auto* handler = dynamic_cast<MegaPhoneController*>(engine->GetRegistry().CreateComponent(prefix + "." + row.handler, *obj));
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->form, row.form);
        if (!row.hintController) continue;
        auto* hint = engine->GetRegistry().CreateComponent(prefix + "." + row.hintController, *obj);
        EXPECT_EQ(dynamic_cast<HintDragController*>(hint) != nullptr, row.hintIsDrag);
        EXPECT_EQ(dynamic_cast<HintTapController*>(hint) != nullptr, !row.hintIsDrag);
        // The toys shelf's reset only sets the countdown back.
        if (row.form == KitForm::SizeToys) { EXPECT_FALSE(dynamic_cast<HintDragController*>(hint)->resetRestarts); }
    }
}

// The shapes game's handler: subscribed from its start, it takes a repeat press only when
// allowed, replays the holder's one source, and ignores presses until the replay has ended.
TEST_F(MegaPhoneTest, ShapesHolderForm)
{
    MakeKit(KitForm::SizeShapes);
    sound->audioSource->SetClip(sound->voices[1]);
    Step();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Fresh(), IsEmpty()) << "not allowed yet";
    megaphone->RepeatTask();
    EXPECT_TRUE(megaphone->CanPlayTask());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Fresh(), ElementsAre("hideRepeat", "showMegafone"));
    EXPECT_TRUE(sound->audioSource->IsPlaying());
    EXPECT_EQ(sound->WhatVoiceIsPlaying(), sound->voices[1]);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Fresh(), IsEmpty()) << "one replay at a time";
    Step(Frames(2) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("hideMegafone", "showRepeat"));
    EXPECT_TRUE(megaphone->CanPlayTask());

    megaphone->isFirstRun = false;
    megaphone->ShowMegaphone();
    EXPECT_THAT(Fresh(), ElementsAre("hideRepeat", "showMegafone"));
    EXPECT_FALSE(megaphone->CanPlayTask());
    Step(Frames(2) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("hideMegafone", "showRepeat"));
    EXPECT_TRUE(megaphone->CanPlayTask());
    engine::Object::Destroy(megaphone->GetSceneObject());
    Step();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Fresh(), IsEmpty()) << "gone with its object";
}

// The toys shelf's copies: a compliment plays over the task voice, which stays the voice's
// clip; the replay restarts it; the reset shows the button.
TEST_F(MegaPhoneTest, SizeToysForm)
{
    MakeKit(KitForm::SizeToys);
    sound->compliments = Clips("praise", {0.5f, 0.5f});
    megaphone->RepeatTask();
    sound->PlayVoice(1);
    Step(Frames(2) + 1);
    EXPECT_THAT(Fresh(), ElementsAre("hideMegafone", "showRepeat"));
    sound->PlayCompliment(0);
    EXPECT_TRUE(sound->VoicePlaying());
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[1]) << "the task voice stays the clip";
    Step(Frames(0.5f) + 2);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(sound->VoicePlaying());
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[1]);
    EXPECT_THAT(Fresh(), IsEmpty()) << "the replay leaves the overlay alone";
    megaphone->Reset();
    EXPECT_THAT(Fresh(), ElementsAre("hideMegafone", "showRepeat"));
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
