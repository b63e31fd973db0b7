/*
 * Puts the types that a scene document can name under this module's prefix; the counting kit's two
 * drag hint types go in under shorter names, so those strings must match the documents.
 */
#include "GameContents/games/tracing/CorvaneCompany_tracing_840c8744/Register.h"

#include "GameContents/games/tracing/CorvaneCompany_tracing_840c8744/TapRooms.h"

#include "GameContents/kits/counting_kit/HintHand.h"

#include "engine/core/Registry.h"

namespace GameContents::CorvaneCompany_tracing_840c8744 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<CountingKit::HintDragController>("HintController");
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
    VELMORA_REGISTER_COMPONENTS(module, TapItem, Room, GameController);
}

} // namespace GameContents::CorvaneCompany_tracing_840c8744
