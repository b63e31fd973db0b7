#pragma once
#include "GameContents/kits/cup_shuffle/CupShuffle.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::CupShuffle {

// The studio hand and the cup parts under the module's prefix. `Round` is the module's round,
// bound to the module's own signals; an endless `form` makes the scenario endless as documents add it.
template <class Round>
void RegisterCupParts(engine::Registry& registry, engine::Registry::Module& module, CupShuffleForm form)
{
    LantorixKit::RegisterKit(module);
    if (form.endless)
        module.RegisterComponent<CupShuffleScenario>(
            "CupShuffleScenario", std::function<CupShuffleScenario*(engine::SceneObject&)>([form](engine::SceneObject& obj) {
                auto* scenario = obj.AddComponent<CupShuffleScenario>();
                scenario->form = form;
                return scenario;
            }));
    else
        module.RegisterComponent<CupShuffleScenario>("CupShuffleScenario");
    module.RegisterComponent<Round>("RoundController");
    VELMORA_REGISTER_COMPONENTS(module, CupScript, TransformsWays, FinderObject);
    if (!registry.HasMethod(typeid(CupScript), "OpenCap")) registry.RegisterMethod<CupScript>("OpenCap", &CupScript::OpenCap);
}

} // namespace GameContents::CupShuffle
