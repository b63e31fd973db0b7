#include "GameContents/kits/sort_by_amount_kit/KitRegistration.h"

#include "GameContents/kits/sort_by_amount_kit/Behaviours.h"
#include "GameContents/kits/sort_by_amount_kit/GameController.h"
#include "GameContents/kits/sort_by_amount_kit/ItemDrag.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameTemplateData.h"

namespace GameContents::SortByAmountKit {

void RegisterKit(engine::Registry::Module& module, const GameProfile& profile, const std::string& name)
{
    // The tap kit names its own records "CommonData" and "MiniGameConfig".
    engine::AssetTypes::RegisterDataAsset<CommonData>("SortByAmount.CommonData");
    engine::AssetTypes::RegisterDataAsset<MiniGameConfig>("SortByAmount.MiniGameConfig");
    engine::AssetTypes::RegisterDataAsset<GameTemplateData>("GameTemplateData");
    module.RegisterComponent<GameController>(
        name, std::function<GameController*(engine::SceneObject&)>([&profile](engine::SceneObject& obj) {
            auto* controller = obj.AddComponent<GameController>();
            controller->profile = &profile;
            return controller;
        }));
    if (!profile.numbered) return;
    // The third type's scenes name their behaviour, the items' press and the shadow hider.
    VELMORA_REGISTER_COMPONENTS(module, BasicBehaviour, RigboneBehaviour, ItemDrag, DisableShadow);
}

} // namespace GameContents::SortByAmountKit
