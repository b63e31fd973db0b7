/*
 * Reports unassigned sound assets when the instance wakes, and offers static access that folds a
 * missing instance and a missing asset into one null result for callers to test.
 */
#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"

#include "engine/core/Log.h"

namespace GameContents::LessonTemplate {

void Sounds::Wake()
{
    if (!G) engine::Log::Error("Sounds not assigned, Sounds.G");
    if (!S) engine::Log::Error("Sounds not assigned, Sounds.S");
}

SoundsGen* Sounds::General()
{
    auto* sounds = Inst();
    return sounds ? sounds->G.get() : nullptr;
}

SoundsSpec* Sounds::Specific()
{
    auto* sounds = Inst();
    return sounds ? sounds->S.get() : nullptr;
}

Sounds* Sounds::Complete()
{
    auto* sounds = Inst();
    return sounds && sounds->G && sounds->S ? sounds : nullptr;
}

void Sounds::PlayGeneral(const engine::AudioClipPtr& (SoundsGen::*clip)() const)
{
    auto* general = General();
    // Without the general list a null clip still goes to the manager, which treats it like any
    // missing clip.
    SoundManager::Play(general ? (general->*clip)() : nullptr);
}

} // namespace GameContents::LessonTemplate
