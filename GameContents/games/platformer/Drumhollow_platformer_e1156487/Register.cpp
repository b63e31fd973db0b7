/*
 * Registers the catch kit under this game's type prefix with its own stage form; stage fields not
 * named here keep the kit's defaults.
 */
#include "GameContents/games/platformer/Drumhollow_platformer_e1156487/Register.h"

#include "GameContents/kits/catch_base/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_platformer_e1156487 {

CatchBase::StageForm StageForm()
{
    // The reach is given squared: 200 * 200 = 40000.
    return {.offsetBoard = 200,
            .middleBand = false,
            .spawnMinMs = 750,
            .spawnMaxMs = 2249,
            .catchRadiusSquared = 40000,
            .glidingEnd = true};
}

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CatchBase::RegisterKit(module, StageForm());
}

} // namespace GameContents::Drumhollow_platformer_e1156487
