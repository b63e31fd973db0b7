#pragma once
#include "GameContents/kits/lesson_template/sound/SoundsGen.h"
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

#include "engine/audio/AudioClip.h"

namespace GameContents::WashingKit {

// The channels of the looping use sounds (the car adds the last two).
enum class WaitableSoundType : int {
    WaterRun = 0,
    SpongeUse = 1,
    SoapUse = 2,
    BrushUse = 3,
    HairdryerUse = 4,
    RollerUse = 5,
    RagSound = 6,
};

// The sound assets and players that the washing parts share; each is a no-op when the scene
// lacks it.
namespace WashingSound {
const LessonTemplate::SoundsGen* Gen();
const LessonTemplate::SoundsSpec* Spec();
// A one-shot sound through the lesson's sound manager.
void PlayEffect(const engine::AudioClipPtr& clip);
void Play(const engine::AudioClipPtr& clip, WaitableSoundType type, bool interruptOld, bool loop);
void Pause(WaitableSoundType type);
void Stop(WaitableSoundType type);
// A clip of the general asset, or none when there is no asset.
template <class F>
engine::AudioClipPtr GenClip(F member)
{
    auto* gen = Gen();
    return gen ? (gen->*member)() : nullptr;
}
} // namespace WashingSound

// The hint timer of the scene's hint manager, written the way the washing parts write it.
namespace HintTimer {
void ResetAndPause();
void PauseOnly();
void Unpause();
void Reset();
} // namespace HintTimer

} // namespace GameContents::WashingKit
