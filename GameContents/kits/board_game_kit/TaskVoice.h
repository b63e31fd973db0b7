#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"

namespace GameContents::BoardGameKit {

// A task voice with the shell's megaphone shown while it speaks and the repeat button hidden,
// shown again after it when asked; a missing voice ends at once and changes nothing.
struct TaskVoice {
    static engine::Routine Play(engine::AudioClipPtr sound, bool showRepeatAfterSound);
};

} // namespace GameContents::BoardGameKit
