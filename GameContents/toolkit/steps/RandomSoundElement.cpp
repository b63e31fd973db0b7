/*
 * A step that waits, plays one clip picked at random and, if `waitUntilEndOfPlay` is set,
 * completes only after that clip has ended.
 */
#include "GameContents/toolkit/steps/RandomSoundElement.h"

#include "GameContents/toolkit/core/ModuleContext.h"
#include "GameContents/toolkit/utilities/GameUtility.h"
#include "GameContents/toolkit/utilities/VectorExtension.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Toolkit {

engine::AudioClipPtr RandomSoundElement::GetRandomAudioClip() const
{
    if (clips.empty()) return nullptr;
    // Three clips give Range(0, 3), which relies on the upper bound being excluded: the indexes
    // are 0 to 2.
    return clips[size_t(engine::Random::Range(0, int(clips.size())))];
}

engine::Routine RandomSoundElement::Init()
{
    engine::Ref<RandomSoundElement> self(this);
    if (delayTime > 0) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    // The object may be destroyed or switched off during the delay; the step then ends without
    // playing or completing.
    if (!self || !GetSceneObject()->ActiveInHierarchy()) co_return;
    co_await StartRoutine(PlayRandomAsync());
    if (self) Complete();
}

engine::Routine RandomSoundElement::PlayRandom()
{
    co_await StartRoutine(PlayRandomAsync());
}

engine::Routine RandomSoundElement::PlayRandomAsync()
{
    // A call made while another play is still being waited for returns at once and starts no
    // second clip.
    if (blocked) co_return;
    blocked = true;
    if (auto clip = GetRandomAudioClip()) id = GameUtility::PlayAudioClip2D(Context(), clip);
    if (waitUntilEndOfPlay) {
        ModuleContext& context = Context();
        const int playing = id;
        co_await engine::WaitWhile{[&context, playing] { return GameUtility::IsAudioClipCodePlaying(context, playing); }};
    }
    blocked = false;
}

} // namespace GameContents::Toolkit
