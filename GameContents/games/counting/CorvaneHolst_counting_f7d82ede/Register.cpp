/*
 * Puts the stones game's three component types into the registry under the module's type prefix,
 * along with the counting kit's repeating tap hand, so that scene documents can create them.
 */
#include "GameContents/games/counting/CorvaneHolst_counting_f7d82ede/Register.h"

#include "GameContents/games/counting/CorvaneHolst_counting_f7d82ede/Stones.h"
#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::CorvaneHolst_counting_f7d82ede {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterRepeatingTapHand(module);
    VELMORA_REGISTER_COMPONENTS(module, GameController, StoneItem, PlayerController);
}

} // namespace GameContents::CorvaneHolst_counting_f7d82ede
