/*
 * Puts together what the toys shelf needs under one prefix: the counting kit in its toys form, the
 * size-sorting drag and slot for this theme, and the shelf's own controller. Bear and Ring are
 * also registered by name as methods of that controller.
 */
#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_Toys37/Register.h"

#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_Toys37/ToyController.h"

#include "GameContents/kits/size_sort_kit/KitRegistration.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::TaskelCompany_sort_by_size_Toys37 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterKit(module, CountingKit::KitForm::SizeToys);
    SizeSortKit::RegisterDragAndSlot(module, SizeSortKit::Toys37Theme());
    module.RegisterComponent<ToyController>("ToyController");
    registry.RegisterMethod<ToyController>("Bear", &ToyController::Bear);
    registry.RegisterMethod<ToyController>("Ring", &ToyController::Ring);
}

} // namespace GameContents::TaskelCompany_sort_by_size_Toys37
