/*
 * Makes the stage and element components of this module known to the registry under the module's
 * type prefix, after the shared kit has registered its own.
 */
#include "GameContents/games/mix/LantorixManagement_mix_6162e4bd/Register.h"

#include "GameContents/games/mix/LantorixManagement_mix_6162e4bd/FireRescue.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_mix_6162e4bd {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterKit(module);
    VELMORA_REGISTER_COMPONENTS(module, ForestScenario, LakeScenario, TreeElmnt, HelicopterElmnt, PuzzleGameScenario);
    // The two puzzle types belong to the kit's namespace, so each is registered singly with its
    // plain name spelled out.
    module.RegisterComponent<LantorixKit::PuzzleElmnt>("PuzzleElmnt");
    module.RegisterComponent<LantorixKit::PuzzleFadeElmnt>("PuzzleFadeElmnt");
}

} // namespace GameContents::LantorixManagement_mix_6162e4bd
