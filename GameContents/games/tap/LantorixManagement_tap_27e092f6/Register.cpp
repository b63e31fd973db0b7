/*
 * Makes the fireworks toy and the background marker known under the module's prefix, so that they
 * can be created by their full names.
 */
#include "GameContents/games/tap/LantorixManagement_tap_27e092f6/Register.h"

#include "GameContents/games/tap/LantorixManagement_tap_27e092f6/Fireworks.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tap_27e092f6 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, FireworkAnimationHandler, BackgroundTarget);
}

} // namespace GameContents::LantorixManagement_tap_27e092f6
