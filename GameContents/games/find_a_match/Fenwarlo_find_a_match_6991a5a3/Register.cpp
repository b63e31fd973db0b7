#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_6991a5a3/ModuleProfile.h"

#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_6991a5a3/ScaleHelper.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatchGamePair.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_6991a5a3 {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile = FindAMatch::SlimTapsProfile("Fenwarlo_find_a_match_6991a5a3");
    // The registered blocker covers the screen from a release until the outcome's move ends.
    profile.drag.blockAfterRelease = true;
    profile.drag.blockerFromInstance = true;
    // A silent return tells the drag layer once the piece is back, before its release animation;
    // start positions are not logged.
    profile.drag.silentLateEndAtRelease = false;
    profile.drag.silentLateEndFirst = true;
    profile.drag.logStartPosition = false;
    // The lean voice queue: no silent entries, a clear leaves the sounding voice, and the blocker
    // is the registered one.
    profile.voice.silentSet = false;
    profile.voice.clearStopsVoice = false;
    profile.voice.blockerFromInstance = true;
    // Each hole opens 0.3 s into its character's entrance; the hints resume once the pieces are
    // in and pause first at the stage's end.
    profile.families.Set(FindAMatch::FindMatchPairSettings{.entranceBeforeHole = true, .hintsAroundPieces = true});
    return profile;
}

void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix)
{
    FindAMatch::RegisterFamily(registry, context, typePrefix);
    Toolkit::RegisterBound<ScaleHelper>(registry, context, typePrefix + "ScaleHelper");
}

void Register(engine::Registry& registry)
{
    RegisterGames(registry, Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_6991a5a3
