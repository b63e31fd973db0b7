/*
 * Plays a randomly drawn clip and, if asked, holds the caller until a wait on that sound ends.
 * Init and PlayRandom both go through PlayRandomAsync, where blocked keeps a second call out while
 * one is in progress and id holds the number of the latest play.
 */
#include "GameContents/kits/toolkit/steps/RandomSoundElement.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace GameContents::Toolkit {

engine::AudioClipPtr RandomSoundElement::GetRandomAudioClip() const
{
    if (clips.empty()) return nullptr;
    // An unset entry can be drawn, so the result may be null even for a filled list.
    return clips[size_t(engine::Random::Range(0, int(clips.size())))];
}

engine::Routine RandomSoundElement::Init()
{
    engine::Ref<RandomSoundElement> self(this);
    if (Waits(delayTime)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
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
    // A call turned away here ends at once, so an Init waiting on it completes without a sound of
    // its own.
    if (blocked) co_return;
    blocked = true;
    bool started = false;
    float length = 0;
    if (auto clip = GetRandomAudioClip()) {
        id = GameUtility::PlayAudioClip2D(Context(), clip);
        started = id != -1;
        length = clip->Length();
    }
    if (waitUntilEndOfPlay && Context().Profile().helpers.randomSoundWaitsUntilPlaying) {
        // Only a sound this call started is waited for, and no longer than its clip lasts: one
        // that ended unseen would keep the step waiting for good.
        if (started) {
            ModuleContext& context = Context();
            const int playing = id;
            float left = length;
            // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
            engine::WaitUntil awaited{[&context, playing, &left] {
                if (GameUtility::IsAudioClipCodePlaying(context, playing)) return true;
                // Each check that finds the sound not playing uses up frame time: with a 0.25 s
                // clip and 0.1 s frames, left goes 0.15, 0.05, -0.05 and the third check ends the
                // wait. A sound reported as playing ends it sooner.
                left -= engine::Time::DeltaTime();
                return left < 0;
            }};
            co_await awaited;
        }
    } else if (waitUntilEndOfPlay) {
        ModuleContext& context = Context();
        const int playing = id;
        engine::WaitWhile awaited2{[&context, playing] { return GameUtility::IsAudioClipCodePlaying(context, playing); }};
        co_await awaited2;
    }
    blocked = false;
}

} // namespace GameContents::Toolkit
