#include "GameContents/QuillonCompany_math_db34e625/GameMain.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_math_db34e625 {

// The lesson's own types under this module's prefix; the kits' types are named once by the kits.
void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("QuillonCompany_math_db34e625");
    module.RegisterComponent<GameMain>("GameMain");
    module.RegisterComponent<Settings>("Settings");
    module.RegisterMethod<GameMain>("TestRepetitionButton", &GameMain::TestRepetitionButton);
    engine::AssetTypes::RegisterDataAsset<GameSettings>("QuillonCompany_math_db34e625.GameSettings");
}

} // namespace GameContents::QuillonCompany_math_db34e625
