#pragma once
#include "GameContents/kits/lesson_template/core/FormRegistration.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"

#include "engine/core/Registry.h"

#include <string>

namespace GameContents::LessonTemplate {

// A module's surviving sound manager, under its prefix: the first one lives on across scene
// loads and serves the module's later lessons (each of which gives way to it); a missing clip is
// refused without a line. Its music is the lesson's and ends with the lesson's scene, so the menu,
// which plays music of its own, is not played over.
inline void RegisterKeptSoundManager(engine::Registry::Module& module, const std::string& prefix)
{
    RegisterShaped<SoundManager>(module, "SoundManager", [prefix](SoundManager& c) {
        c._silentOnMissingClip = true;
        c._keptFor = prefix;
    });
}

} // namespace GameContents::LessonTemplate
