/*
 * Registers the shared counting kit in its drag-number form, then four component types for every
 * row of DragScenes. The row's scene name prefixes each type name, so one C++ class serves many
 * scenes, each with its own settings.
 */
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/Register.h"

#include "GameContents/games/counting/TaskelCompany_counting_c4210221/FruitController.h"
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/FruitTap.h"
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/NumberDrag.h"
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/NumberSlot.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::TaskelCompany_counting_c4210221 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterKit(module, CountingKit::KitForm::DragNumber);
    // Taken by reference because the components hold a plain pointer to their row; the list is
    // static, so the rows outlive them, while a loop copy would not.
    for (const SceneRow& row : DragScenes()) {
        CountingKit::RegisterBoundToRow<FruitController>(module, row.scene + ".FruitController", row);
        CountingKit::RegisterBoundToRow<FruitTap>(module, row.scene + ".FruitTap", row);
        CountingKit::RegisterBoundToRow<NumberDrag>(module, row.scene + ".NumberDrag", row);
        CountingKit::RegisterBoundToRow<NumberSlot>(module, row.scene + ".NumberSlot", row);
    }
}

} // namespace GameContents::TaskelCompany_counting_c4210221
