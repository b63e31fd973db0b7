#include "GameContents/kits/washing_kit/instruments/Brush.h"

#include "GameContents/kits/washing_kit/core/WashedObject.h"

namespace GameContents::WashingKit {

using LessonTemplate::SoundsGen;

void Brush::Appear(std::function<void()> finishCallback)
{
    AppearByGraphic(_myImage.Get(), WashingSound::GenClip(&SoundsGen::Appearance), _fadeTime, std::move(finishCallback));
}

void Brush::TurnOnEventTrigger()
{
    if (!_usable) return;
    AllowMovement(true);
    if (_affectZoneGo) _affectZoneGo->SetActive(true);
    WashingSound::Play(_overrideSound ? _overrideSound : WashingSound::GenClip(&SoundsGen::Comb),
                       WaitableSoundType::BrushUse, false, true);
    if (_unpausePastLock) HintTimer::ResetAndPause();
    else HintTimer::PauseOnly();
    if (_marksUse) SetInUse(true);
}

void Brush::TurnOffEventTrigger()
{
    if (!_usable) return;
    AllowMovement(false);
    if (_affectZoneGo) _affectZoneGo->SetActive(false);
    WashingSound::Pause(WaitableSoundType::BrushUse);
    auto* washed = Washed();
    if (_unpausePastLock) {
        if (washed && washed->TaskSoundPlayed) HintTimer::Unpause();
    } else {
        AskHintTimerUnpause();
    }
    if (_marksUse) SetInUse(false);
}

void Brush::Fade(std::function<void()> finishCallback)
{
    FadeByGraphic(_myImage.Get(), WaitableSoundType::BrushUse, _fadeTime, std::move(finishCallback));
}

} // namespace GameContents::WashingKit
