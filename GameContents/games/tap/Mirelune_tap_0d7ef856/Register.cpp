/*
 * Ties names to component types for the tap games. Each game gets its own module prefix from the
 * registry, so the name GameMng can stand for a different controller in each module. The shared
 * kit is registered first, under its own prefix.
 */
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Register.h"

#include "GameContents/games/tap/Mirelune_tap_0d7ef856/AppleCountGameMng.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/AppleFactory.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/ApplesGameMng.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Candies.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/FishingGameMng.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Pills.h"

#include "GameContents/kits/tappable_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Mirelune_tap_0d7ef856 {

void Register(engine::Registry& registry)
{
    auto kit = registry.ForModule("TapType12");
    TappableKit::RegisterKit(kit, TappableKit::HintTravel::None);

    auto apples = registry.ForModule("TapType12_6");
    apples.RegisterComponent<TapType12_6::Apple>("Apple");
    apples.RegisterComponent<TapType12_6::AppleFactory>("AppleFactory");
    apples.RegisterComponent<TapType12_6::GameMng>("GameMng");

    // The pills share the apples' controller: the task, then the factory until back.
    auto pills = registry.ForModule("TapType12_57");
    pills.RegisterComponent<TapType12_57::Jar>("Jar");
    pills.RegisterComponent<TapType12_57::Pill>("Pill");
    pills.RegisterComponent<TapType12_57::PillsFactory>("PillsFactory");
    // Same class as TapType12_6.GameMng under a second name, so a change to that controller
    // reaches both games.
    pills.RegisterComponent<TapType12_6::GameMng>("GameMng");

    auto candies = registry.ForModule("TapType12_30");
    // The candies have their own controller, which counts burst pumpkins, where the pills reuse
    // the apples' one.
    candies.RegisterComponent<TapType12_30::Candy>("Candy");
    candies.RegisterComponent<TapType12_30::Pumpkin>("Pumpkin");
    candies.RegisterComponent<TapType12_30::PumpkinFactory>("PumpkinFactory");
    candies.RegisterComponent<TapType12_30::CandysFactory>("CandysFactory");
    candies.RegisterComponent<TapType12_30::GameMng>("GameMng");

    // The pond's fish, fisher and factory are the kit's ("TapType12.Fish").
    auto fishing = registry.ForModule("TapType12_18");
    fishing.RegisterComponent<TapType12_18::GameMng>("GameMng");

    auto count = registry.ForModule("TapType12_223");
    // Only the controller is registered here: the factory it is given and its apples are the
    // classes registered under TapType12_6.
    count.RegisterComponent<TapType12_223::GameMng>("GameMng");
}

} // namespace GameContents::Mirelune_tap_0d7ef856
