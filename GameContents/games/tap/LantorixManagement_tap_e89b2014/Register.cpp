/*
 * Fills the registry with the module's six component types under its own prefix, on top of the
 * shared kit, and adds the two methods that can be called by name: the balloon's pop and the
 * game's start.
 */
#include "GameContents/games/tap/LantorixManagement_tap_e89b2014/Register.h"

#include "GameContents/games/tap/LantorixManagement_tap_e89b2014/Coins.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tap_e89b2014 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterKit(module);
    VELMORA_REGISTER_COMPONENTS(module, Game, BaloonObject, CoinObject, GridController, GridElement, Tablet);
    // The balloon's tap is the scene's binding.
    if (!registry.HasMethod(typeid(BaloonObject), "PopBalloon"))
        registry.RegisterMethod<BaloonObject>("PopBalloon", &BaloonObject::PopBalloon);
    // HasMethod first, so a method already registered is not registered again.
    if (!registry.HasMethod(typeid(Game), "StartGame")) registry.RegisterMethod<Game>("StartGame", &Game::StartGame);
}

} // namespace GameContents::LantorixManagement_tap_e89b2014
