/*
 * Binds the cup shuffle kit's parts to this module's type prefix, with its own RoundController as
 * the round type and the same endless form that the round's constructor passes to its base.
 */
#include "GameContents/games/tap/halvorensun_tap_5c4d03cc/Register.h"

#include "GameContents/games/tap/halvorensun_tap_5c4d03cc/CupRound.h"
#include "GameContents/kits/cup_shuffle/CupRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::halvorensun_tap_5c4d03cc {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CupShuffle::RegisterCupParts<RoundController>(registry, module, CupShuffle::CupShuffleForm::Endless());
}

} // namespace GameContents::halvorensun_tap_5c4d03cc
