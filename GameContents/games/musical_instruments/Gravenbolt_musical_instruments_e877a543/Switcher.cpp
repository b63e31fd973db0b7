/*
 * Init puts the knob in place at once and raises nothing, whereas OnClicked slides it and raises
 * OnSwitched.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_e877a543/Switcher.h"

#include "engine/audio/SoundManager.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::Gravenbolt_musical_instruments_e877a543 {

void Switcher::Init()
{
    isTurnedOn = initialState;
    if (auto* knob = switcher.Get()) {
        const auto at = knob->AnchoredPosition();
        knob->SetAnchoredPosition({isTurnedOn ? onAnchoredX : offAnchoredX, at.y});
    }
}

void Switcher::OnClicked()
{
    isTurnedOn = !isTurnedOn;
    if (auto* knob = switcher.Get()) {
        // Ends a slide still running, so that two quick presses do not leave two tweens pulling x
        // apart.
        engine::DOKill(knob);
        engine::DOAnchorPosX(knob, isTurnedOn ? onAnchoredX : offAnchoredX, SLIDE_SECONDS).SetEase(engine::Ease::Linear);
    }
    if (auto* picture = image.Get()) picture->SetSprite(isTurnedOn ? spriteOn : spriteOff);
    if (switchSound) engine::SoundManager::PlaySound(switchSound, 1.0f, false);
    // Raised last, so listeners that ask the switch already see the new state.
    OnSwitched.Raise(isTurnedOn);
}

} // namespace GameContents::Gravenbolt_musical_instruments_e877a543
