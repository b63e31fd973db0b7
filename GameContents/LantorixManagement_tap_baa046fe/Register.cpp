/*
 * Makes this module's components known to the registry under kTypePrefix, after the shared
 * countdown hands, and binds two tap handlers by name. The names are plain strings, so renaming a
 * class leaves its registered name as it was.
 */
#include "GameContents/LantorixManagement_tap_baa046fe/Register.h"

#include "GameContents/LantorixManagement_tap_baa046fe/Rain.h"
#include "GameContents/LantorixManagement_tap_baa046fe/Sort.h"
#include "GameContents/LantorixManagement_tap_baa046fe/Stars.h"
#include "GameContents/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tap_baa046fe {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterCountdownHands(module);
    module.RegisterComponent<RainGameScenario>("RainGameScenario");
    module.RegisterComponent<RainCloudState>("RainCloudState");
    module.RegisterComponent<RainDrop>("RainDrop");
    module.RegisterComponent<RainFlowersState>("RainFlowersState");
    module.RegisterComponent<SortGameScenario>("SortGameScenario");
    module.RegisterComponent<SortSpawner>("SortSpawner");
    module.RegisterComponent<SortElmnt>("SortElmnt");
    module.RegisterComponent<StarSpawner>("StarSpawner");
    module.RegisterComponent<StarElmnt>("StarElmnt");
    module.RegisterComponent<CarretInput>("CarretInput");
    module.RegisterComponent<CarretMove>("CarretMove");
    module.RegisterComponent<WheelController>("WheelController");
    // A method is bound to the type itself, not through the module, so it is added only if the
    // type does not have it yet; the check lets Register run again without binding it twice.
    if (!registry.HasMethod(typeid(SortElmnt), "PressObject"))
        registry.RegisterMethod<SortElmnt>("PressObject", &SortElmnt::PressObject);
    if (!registry.HasMethod(typeid(RainDrop), "MoveToCloud"))
        registry.RegisterMethod<RainDrop>("MoveToCloud", &RainDrop::MoveToCloud);
}

} // namespace GameContents::LantorixManagement_tap_baa046fe
