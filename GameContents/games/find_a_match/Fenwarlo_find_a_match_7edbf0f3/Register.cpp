#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_7edbf0f3/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatchCharacterSteps.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_7edbf0f3 {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile;
    profile.name = "Fenwarlo_find_a_match_7edbf0f3";
    // Fades work on the scene's renderers.
    profile.helpers.fadeRenderers = true;
    // Games switch the blocker through ActionBlock; clipless entries take their turn.
    profile.voice.blockHook = true;
    profile.voice.queueClipless = true;
    // Slim taps: the hints go on during a tap, a wrong tap frees the lock at once, a right one
    // hands over with two callbacks.
    profile.tap.pauseHintsOnTap = false;
    profile.tap.wrongTapFreesLock = true;
    profile.tap.handOver = Toolkit::TapSettings::HandOver::TwoCallbacks;
    // Items bound to their step keep their picture as it is.
    profile.tap.fadeInAtBinding = false;
    // A random sound step waits until its sound has started.
    profile.helpers.randomSoundWaitsUntilPlaying = true;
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
