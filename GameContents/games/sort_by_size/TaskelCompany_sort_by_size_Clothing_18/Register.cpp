#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_Clothing_18/Register.h"

#include "GameContents/kits/size_sort_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::TaskelCompany_sort_by_size_Clothing_18 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    SizeSortKit::RegisterKit(module);
    // This scene names its repeat handler with a lower-case p.
    SizeSortKit::RegisterRepeatHandler(module, "MegaphoneController");
    SizeSortKit::RegisterTheme(module, SizeSortKit::Clothing18Theme());
}

} // namespace GameContents::TaskelCompany_sort_by_size_Clothing_18
