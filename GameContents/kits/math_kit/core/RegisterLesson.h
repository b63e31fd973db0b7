#pragma once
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

} // namespace GameContents::MathKit
