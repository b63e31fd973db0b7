/*
 * Keeps one current sound player and plays one-shots through it: Awake claims the place, OnDestroy
 * gives it up and Instance reads it.
 */
#include "GameContents/kits/presented_lesson_kit/DirectionSfxPlayer.h"

#include "engine/core/Object.h"

namespace GameContents::PresentedLessonKit {

namespace {
engine::Ref<DirectionSfxPlayer>& Current()
{
    static engine::Ref<DirectionSfxPlayer> current;
    return current;
}
} // namespace

DirectionSfxPlayer* DirectionSfxPlayer::Instance() { return Current().Get(); }

void DirectionSfxPlayer::Awake()
{
    // A player whose object is gone reads null and counts as absent.
    if (auto* other = Current().Get(); other && other != this) {
        engine::Object::Destroy(this);
        return;
    }
    Current() = this;
}

void DirectionSfxPlayer::OnDestroy()
{
    // A duplicate removed by Awake never held the place, so its destruction must not clear the
    // first player's.
    if (Current().Get() == this) Current() = nullptr;
}

void DirectionSfxPlayer::PlayAudio(const engine::AudioClipPtr& audioClip)
{
    if (audioSource && audioClip) audioSource->PlayOneShot(audioClip);
}

} // namespace GameContents::PresentedLessonKit
