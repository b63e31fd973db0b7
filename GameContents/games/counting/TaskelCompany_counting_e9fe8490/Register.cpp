/*
 * Maps the type names in this module's scene documents to component classes, walking the row table
 * so that one set of classes serves every scene under names such as farm38.ButtonPlus.
 */
#include "GameContents/games/counting/TaskelCompany_counting_e9fe8490/Register.h"

#include "GameContents/games/counting/TaskelCompany_counting_e9fe8490/CounterScene.h"
#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::TaskelCompany_counting_e9fe8490 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterKit(module, CountingKit::KitForm::Jungle);
    CountingKit::RegisterInForm<CountingKit::MegaPhoneController>(module, "Megaphone", CountingKit::KitForm::Jungle);
    module.RegisterComponent<AnimationObjects>("AnimationObjects");
    // The row is taken by reference, so the table's own element is bound and not a copy that ends
    // with the loop pass.
    for (const auto& row : CounterSceneRows()) {
        CountingKit::RegisterBoundToRow<CucumberController>(module, row.name + ".CucumberController", row);
        CountingKit::RegisterBoundToRow<ButtonPlus>(module, row.name + ".ButtonPlus", row);
        CountingKit::RegisterBoundToRow<ButtonMinus>(module, row.name + ".ButtonMinus", row);
        CountingKit::RegisterBoundToRow<ButtonOk>(module, row.name + ".ButtonOk", row);
        // Registered without a row, as StickFixer has no row field.
        if (row.stickGauge) module.RegisterComponent<StickFixer>(row.name + ".StickFixer");
    }
}

} // namespace GameContents::TaskelCompany_counting_e9fe8490
