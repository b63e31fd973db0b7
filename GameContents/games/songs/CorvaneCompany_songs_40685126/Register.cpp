/*
 * Makes the song's components known to the registry under this module's prefix, so that scenes can
 * name them. The shared hint controller goes through a factory because it needs a setting of its
 * own here.
 */
#include "GameContents/games/songs/CorvaneCompany_songs_40685126/Register.h"

#include "GameContents/games/songs/CorvaneCompany_songs_40685126/FallingNotes.h"
#include "GameContents/kits/counting_kit/HintHand.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::CorvaneCompany_songs_40685126 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameController, Item, DragObject);
    module.RegisterComponent<HintController>(
        "HintController", std::function<HintController*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            auto* controller = obj.AddComponent<HintController>();
            // Set before the component is handed back, so each controller made through this
            // registration has it.
            controller->pointsRead = CountingKit::HintPointsRead::AtShow;
            return controller;
        }));
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
}

} // namespace GameContents::CorvaneCompany_songs_40685126
