#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_8c0c65ae/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/find_a_match/HintTargetTag.h"
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"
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
    auto context = FindAMatch::RegisterModule(registry, ModuleProfile(), kTypePrefix, {}, MazeProfile());
    FindAMatch::RegisterCarried(registry, context, kTypePrefix, {FindAMatch::CarriedGame::Cloud});
    Toolkit::RegisterBound<FindAMatch::HintTargetTag>(registry, context, kTypePrefix + "HintTargetTag");
}

} // namespace GameContents::Fenwarlo_find_a_match_8c0c65ae
