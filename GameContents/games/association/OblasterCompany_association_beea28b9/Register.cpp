/*
 * Makes the components of both tap games available to the engine's registry under the module
 * prefix; the hint controller alone goes through a factory function, since each new one needs a
 * flag set.
 */
#include "GameContents/games/association/OblasterCompany_association_beea28b9/Register.h"

#include "GameContents/games/association/OblasterCompany_association_beea28b9/Characters.h"
#include "GameContents/games/association/OblasterCompany_association_beea28b9/GameController.h"
#include "GameContents/kits/counting_kit/HintHand.h"

#include "engine/core/Registry.h"

#include <functional>

namespace GameContents::OblasterCompany_association_beea28b9 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameController, GameController_Professions41, PickAnimal, PickWorker,
        NumberDragCondition);
    // The drag hand in its association form: it keeps the live hand and replaces it.
    module.RegisterComponent<HintController>(
        "HintController", std::function<HintController*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            auto* controller = obj.AddComponent<HintController>();
            // Set before the controller is handed back, so whatever is created under this name
            // starts out in the mode that keeps the live hand.
            controller->keepsLiveHand = true;
            return controller;
        }));
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
}

} // namespace GameContents::OblasterCompany_association_beea28b9
