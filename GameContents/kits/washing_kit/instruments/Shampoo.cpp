#include "GameContents/kits/washing_kit/instruments/Shampoo.h"

#include "GameContents/kits/washing_kit/core/WashedObject.h"

namespace GameContents::WashingKit {

using LessonTemplate::SoundsGen;

void Shampoo::Appear(std::function<void()> finishCallback)
{
    AppearByGraphic(_myImage.Get(), WashingSound::GenClip(&SoundsGen::ObjectAppearance), _appearTime,
                    std::move(finishCallback));
}

void Shampoo::TurnOnEventTrigger()
{
    if (!_usable) return;
    SetTrigger(_myAnimator, "use");
    AllowMovement(true);
    WashingSound::Play(WashingSound::GenClip(&SoundsGen::Soap), WaitableSoundType::SoapUse, false, true);
    HintTimer::ResetAndPause();
    SetInUse(true);
}

void Shampoo::TurnOffEventTrigger()
{
    if (!_usable) return;
    SetTrigger(_myAnimator, "release");
    AllowMovement(false);
    WashingSound::Pause(WaitableSoundType::SoapUse);
    AskHintTimerUnpause();
    SetInUse(false);
}

void Shampoo::Fade(std::function<void()> finishCallback)
{
    if (_resetsHintOnFade)
        if (auto* washed = Washed()) washed->AskHintTimerReset();
    FadeByGraphic(_myImage.Get(), WaitableSoundType::SoapUse, _fadeTime, std::move(finishCallback), true);
}

} // namespace GameContents::WashingKit
