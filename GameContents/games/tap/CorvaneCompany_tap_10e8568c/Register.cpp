#include "GameContents/games/tap/CorvaneCompany_tap_10e8568c/Register.h"

#include "GameContents/games/tap/CorvaneCompany_tap_10e8568c/GameController.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::CorvaneCompany_tap_10e8568c {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, Card, CardController, AudioController, Shelf, GameController);
    // The counting kit's tap hand in its repeating form, shown where its card stands.
    CountingKit::RegisterRepeatingTapHand(module);
}

} // namespace GameContents::CorvaneCompany_tap_10e8568c
