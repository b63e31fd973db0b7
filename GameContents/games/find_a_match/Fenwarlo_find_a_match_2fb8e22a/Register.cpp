/*
 * Builds this module's settings from a shared base profile and registers its types. Register makes
 * the kit's context first and passes it on, so the families and the games all share one lock, hint
 * queue and profile.
 */
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_2fb8e22a/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/find_a_match/FindMatch10Logic.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_2fb8e22a {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile = FindAMatch::OnDemandHelpersProfile("Fenwarlo_find_a_match_2fb8e22a");
    profile.runnerStartLogLine.clear();
    // Fields not named here keep the defaults of the settings type.
    profile.families.Set(FindAMatch::FindMatch10Settings{.taskWaits = true, .roundBlocker = true, .wrongReaction = true});
    return profile;
}

void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix)
{
    using FindAMatch::CarriedGame;
    FindAMatch::RegisterFamilies(registry, context, typePrefix);
    // Uses the same context and prefix as the families above.
    FindAMatch::RegisterCarried(registry, context, typePrefix, {CarriedGame::Cloud, CarriedGame::PictureSet});
}

void Register(engine::Registry& registry)
{
    RegisterGames(registry, Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_2fb8e22a
