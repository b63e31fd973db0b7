#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_2fb8e22a/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatch10Logic.h"
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"
#include "GameContents/kits/find_a_match/FindMatch8Logic.h"
#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_2fb8e22a {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile;
    profile.name = "Fenwarlo_find_a_match_2fb8e22a";
    profile.runnerStartLogLine.clear();
    // Entrances and reactions queued behind a playing animation sound when they begin.
    profile.helpers.queuedClipAtStart = true;
    profile.helpers.attachmentLogLine = false;
    profile.helpers.attachmentFindsSkeleton = true;
    profile.helpers.attachmentsShareSlotList = true;
    // Tap items take the taps the scene wires to them.
    profile.tap.itemButtonInput = false;
    profile.families.Set(FindAMatch::EpisodeSettings{.greetingOpensWithEntry5 = false, .characterLeavesAtEnd = false});
    profile.families.Set(FindAMatch::FindMatch8Settings{.wholeCloudScales = true});
    profile.families.Set(FindAMatch::FindMatch10Settings{.taskWaits = true, .roundBlocker = true, .wrongReaction = true});
    return profile;
}

void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix)
{
    FindAMatch::RegisterFamily(registry, context, typePrefix);
    SortByColor::RegisterFamily(registry, context, typePrefix, {});
    Mazes::RegisterFamily(registry, context, typePrefix, {});
    auto add = [&]<class T>(const char* name) { Toolkit::RegisterBound<T>(registry, context, typePrefix + name); };
    add.operator()<FindAMatch::FindMatch8Logic>("FindMatch8Logic");
    add.operator()<FindAMatch::FindMatch8TapAction>("FindMatch8TapAction");
    add.operator()<FindAMatch::FindMatch10Logic>("FindMatch10Logic");
    add.operator()<FindAMatch::FindMatch10TapAction>("FindMatch10TapAction");
}

void Register(engine::Registry& registry)
{
    RegisterGames(registry, Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_2fb8e22a
