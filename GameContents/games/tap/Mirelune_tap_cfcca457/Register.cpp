/*
 * Registers the shared tap kit and the egg game's three components under one module, so that
 * scenes can refer to them by name.
 */
#include "GameContents/games/tap/Mirelune_tap_cfcca457/Register.h"

#include "GameContents/games/tap/Mirelune_tap_cfcca457/Eggs.h"

#include "GameContents/kits/tappable_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Mirelune_tap_cfcca457 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("TapType11");
    TappableKit::RegisterKit(module, TappableKit::HintTravel::None);
    // These strings, joined to the module's prefix, are the lookup names, so renaming a C++ class
    // leaves them unchanged.
    module.RegisterComponent<TapType11::Egg>("Egg");
    module.RegisterComponent<TapType11::EggsFactory>("EggsFactory");
    module.RegisterComponent<TapType11::GameMng>("GameMng");
}

} // namespace GameContents::Mirelune_tap_cfcca457
