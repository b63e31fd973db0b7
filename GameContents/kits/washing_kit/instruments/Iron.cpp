#include "GameContents/kits/washing_kit/instruments/Iron.h"

#include "GameContents/kits/washing_kit/core/WashingSound.h"

namespace GameContents::WashingKit {

using LessonTemplate::SoundsGen;

void Iron::Appear(std::function<void()> finishCallback)
{
    AppearByGraphic(_myImage.Get(), WashingSound::GenClip(&SoundsGen::Appearance), _fadeTime, std::move(finishCallback));
}

void Iron::TurnOnEventTrigger()
{
    if (!_usable) return;
    SetTrigger(_myAnimator, "use");
    AllowMovement(true);
    if (_affectZoneGo) _affectZoneGo->SetActive(true);
    WashingSound::Play(_overrideSound ? _overrideSound : WashingSound::GenClip(&SoundsGen::Comb),
                       WaitableSoundType::BrushUse, false, true);
    HintTimer::ResetAndPause();
    SetInUse(true);
}

void Iron::TurnOffEventTrigger()
{
    if (!_usable) return;
    SetTrigger(_myAnimator, "release");
    AllowMovement(false);
    if (_affectZoneGo) _affectZoneGo->SetActive(false);
    WashingSound::Pause(WaitableSoundType::BrushUse);
    AskHintTimerUnpause();
    SetInUse(false);
}

void Iron::Fade(std::function<void()> finishCallback)
{
    FadeByGraphic(_myImage.Get(), WaitableSoundType::BrushUse, _fadeTime, std::move(finishCallback));
}

} // namespace GameContents::WashingKit
