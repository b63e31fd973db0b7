/*
 * Registers the cup shuffle kit's parts under this module's prefix, with its own RoundController
 * as the round type and the kit's Rounds form.
 */
#include "GameContents/games/tap/LantorixManagement_tap_6ee5b879/Register.h"

#include "GameContents/games/tap/LantorixManagement_tap_6ee5b879/CupRound.h"
#include "GameContents/kits/cup_shuffle/CupRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tap_6ee5b879 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CupShuffle::RegisterCupParts<RoundController>(registry, module, CupShuffle::CupShuffleForm::Rounds());
    // The method belongs to the kit's scenario type, not to a type of this module, so it is added
    // only if the registry lacks it.
    if (!registry.HasMethod(typeid(CupShuffle::CupShuffleScenario), "StartRoundCallback"))
        registry.RegisterMethod<CupShuffle::CupShuffleScenario>("StartRoundCallback",
                                                                &CupShuffle::CupShuffleScenario::StartRoundCallback);
}

} // namespace GameContents::LantorixManagement_tap_6ee5b879
