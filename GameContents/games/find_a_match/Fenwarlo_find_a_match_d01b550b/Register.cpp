#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_d01b550b/ModuleProfile.h"

#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_d01b550b/FindMatch12LettersTapHandler.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatch12Logic.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationHelper.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_d01b550b {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile;
    profile.name = "Fenwarlo_find_a_match_d01b550b";
    // The runner writes no line while it starts its first step.
    profile.runnerStartLogLine.clear();
    // The standard queue drops an entry without a clip; its caller is still called back, so a
    // step waiting on it goes on.
    profile.voice.droppedEntryCallsBack = true;
    // Tap items take the taps the scene wires to them (their event triggers).
    profile.tap.itemButtonInput = false;
    // A queued animation's clip sounds when the animation starts; attachment controllers find
    // their skeleton when they need it and write no line.
    profile.helpers.queuedClipAtStart = true;
    profile.helpers.attachmentFindsSkeleton = true;
    profile.helpers.attachmentLogLine = false;
    // The start-up animation helper acts once; a random sound step waits until its sound started.
    profile.helpers.animationHelperOnce = true;
    profile.helpers.randomSoundWaitsUntilPlaying = true;
    profile.helpers.zeroWaitTakesAFrame = true;
    // The letters form of the ordered cloud game.
    profile.families.Set(FindAMatch::FindMatch12Settings{.lettersForm = true});
    return profile;
}

void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix)
{
    using Toolkit::DynamicAnimationHelper;
    FindAMatch::RegisterFamily(registry, context, typePrefix);
    VELMORA_REGISTER_BOUND(registry, context, typePrefix, DynamicAnimationHelper, FindMatch12LettersTapHandler);
    FindAMatch::RegisterCarried(registry, context, typePrefix, {FindAMatch::CarriedGame::OrderedCloud});
}

void Register(engine::Registry& registry)
{
    RegisterGames(registry, Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_d01b550b
