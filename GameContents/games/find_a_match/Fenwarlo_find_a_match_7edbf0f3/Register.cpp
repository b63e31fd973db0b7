#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_7edbf0f3/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatchCharacterSteps.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_7edbf0f3 {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile = FindAMatch::SlimTapsProfile("Fenwarlo_find_a_match_7edbf0f3");
    // Games switch the blocker through ActionBlock.
    profile.voice.blockHook = true;
    // Items bound to their step keep their picture as it is.
    profile.tap.fadeInAtBinding = false;
    // The speaking, holding and feeding games in their slim form (hints after the opening voice,
    // found items spent by their own action, the covered loading, the awaited feed).
    profile.families.Set(FindAMatch::CharacterStepSettings{.slimForm = true});
    return profile;
}

void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix)
{
    FindAMatch::RegisterFamily(registry, context, typePrefix);
}

void Register(engine::Registry& registry)
{
    RegisterGames(registry, Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_7edbf0f3
