#pragma once
#include "shell/scenes/IThemesService.h"
#include "shell/scenes/SceneId.h"
#include "shell/scenes/SceneReference.h"

#include <optional>

namespace Velmora {

// The theme's scene of an app scene id; nothing for the ids the theme does not name
// (ForParents, Category, DebugScene, None).
std::optional<SceneReference> ThemeScene(const IThemesService& themes, SceneId id);

} // namespace Velmora
