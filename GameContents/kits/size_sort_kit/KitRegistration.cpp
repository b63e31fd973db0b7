/*
 * Passes registration on to the counting kit, with its size-sorting form or a theme's row filled
 * in. RegisterTheme adds the controller and leaves the rest to RegisterDragAndSlot, which modules
 * with a controller of their own call directly.
 */
#include "GameContents/kits/size_sort_kit/KitRegistration.h"

#include "GameContents/kits/size_sort_kit/SizeDrag.h"
#include "GameContents/kits/size_sort_kit/SizeSlot.h"
#include "GameContents/kits/size_sort_kit/SizeSortController.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"

namespace GameContents::SizeSortKit {

void RegisterKit(engine::Registry::Module& module) { CountingKit::RegisterKit(module, CountingKit::KitForm::SizeSort); }

void RegisterRepeatHandler(engine::Registry::Module& module, const std::string& name)
{
    CountingKit::RegisterInForm<CountingKit::MegaPhoneController>(module, name, CountingKit::KitForm::SizeSort);
}

void RegisterTheme(engine::Registry::Module& module, const ThemeRow& row)
{
    // The controller's name is taken whole from the row, whereas the drag item's and slot's names
    // are put together from the theme.
    CountingKit::RegisterBoundToRow<SizeSortController>(module, row.controllerName, row);
    RegisterDragAndSlot(module, row);
}

void RegisterDragAndSlot(engine::Registry::Module& module, const ThemeRow& row)
{
    CountingKit::RegisterBoundToRow<SizeDrag>(module, row.theme + "Drag", row);
    CountingKit::RegisterBoundToRow<SizeSlot>(module, row.theme + "Slot", row);
}

} // namespace GameContents::SizeSortKit
