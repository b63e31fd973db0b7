/*
 * Makes the tap kit's types and this module's own behaviours known to the engine's registry under
 * one type prefix, which is how the scene documents name them.
 */
#include "GameContents/games/tap/OblasterCompany_tap_TapType5/Register.h"

#include "GameContents/games/tap/OblasterCompany_tap_TapType5/GameController.h"

#include "GameContents/kits/tap_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_tap_TapType5 {

void Register(engine::Registry& registry)
{
    // The kit goes through the same module handle as the components below.
    auto module = registry.ForModule(kTypePrefix);
    TapKit::RegisterKit(module);
    VELMORA_REGISTER_COMPONENTS(module, GameController, BasicBehaviour, ManBehaviour, MouseBehaviour, AlienBehaviour,
        BacteriaBehaviour, CriminalBehaviour, LettersBehaviour);
}

} // namespace GameContents::OblasterCompany_tap_TapType5
