#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

#include <climits>
#include <functional>
#include <optional>

namespace GameContents::LessonTemplate {

// Plays the lesson's voices one at a time and keeps the shell's megaphone icon and repeat button
// in step with them. The older lessons know it as MurrelSoundHelper.
class VoiceOver : public SceneSingleton<VoiceOver> {
public:
    using Callback = std::function<void()>;

    bool ShowHintButtonAfterMegaphone = true;
    bool RepetitionButtonDoesNothing = false;
    engine::AudioClipPtr _repetitionSound;
    bool _inTest = false;
    engine::Ref<engine::Button> _testRepetitionButton, _testMegaphoneButton;

    // Where copies differ: the value ShowHintButtonAfterMegaphone takes on waking, whether a
    // hard interrupt leaves it alone, whether the helper answers repeat presses itself, and
    // whether Interrupt stops only the wait of the current voice (`cotask`) or every routine.
    bool _showHintButtonOnWake = true;
    bool _hardInterruptKeepsHintButton = false;
    bool _handlesRepetitionClick = true;
    bool _interruptStopsOnlyCotask = false;
    // The cooking reference's copy logs what the megaphone does around each voice.
    bool _logsVoiceLines = false;

    template <class V>
    void Fields(V& v)
    {
        v("ShowHintButtonAfterMegaphone", ShowHintButtonAfterMegaphone)("_repetitionSound", _repetitionSound)(
            "_inTest", _inTest)("_testRepetitionButton", _testRepetitionButton)(
            "_testMegaphoneButton", _testMegaphoneButton)("_showHintButtonOnWake", _showHintButtonOnWake)(
            "_hardInterruptKeepsHintButton", _hardInterruptKeepsHintButton)(
            "_handlesRepetitionClick", _handlesRepetitionClick)("_interruptStopsOnlyCotask", _interruptStopsOnlyCotask)(
            "_logsVoiceLines", _logsVoiceLines);
    }

    void PlayInterruptableSound(const engine::AudioClipPtr& clip, bool showMegaphone, bool showRepetitionIcon,
                                bool dontHideMegaphoneOnce, Callback finishCallback);
    // A voice with no repeat icon through the scene's helper; with no helper in the scene
    // `finishCallback` comes at once.
    static void Speak(const engine::AudioClipPtr& clip, bool showMegaphone, bool dontHideMegaphoneOnce,
                      Callback finishCallback);
    // A game's repeat press: ignored while the game locks it, with no helper in the scene or while
    // the helper's repeat voice still plays; otherwise `clip` plays with the megaphone over any
    // voice, and further presses wait for its end. True when it played.
    static bool PlayRepeatVoice(bool locked, const engine::AudioClipPtr& clip);
    void InterruptSoundHard(bool hideRepetition, bool hideMegaphone);
    void Interrupt();
    // Whether the current voice still plays.
    bool IsSoundPlaying() const;
    void TestRepetitionButton() { OnRepetitionClickHandler(); }

    bool MegaphoneIsShown() const { return _megaphoneIsShown; }
    bool RepetitionIconIsShown() const { return _repetitionIconIsShown; }

protected:
    SecondInstance SecondInstanceRule() const override { return SecondInstance::DestroyFinishWaking; }
    void Wake() override;
    void CleanUp() override;

private:
    void SubscribeToEvents();
    void UnSubscribeFromEvents();
    void OnShowMegafoneHandler();
    void OnHideMegaphoneHandler();
    void OnShowButtonRepetitionHandler();
    void OnHideButtonRepetitionHandler();
    void OnRepetitionClickHandler();
    engine::Routine WaitForSoundFinishCrtn();
    static void SetButtonActive(const engine::Ref<engine::Button>& button, bool active);

    int _interruptableSoundId = 0;
    bool _intrruptableSoundEverPlayed = false;
    bool _megaphoneIsShown = false;
    bool _repetitionIconIsShown = false;
    bool _dontHideMegaphoneOnce = false;
    [[maybe_unused]] int _oneShotSoundId = INT_MIN; // kept from the design; nothing reads it here
    Callback _interruptableFinishCallback;
    std::optional<engine::RoutineHandle> cotask;
    bool _subscribed = false;
    bool _finishingWait = false;
};

using MurrelSoundHelper = VoiceOver;

} // namespace GameContents::LessonTemplate
