/*
 * Registers the shared size-sorting kit once under this module's prefix, then adds every theme row
 * the kit lists, so the themes come from the kit's table.
 */
#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_777d220a/Register.h"

#include "GameContents/kits/size_sort_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::TaskelCompany_sort_by_size_777d220a {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    SizeSortKit::RegisterKit(module);
    for (const SizeSortKit::ThemeRow* row : SizeSortKit::Themes()) SizeSortKit::RegisterTheme(module, *row);
}

} // namespace GameContents::TaskelCompany_sort_by_size_777d220a
