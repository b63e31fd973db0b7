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
    module.RegisterComponent<GameController>("GameController");
    module.RegisterComponent<GameController_Professions41>("GameController_Professions41");
    module.RegisterComponent<PickAnimal>("PickAnimal");
    module.RegisterComponent<PickWorker>("PickWorker");
    module.RegisterComponent<NumberDragCondition>("NumberDragCondition");
    // The drag hand in its association form: it keeps the live hand and replaces it.
    module.RegisterComponent<HintController>(
        "HintController", std::function<HintController*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            auto* controller = obj.AddComponent<HintController>();
            controller->keepsLiveHand = true;
            return controller;
        }));
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
}

} // namespace GameContents::OblasterCompany_association_beea28b9
