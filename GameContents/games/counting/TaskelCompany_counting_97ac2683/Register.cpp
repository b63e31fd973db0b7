/*
 * Walks the table of scenes and registers each one's controller and tap components under
 * "scene.class" names, so that a single pair of classes serves many scenes, each instance steered
 * by its row.
 */
#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/Register.h"

#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/Balloons.h"
#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/CountedTap.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::TaskelCompany_counting_97ac2683 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterKit(module, CountingKit::KitForm::TapToCount);
    for (const TapSceneRow& row : TapScenes()) {
        // Balloon scenes have their own controller, and Baloon and Pumper have no row member, so
        // these two are registered unbound. The continue keeps CountedTap out of such scenes.
        if (row.effect == CountEffect::Baloon) {
            CountingKit::RegisterBoundToRow<BaloonController>(module, row.scene + "." + row.controller, row);
            module.RegisterComponent<Baloon>(row.scene + ".Baloon");
            module.RegisterComponent<Pumper>(row.scene + ".Pumper");
            continue;
        }
        CountingKit::RegisterBoundToRow<TapCountController>(module, row.scene + "." + row.controller, row);
        CountingKit::RegisterBoundToRow<CountedTap>(module, row.scene + "." + row.tap, row);
    }
}

} // namespace GameContents::TaskelCompany_counting_97ac2683
