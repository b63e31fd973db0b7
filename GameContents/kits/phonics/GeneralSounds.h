#pragma once
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"

namespace GameContents::Phonics {

// One of the general sounds as a one-shot effect; nothing without the scene's sounds.
inline void PlayGeneral(engine::AudioClipPtr LessonTemplate::SoundsGen::*clip)
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    if (sounds && sounds->G) LessonTemplate::SoundManager::Play((*sounds->G).*clip);
}

} // namespace GameContents::Phonics
