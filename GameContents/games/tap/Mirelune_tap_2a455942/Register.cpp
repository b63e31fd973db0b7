/*
 * Fills one module of the engine's registry with the shared tap kit and the dress-up components,
 * so that they can be found by name.
 */
#include "GameContents/games/tap/Mirelune_tap_2a455942/Register.h"

#include "GameContents/games/tap/Mirelune_tap_2a455942/DressUp.h"

#include "GameContents/kits/tappable_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Mirelune_tap_2a455942 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("TapType14");
    TappableKit::RegisterKit(module, TappableKit::HintTravel::SmoothStep);
    // The name is a string apart from the C++ type, so renaming a class does not rename its
    // component.
    module.RegisterComponent<TapType14::DressItem>("DressItem");
    module.RegisterComponent<TapType14::Wardrobe>("Wardrobe");
    module.RegisterComponent<TapType14::DollItem>("DollItem");
    module.RegisterComponent<TapType14::ButtonApprove>("ButtonApprove");
    module.RegisterComponent<TapType14::Doll>("Doll");
    module.RegisterComponent<TapType14::GameMng>("GameMng");
}

} // namespace GameContents::Mirelune_tap_2a455942
