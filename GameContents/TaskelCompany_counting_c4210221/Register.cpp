/*
 * Registers four component classes for every row of DragScenes(), each under the scene's name, a
 * dot and the type name, so a scene called A gets A.FruitTap. The kit's shared types are added
 * once, before the loop.
 */
#include "GameContents/TaskelCompany_counting_c4210221/Register.h"

#include "GameContents/TaskelCompany_counting_c4210221/FruitController.h"
#include "GameContents/TaskelCompany_counting_c4210221/FruitTap.h"
#include "GameContents/TaskelCompany_counting_c4210221/NumberDrag.h"
#include "GameContents/TaskelCompany_counting_c4210221/NumberSlot.h"

#include "GameContents/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::TaskelCompany_counting_c4210221 {

namespace {
// One class per design; the scene's name binds it to its row.
template <class T>
void RegisterForScene(engine::Registry::Module& module, const SceneRow& row, const char* type)
{
    module.RegisterComponent<T>(row.scene + "." + type,
                                std::function<T*(engine::SceneObject&)>([&row](engine::SceneObject& obj) {
                                    // The row is attached only after AddComponent returns, so a
                                    // constructor must not read it.
                                    auto* component = obj.AddComponent<T>();
                                    // Stores the address of the table's entry, so the rows must
                                    // stay in place while components use them.
                                    component->row = &row;
                                    return component;
                                }));
}
} // namespace

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterKit(module, CountingKit::KitForm::DragNumber);
    // Taken by reference on purpose: with a copy, the factories would keep the address of a loop
    // variable.
    for (const SceneRow& row : DragScenes()) {
        RegisterForScene<FruitController>(module, row, "FruitController");
        RegisterForScene<FruitTap>(module, row, "FruitTap");
        RegisterForScene<NumberDrag>(module, row, "NumberDrag");
        RegisterForScene<NumberSlot>(module, row, "NumberSlot");
    }
}

} // namespace GameContents::TaskelCompany_counting_c4210221
