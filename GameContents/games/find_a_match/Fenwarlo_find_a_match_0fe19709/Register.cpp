/*
 * Turns the shared on-demand profile into this module's own and registers on one context, in
 * order, the kit, the find-a-match families, the two carried games and the reacting-character
 * game's classes.
 */
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0fe19709/ModuleProfile.h"

#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0fe19709/FindMatch11Logic.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_0fe19709 {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile = FindAMatch::OnDemandHelpersProfile("Fenwarlo_find_a_match_0fe19709");
    // With no first delay the runner's first step still comes after a wait, on the next frame.
    profile.helpers.zeroWaitTakesAFrame = true;
    return profile;
}

void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix)
{
    using FindAMatch::CarriedGame;
    FindAMatch::RegisterFamilies(registry, context, typePrefix);
    FindAMatch::RegisterCarried(registry, context, typePrefix, {CarriedGame::Cloud, CarriedGame::PictureSet});
    VELMORA_REGISTER_BOUND(registry, context, typePrefix, FindMatch11Logic, FindMatch11TapAction);
}

void Register(engine::Registry& registry)
{
    // The kit goes first because its registration returns the context that the games are then
    // bound to; kTypePrefix goes to both calls, so kit and game names share one prefix.
    RegisterGames(registry, Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_0fe19709
