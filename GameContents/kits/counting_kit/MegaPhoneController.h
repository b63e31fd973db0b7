#pragma once
#include "GameContents/kits/counting_kit/KitForm.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace GameContents::CountingKit {

class SoundController;

// Mirrors the task voice on the shell's overlay: the megaphone icon while it plays, the repeat
// button after it; the repeat press plays the last task voice again. Its two flags are its own
// record of what it has shown.
class MegaPhoneController : public engine::Behaviour {
public:
    KitForm form = KitForm::DragNumber;

    engine::Ref<SoundController> soundController;
    bool isFirstRun = true;
    bool isRepetitionOn = false;
    bool isMegaPhoneOn = false;
    // The shapes game's: a repeat press is taken only while set.
    bool _canPlayTask = false;

    template <class V>
    void Fields(V& v)
    {
        v("soundController", soundController)("isFirstRun", isFirstRun);
        if (PlainProtocol() || form == KitForm::SizeShapes) return;
        v("isRepetitionOn", isRepetitionOn)("isMegaPhoneOn", isMegaPhoneOn);
    }

    bool IsFirstRun() const { return isFirstRun; }
    void SetIsFirstRun(bool value) { isFirstRun = value; }
    bool IsRepetitionOn() const { return isRepetitionOn; }
    void SetIsRepetitionOn(bool value) { isRepetitionOn = value; }
    bool IsMegaPhoneOn() const { return isMegaPhoneOn; }
    void SetIsMegaPhoneOn(bool value) { isMegaPhoneOn = value; }

    void RepeatTask();
    void RemoveListener();
    void ShowMegaphoneIconFirstTime();
    void ShowMegaphone();
    void ShowReplayTask();
    void HideRepetition();
    // The tap-to-count module's hide of the button.
    void OnlyHideReplayTask();
    // The jungle game's two extra switches.
    void HideMegaPhone();
    void ShowMegaphoneOnly();

    // The replay on the repeat press.
    void PlayTask();
    // Hides the icon and the button.
    void Reset();
    // Tap-to-count's protocol: no overlay flags, every show and hide raised each time.
    bool PlainProtocol() const
    {
        return form == KitForm::TapToCount || form == KitForm::SizeSort || form == KitForm::SizeToys;
    }
    bool CanPlayTask() const { return _canPlayTask; }

protected:
    // The shapes game's handler listens to the repeat press from its start.
    void Start() override;
    // A scene unloaded without the hub's finish or back must not leave the hub calling it: every
    // subscription it still holds goes (the letters game stacks one per line).
    void OnDestroy() override;

private:
    int _subscriptions = 0;
    engine::Routine WaitForSound(engine::AudioClipPtr clip, std::function<void()> callback);
    void TaskPlayHandler();
    void StartWait(const engine::AudioClipPtr& clip);
};

} // namespace GameContents::CountingKit
