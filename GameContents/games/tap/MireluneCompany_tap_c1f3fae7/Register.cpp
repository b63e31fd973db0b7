/*
 * Enters the pizza game's classes in the engine's registry under two module names, the game's own
 * with the tap kit and the shared sound classes apart from them. Two methods are registered by
 * name as well, so that scene events can call them.
 */
#include "GameContents/games/tap/MireluneCompany_tap_c1f3fae7/Register.h"

#include "GameContents/games/tap/MireluneCompany_tap_c1f3fae7/GameMng.h"
#include "GameContents/games/tap/MireluneCompany_tap_c1f3fae7/Pizza.h"

#include "GameContents/kits/tappable_kit/AudioMng.h"
#include "GameContents/kits/tappable_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::MireluneCompany_tap_c1f3fae7 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("TapType10");
    TappableKit::RegisterKit(module, TappableKit::HintTravel::Curve);
    using namespace TapType10;
    VELMORA_REGISTER_COMPONENTS(module, GameEntity, RollingPin, RollingArrow, RollingProcess, Pizza, Ingredient,
        IngredientsSpawn, CookingCutscene, EatingCutscene, FadeCurtain, GameMng);
    // The scene wires the marks' hits to the rolling and each fourth hit to the dough.
    registry.RegisterMethod<RollingProcess>("ArrowHit", &RollingProcess::ArrowHit);
    registry.RegisterMethod<Pizza>("Roll", &Pizza::Roll);

    auto shared = registry.ForModule("TapTypes");
    shared.RegisterComponent<TappableKit::AudioMng>("AudioMng");
    // Not registered through the module like the components above, so its full name, prefix
    // included, is written out here.
    engine::StateMachineBehaviour::Register<TapTypes::AudioAnim>("TapTypes.AudioAnim");
}

} // namespace GameContents::MireluneCompany_tap_c1f3fae7
