/*
 * Registers the kit's single pipe game under this module's prefix and hands it a tap blocker event
 * that belongs to this game alone.
 */
#include "GameContents/games/tap/LantorixManagement_tap_0cf37d05/Register.h"

#include "GameContents/kits/lantorix_kit/Pipes.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tap_0cf37d05 {

engine::Event<bool>& BlockerRaycast()
{
    // Built on the first call and shared by later ones.
    static engine::Event<bool> blocker;
    return blocker;
}

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterSinglePipeGame(module, BlockerRaycast());
}

} // namespace GameContents::LantorixManagement_tap_0cf37d05
