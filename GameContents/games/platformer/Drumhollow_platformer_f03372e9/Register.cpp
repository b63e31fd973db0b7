#include "GameContents/games/platformer/Drumhollow_platformer_f03372e9/Register.h"

#include "GameContents/games/platformer/Drumhollow_platformer_f03372e9/Race.h"

#include "GameContents/kits/catch_base/KitRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Drumhollow_platformer_f03372e9 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    auto shared = CatchBase::RegisterKit(module, CatchBase::StageForm{.unguardedPlayClip = true}, false);
    // The race's own stage and entry take the kit's names in this module.
    module.RegisterComponent<Stage>("Stage", std::function<Stage*(engine::SceneObject&)>([shared](engine::SceneObject& o) {
        auto* stage = o.AddComponent<Stage>();
        stage->module = shared;
        return stage;
    }));
    VELMORA_REGISTER_COMPONENTS(module, Root, Light, DragZone);
    engine::AssetTypes::RegisterDataAsset<Settings>(kTypePrefix + ".Settings");
}

} // namespace GameContents::Drumhollow_platformer_f03372e9
