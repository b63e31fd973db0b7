/*
 * Registers the component types of the tap-to-count scenes by walking TapScenes() and putting each
 * row's scene name before the type name, so that one C++ class can serve many scenes. The kit's
 * shared types are registered once, before the rows.
 */
#include "GameContents/TaskelCompany_counting_97ac2683/Register.h"

#include "GameContents/TaskelCompany_counting_97ac2683/Balloons.h"
#include "GameContents/TaskelCompany_counting_97ac2683/CountedTap.h"

#include "GameContents/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::TaskelCompany_counting_97ac2683 {

namespace {
template <class T>
void RegisterBound(engine::Registry::Module& module, const TapSceneRow& row, const std::string& name)
{
    // The factory keeps the address of the row, not a copy, so the table behind TapScenes() must
    // live as long as components can be created.
    module.RegisterComponent<T>(row.scene + "." + name, std::function<T*(engine::SceneObject&)>([&row](engine::SceneObject& obj) {
                                    auto* component = obj.AddComponent<T>();
                                    component->row = &row;
                                    return component;
                                }));
}
} // namespace

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterKit(module, CountingKit::KitForm::TapToCount);
    for (const TapSceneRow& row : TapScenes()) {
        // Balloon rows bind only the controller to the row; Baloon and Pumper are registered
        // without one.
        if (row.effect == CountEffect::Baloon) {
            RegisterBound<BaloonController>(module, row, row.controller);
            module.RegisterComponent<Baloon>(row.scene + ".Baloon");
            module.RegisterComponent<Pumper>(row.scene + ".Pumper");
            continue;
        }
        RegisterBound<TapCountController>(module, row, row.controller);
        RegisterBound<CountedTap>(module, row, row.tap);
    }
}

} // namespace GameContents::TaskelCompany_counting_97ac2683
