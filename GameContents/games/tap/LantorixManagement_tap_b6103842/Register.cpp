/*
 * Makes the leaves game's components, and those of the kit they build on, known to the engine's
 * registry under this module's prefix.
 */
#include "GameContents/games/tap/LantorixManagement_tap_b6103842/Register.h"

#include "GameContents/games/tap/LantorixManagement_tap_b6103842/Leaves.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tap_b6103842 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterKit(module);
    // LeafButton resolves to the global class; the other four live in this namespace.
    VELMORA_REGISTER_COMPONENTS(module, FunGameMainScenario, FirstStage, SecoundStage, LeafSpawner, LeafButton);
    // The leaf's button is bound in its template.
    if (!registry.HasMethod(typeid(LeafButton), "PressBtn")) registry.RegisterMethod<LeafButton>("PressBtn", &LeafButton::PressBtn);
}

} // namespace GameContents::LantorixManagement_tap_b6103842
