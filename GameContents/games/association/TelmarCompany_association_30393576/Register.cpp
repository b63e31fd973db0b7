/*
 * Makes the controller, the characters and the hint creatable by name under this module's prefix.
 */
#include "GameContents/games/association/TelmarCompany_association_30393576/Register.h"

#include "GameContents/games/association/TelmarCompany_association_30393576/CharacterAssociation.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::TelmarCompany_association_30393576 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, PlayerController, Players);
    // This copy stops every routine of the controller and leaves its lists on destroy.
    module.RegisterComponent<HintController>(
        "HintController", std::function<HintController*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            // The two settings are applied inside the factory, so a hint created by this name
            // carries them from the start, without the scene having to list them.
            auto* hint = obj.AddComponent<HintController>();
            hint->stopScope = BoardGameKit::HintStopScope::AllRoutines;
            hint->clearsOnDestroy = false;
            return hint;
        }));
}

} // namespace GameContents::TelmarCompany_association_30393576
