#include "GameContents/kits/washing_kit/instruments/Sponge.h"

namespace GameContents::WashingKit {

using LessonTemplate::SoundsGen;

void Sponge::Appear(std::function<void()> finishCallback)
{
    AppearByGraphic(_myImage.Get(), WashingSound::GenClip(&SoundsGen::Appearance), _fadeTime, std::move(finishCallback));
}

void Sponge::TurnOnEventTrigger()
{
    if (!_usable) return;
    AllowMovement(true);
    WashingSound::Play(WashingSound::GenClip(&SoundsGen::Sponge), WaitableSoundType::SpongeUse, false, true);
    HintTimer::ResetAndPause();
    SetInUse(true);
}

void Sponge::TurnOffEventTrigger()
{
    if (!_usable) return;
    AllowMovement(false);
    WashingSound::Pause(WaitableSoundType::SpongeUse);
    AskHintTimerUnpause();
    SetInUse(false);
}

void Sponge::Fade(std::function<void()> finishCallback)
{
    FadeByGraphic(_myImage.Get(), WaitableSoundType::SpongeUse, _fadeTime, std::move(finishCallback));
}

} // namespace GameContents::WashingKit
