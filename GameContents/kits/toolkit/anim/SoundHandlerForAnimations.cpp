/*
 * Plays clips by index for animation events, either directly, without overlapping, or behind a
 * delay lock, and starts or stops background music with its object. ClipAt does the range check
 * for every play, so a bad index logs a warning and hands on a null clip. The sound codes returned
 * by GameUtility are what later checks and stops refer to.
 */
#include "GameContents/kits/toolkit/anim/SoundHandlerForAnimations.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"

namespace GameContents::Toolkit {

engine::AudioClipPtr SoundHandlerForAnimations::ClipAt(int id) const
{
    if (id < 0 || id >= int(clips.size())) {
        engine::Log::Warning("SoundHandlerForAnimations \"" + Name() + "\": no clip " + std::to_string(id));
        return nullptr;
    }
    return clips[size_t(id)];
}

void SoundHandlerForAnimations::Sound(int id)
{
    if (!Context().Profile().helpers.animationSoundsDoNotOverlap) {
        GameUtility::PlayAudioClip2D(Context(), ClipAt(id));
        return;
    }
    // Codes are matched to clips by index, so a changed clip count makes the old ones meaningless.
    if (_id.size() != clips.size()) _id.assign(clips.size(), kNone);
    if (id < 0 || id >= int(_id.size())) {
        GameUtility::PlayAudioClip2D(Context(), ClipAt(id));
        return;
    }
    const int last = _id[size_t(id)];
    if (last != kNone && GameUtility::IsAudioClipCodePlaying(Context(), last)) return;
    _id[size_t(id)] = GameUtility::PlayAudioClip2D(Context(), ClipAt(id));
}

void SoundHandlerForAnimations::SoundWithDelay(int id) { StartRoutine(DelayedSound(id)); }

engine::Routine SoundHandlerForAnimations::DelayedSound(int id)
{
    if (blocked) co_return;
    // Set before the wait, so a second call during it returns at the top without a sound.
    blocked = true;
    if (blockButton && !button) button = GetComponent<engine::Button>();
    if (blockButton && button) button->SetInteractable(false);
    GameUtility::PlayAudioClip2D(Context(), ClipAt(id));
    co_await engine::WaitForSeconds{VectorExtension::ToSeconds(DelayMilliseconds)};
    blocked = false;
    if (blockButton && button) button->SetInteractable(true);
}

void BackgroundMusic::OnEnable()
{
    if (isSound || Context().Profile().helpers.musicAsLoopingSound) id = GameUtility::PlayAudioClip2D(Context(), music, true);
    else if (music) engine::SoundManager::PlayMusic(music, 1.0f, true, true);
}

void BackgroundMusic::OnDisable()
{
    // Same condition as in OnEnable: music started through SoundManager has no code here and plays
    // on after the disable.
    if (isSound || Context().Profile().helpers.musicAsLoopingSound) GameUtility::StopAudioClip2D(Context(), id);
}

} // namespace GameContents::Toolkit
