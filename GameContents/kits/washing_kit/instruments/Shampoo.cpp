/*
 * Runs the bottle through the shared appear, press, release and fade steps, always with the
 * SoapUse sound. Its constructor leaves it unusable, so presses count only once Appear has
 * finished or the field was set on.
 */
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
    Press({.animator = _myAnimator, .sound = WaitableSoundType::SoapUse}, WashingSound::GenClip(&SoundsGen::Soap));
}

void Shampoo::TurnOffEventTrigger() { Release({.animator = _myAnimator, .sound = WaitableSoundType::SoapUse}); }

void Shampoo::Fade(std::function<void()> finishCallback)
{
    if (_resetsHintOnFade)
        if (auto* washed = Washed()) washed->AskHintTimerReset();
    // The last argument makes the callback run while the bottle's object is still on.
    FadeByGraphic(_myImage.Get(), WaitableSoundType::SoapUse, _fadeTime, std::move(finishCallback), true);
}

} // namespace GameContents::WashingKit
