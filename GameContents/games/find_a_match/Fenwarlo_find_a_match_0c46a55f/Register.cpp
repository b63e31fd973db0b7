#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/ModuleProfile.h"

#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/FindMatch9Logic.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/HintElement.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/WaitForActionElement.h"

#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"
#include "GameContents/kits/find_a_match/FindMatch8Logic.h"
#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/toolkit/cloud/EmptyCloudController.h"
#include "GameContents/kits/toolkit/cloud/ScaleCloudController.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

#include <typeindex>

namespace GameContents::Fenwarlo_find_a_match_0c46a55f {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile;
    profile.name = "Fenwarlo_find_a_match_0c46a55f";
    // Tap items take the taps the scene wires to them.
    profile.tap.itemButtonInput = false;
    // A silent return tells the drag layer once the piece is back at its start, before the
    // release animation's end: a lifted piece flies back above the others.
    profile.drag.silentLateEndAtRelease = false;
    profile.drag.silentLateEndFirst = true;
    profile.helpers.attachmentShowsFirstOnEnable = true;
    profile.helpers.nullHiderResetsColour = true;
    profile.helpers.animationSoundsDoNotOverlap = true;
    profile.families.Set(FindAMatch::EpisodeSettings{.greetingOpensWithEntry5 = false, .characterLeavesAtEnd = false});
    profile.families.Set(FindAMatch::FindMatch8Settings{.wholeCloudScales = true});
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
    add.operator()<FindMatch9Logic>("FindMatch9Logic");
    add.operator()<FindMatch9TapAction>("FindMatch9TapAction");
    add.operator()<Toolkit::EmptyCloudController>("EmptyCloudController");
    add.operator()<Toolkit::ScaleCloudController>("ScaleCloudController");
    add.operator()<HintElement>("HintElement");
    add.operator()<WaitForActionElement>("WaitForActionElement");
    // What the scenes wire to their controls and animations.
    if (!registry.HasMethod(std::type_index(typeid(WaitForActionElement)), "Activate"))
        registry.RegisterMethod<WaitForActionElement>("Activate", &WaitForActionElement::Activate);
}

void Register(engine::Registry& registry)
{
    RegisterGames(registry, Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_0c46a55f
