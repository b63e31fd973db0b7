/*
 * Puts the food game's four behaviours and the kit's hand under this module's prefix, the names
 * scene documents use, and makes CanTap callable from scene events.
 */
#include "GameContents/games/tap/LantorixManagement_tap_08a6b0ab/Register.h"

#include "GameContents/games/tap/LantorixManagement_tap_08a6b0ab/FoodGame.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tap_08a6b0ab {

// The HasMethod check keeps a repeated call from registering CanTap a second time.
void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterFoodHand(module);
    VELMORA_REGISTER_COMPONENTS(module, TapNineGameScenario, Food, Ingredient, Rotator);
    // Available to the scene's own events.
    if (!registry.HasMethod(typeid(TapNineGameScenario), "CanTap"))
        registry.RegisterMethod<TapNineGameScenario>("CanTap", &TapNineGameScenario::CanTap);
}

} // namespace GameContents::LantorixManagement_tap_08a6b0ab
