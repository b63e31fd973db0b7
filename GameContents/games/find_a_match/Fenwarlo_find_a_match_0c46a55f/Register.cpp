#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/ModuleProfile.h"

#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/FindMatch9Logic.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/HintElement.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/WaitForActionElement.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

#include <typeindex>

namespace GameContents::Fenwarlo_find_a_match_0c46a55f {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile = FindAMatch::CloudGroupProfile("Fenwarlo_find_a_match_0c46a55f");
    // A silent return tells the drag layer once the piece is back at its start, before the
    // release animation's end: a lifted piece flies back above the others.
    profile.drag.silentLateEndAtRelease = false;
    profile.drag.silentLateEndFirst = true;
    profile.helpers.attachmentShowsFirstOnEnable = true;
    profile.helpers.nullHiderResetsColour = true;
    profile.helpers.animationSoundsDoNotOverlap = true;
    return profile;
}

void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix)
{
    using FindAMatch::CarriedGame;
    FindAMatch::RegisterFamilies(registry, context, typePrefix);
    FindAMatch::RegisterCarried(registry, context, typePrefix, {CarriedGame::Cloud, CarriedGame::CloudControllers});
    VELMORA_REGISTER_BOUND(registry, context, typePrefix, FindMatch9Logic, FindMatch9TapAction, HintElement,
                           WaitForActionElement);
    // What the scenes wire to their controls and animations.
    if (!registry.HasMethod(std::type_index(typeid(WaitForActionElement)), "Activate"))
        registry.RegisterMethod<WaitForActionElement>("Activate", &WaitForActionElement::Activate);
}

void Register(engine::Registry& registry)
{
    RegisterGames(registry, Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_0c46a55f
