/*
 * Registers the catch kit under this game's type prefix with a default-built StageForm, so the
 * kit's own stage values apply unchanged.
 */
#include "GameContents/games/platformer/Drumhollow_platformer_c02eaac0/Register.h"

#include "GameContents/kits/catch_base/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_platformer_c02eaac0 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CatchBase::RegisterKit(module, CatchBase::StageForm{});
}

} // namespace GameContents::Drumhollow_platformer_c02eaac0
