/*
 * Hands the engine's registry the six component types of the presents game under this module's
 * type prefix, so that scene documents can create them by name.
 */
#include "GameContents/games/tap/LantorixManagement_tap_debac392/Register.h"

#include "GameContents/games/tap/LantorixManagement_tap_debac392/Presents.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tap_debac392 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, PresentGameScenario, BaloonObject, GridElmnt, Raycaster, GiftComponent,
        HelperPointer);
}

} // namespace GameContents::LantorixManagement_tap_debac392
