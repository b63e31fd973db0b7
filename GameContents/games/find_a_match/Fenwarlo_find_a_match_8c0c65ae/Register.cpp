#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_8c0c65ae/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatch8Logic.h"
#include "GameContents/kits/find_a_match/HintTargetTag.h"
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"
#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_8c0c65ae {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile;
    profile.name = "Fenwarlo_find_a_match_8c0c65ae";
    // The runner fades its cloud out before the end of the game.
    profile.runnerFinish = std::make_shared<Toolkit::CloudFadeFinish>();
    // Tap items take the taps the scene wires to them.
    profile.tap.itemButtonInput = false;
    // The episode character greets without its opening entry and stays at the end.
    profile.families.Set(FindAMatch::EpisodeSettings{.greetingOpensWithEntry5 = false, .characterLeavesAtEnd = false});
    return profile;
}

Mazes::MazeSettings MazeProfile()
{
    Mazes::MazeSettings settings;
    settings.repetitionLockMs = 500;
    return settings;
}

void Register(engine::Registry& registry)
{
    auto context = Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix);
    FindAMatch::RegisterFamily(registry, context, kTypePrefix);
    SortByColor::RegisterFamily(registry, context, kTypePrefix);
    Mazes::RegisterFamily(registry, context, kTypePrefix, MazeProfile());
    Toolkit::RegisterBound<FindAMatch::FindMatch8Logic>(registry, context, kTypePrefix + "FindMatch8Logic");
    Toolkit::RegisterBound<FindAMatch::FindMatch8TapAction>(registry, context, kTypePrefix + "FindMatch8TapAction");
    Toolkit::RegisterBound<FindAMatch::HintTargetTag>(registry, context, kTypePrefix + "HintTargetTag");
}

} // namespace GameContents::Fenwarlo_find_a_match_8c0c65ae
