#include "GameContents/kits/tap_kit/KitRegistration.h"

#include "GameContents/kits/tap_kit/Blast.h"
#include "GameContents/kits/tap_kit/MainConfig.h"
#include "GameContents/kits/tap_kit/TapItem.h"
#include "GameContents/kits/tap_kit/UIController.h"

#include "engine/assets/AssetTypes.h"
#include "protocol/GameTemplateData.h"

namespace GameContents::TapKit {

void RegisterKit(engine::Registry::Module& module)
{
    // Registering a data asset again is harmless: every module on the kit names them.
    engine::AssetTypes::RegisterDataAsset<MainConfig>("MainConfig");
    engine::AssetTypes::RegisterDataAsset<CommonData>("CommonData");
    engine::AssetTypes::RegisterDataAsset<MiniGameConfig>("MiniGameConfig");
    engine::AssetTypes::RegisterDataAsset<GameTemplateData>("GameTemplateData");
    VELMORA_REGISTER_COMPONENTS(module, Blast, TapItem, UIController);
}

} // namespace GameContents::TapKit
