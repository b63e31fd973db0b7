#include "GameContents/kits/tracing/Registration.h"

#include "GameContents/kits/tracing/Configs.h"
#include "GameContents/kits/tracing/CurveSetter.h"

#include "engine/assets/AssetTypes.h"

namespace GameContents::Tracing {

void RegisterFamily(engine::Registry::Module& module)
{
    // Registering a data asset again is harmless: every module on the family names them.
    engine::AssetTypes::RegisterDataAsset<MainConfig>("Tracing.MainConfig");
    engine::AssetTypes::RegisterDataAsset<CharacterConfig>("Tracing.CharacterConfig");
    module.RegisterComponent<CurveSetter>("CurveSetter");
}

} // namespace GameContents::Tracing
