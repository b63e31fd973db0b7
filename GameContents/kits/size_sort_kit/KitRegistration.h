#pragma once
#include "GameContents/kits/size_sort_kit/ThemeRow.h"

#include "engine/core/Registry.h"

namespace GameContents::SizeSortKit {

// Registers the counting kit in its size-sorting form and, per theme, the controller, drag
// item and slot bound to the theme's row ("OceanGameController", "OceanDrag", "OceanSlot").
void RegisterKit(engine::Registry::Module& module);
void RegisterTheme(engine::Registry::Module& module, const ThemeRow& row);
// The theme's drag item and slot only, for a scene whose controller is its module's own.
void RegisterDragAndSlot(engine::Registry::Module& module, const ThemeRow& row);
// The kit's repeat handler under a scene's own name for it.
void RegisterRepeatHandler(engine::Registry::Module& module, const std::string& name);

} // namespace GameContents::SizeSortKit
