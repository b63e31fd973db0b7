#pragma once
#include "GameContents/kits/lesson_template/core/FormRegistration.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

#include <string>

namespace GameContents::MathKit {

// Names a math lesson's own types under its module's prefix ("<module>.GameMain" ...): its
// GameMain, its Settings singleton and its GameSettings asset. The kits' types are named once
// by the kits.
template <class GameMain, class Settings, class GameSettings>
auto RegisterLesson(engine::Registry& registry, const std::string& module)
{
    auto scope = registry.ForModule(module);
    scope.template RegisterComponent<GameMain>("GameMain");
    scope.template RegisterComponent<Settings>("Settings");
    if constexpr (requires { &GameMain::TestRepetitionButton; })
        scope.template RegisterMethod<GameMain>("TestRepetitionButton", &GameMain::TestRepetitionButton);
    engine::AssetTypes::RegisterDataAsset<GameSettings>(module + ".GameSettings");
    return scope;
}

// The sound manager of the older equation lessons, under the module's prefix: the first one lives
// on across scene loads and serves the module's later lessons (each of which gives way to it);
// a missing clip is refused without a line. Its music is the lesson's and ends with its scene,
// so the menu, which plays music of its own, is not played over.
inline void RegisterKeptSoundManager(engine::Registry::Module& scope, const std::string& module)
{
    LessonTemplate::RegisterShaped<LessonTemplate::SoundManager>(scope, "SoundManager",
                                                                 [module](LessonTemplate::SoundManager& c) {
                                                                     c._silentOnMissingClip = true;
                                                                     c._keptFor = module;
                                                                 });
}

} // namespace GameContents::MathKit
