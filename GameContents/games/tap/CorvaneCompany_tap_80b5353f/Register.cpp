#include "GameContents/games/tap/CorvaneCompany_tap_80b5353f/Register.h"

#include "GameContents/games/tap/CorvaneCompany_tap_80b5353f/GameController.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::CorvaneCompany_tap_80b5353f {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, Round, ButtonLetter, TabButtons, GameController);
    // The counting kit's tap hand in its repeating form, armed with two points (the same one).
    CountingKit::RegisterRepeatingTapHand(module);
}

} // namespace GameContents::CorvaneCompany_tap_80b5353f
