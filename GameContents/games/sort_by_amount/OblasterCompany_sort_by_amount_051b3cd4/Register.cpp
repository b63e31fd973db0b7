/*
 * Makes the column game known to the engine: three data asset types under global names, then the
 * controller under this module's prefix.
 */
#include "GameContents/games/sort_by_amount/OblasterCompany_sort_by_amount_051b3cd4/Register.h"

#include "GameContents/games/sort_by_amount/OblasterCompany_sort_by_amount_051b3cd4/GameController.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_sort_by_amount_051b3cd4 {

void Register(engine::Registry& registry)
{
    using namespace OblasterCompany::SortByAmountType4;
    // These strings must match the "type" written in the asset documents, as
    // "SortByAmountType4.CommonData" does.
    engine::AssetTypes::RegisterDataAsset<Configuration::CommonData>("SortByAmountType4.CommonData");
    engine::AssetTypes::RegisterDataAsset<Configuration::MiniGameConfig>("SortByAmountType4.MiniGameConfig");
    engine::AssetTypes::RegisterDataAsset<GameTemplateData>("GameTemplateData");
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<GameController>("GameController");
}

} // namespace GameContents::OblasterCompany_sort_by_amount_051b3cd4
