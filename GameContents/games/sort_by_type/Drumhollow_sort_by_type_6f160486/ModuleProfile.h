#pragma once
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

#include <memory>

namespace engine {
class Registry;
}

namespace GameContents::Toolkit {
class ModuleContext;
}

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Drumhollow_sort_by_type_6f160486.";

// The sort-by-type module's copy of the kit.
Toolkit::ToolkitProfile ModuleProfile();

// The colour games it carries: holes 550 apart, colour pairs that rise after their voice.
SortByColor::SortByColorSettings SortByColorProfile();

// Registers the kit, the find-a-match games, the colour games and the sort-by-type game, bound
// to this module's own context.
void Register(engine::Registry& registry);
// The module's own game types, bound to `context`, each named `typePrefix` + its class name.
void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix);

} // namespace GameContents::Drumhollow_sort_by_type_6f160486
