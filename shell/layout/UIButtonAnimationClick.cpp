/*
 * Tweens the button's scale down on press and back on release, when it also plays the click sound
 * if one was loaded. Start records the resting scale that both tweens use.
 */
#include "shell/layout/UIButtonAnimationClick.h"

#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/SoundEffect.h"

#include "engine/audio/AudioResources.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Velmora {

using KernUtils::SoundManager::Audio::AudioManager;
using KernUtils::SoundManager::Audio::SoundEffect;

void UIButtonAnimationClick::Start()
{
    // Only x is read, so the resting scale is taken to be uniform.
    scale = GetTransform()->LocalScale().x;
    audioController = AudioManager::audioController;
    clickSound = engine::AudioResources::Load(ClickSoundPath);
}

void UIButtonAnimationClick::OnPointerDown(engine::PointerEventData&)
{
    auto* t = GetTransform();
    // Ends the tween still running from an earlier press or release, so that two don't drive one
    // scale.
    engine::Tweens::KillTarget(t);
    // Based on the resting scale, so quick presses don't add up: a scale of 1 gives 0.95 each
    // time.
    engine::DOScale(t, scale * PressedFactor, Seconds);
}

void UIButtonAnimationClick::OnPointerUp(engine::PointerEventData&)
{
    auto* t = GetTransform();
    engine::Tweens::KillTarget(t);
    engine::DOScale(t, scale, Seconds);
    if (clickSound) SoundEffect::PlaySound(audioController.get(), clickSound, 1.0f, false);
}

} // namespace Velmora
