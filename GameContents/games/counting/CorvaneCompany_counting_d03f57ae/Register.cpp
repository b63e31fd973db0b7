/*
 * Puts the fences game's five component types into the registry under the module's type prefix and
 * adds the counting kit's repeating tap hand, so that scene documents can create them.
 */
#include "GameContents/games/counting/CorvaneCompany_counting_d03f57ae/Register.h"

#include "GameContents/games/counting/CorvaneCompany_counting_d03f57ae/Fences.h"
#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::CorvaneCompany_counting_d03f57ae {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterRepeatingTapHand(module);
    VELMORA_REGISTER_COMPONENTS(module, GameController, Fence, EnemyController, PlaerController, AudioController);
}

} // namespace GameContents::CorvaneCompany_counting_d03f57ae
