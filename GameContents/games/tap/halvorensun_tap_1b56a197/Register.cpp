/*
 * Registers the two components of the gift game under the module's prefix, so that scene documents
 * can refer to them.
 */
#include "GameContents/games/tap/halvorensun_tap_1b56a197/Register.h"

#include "GameContents/games/tap/halvorensun_tap_1b56a197/GameMain.h"

#include "engine/core/Registry.h"

namespace GameContents::halvorensun_tap_1b56a197 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameMain, Gift);
}

} // namespace GameContents::halvorensun_tap_1b56a197
