/*
 * Registers the components and the two settings asset types under names built from kTypePrefix, so
 * scene documents can refer to them.
 */
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/Register.h"

#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/GameMain.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_washing_e78cf7c4 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, Settings, GameMain, Fruit, Crane, FruitBox);
    // These calls do not go through module, so the prefix and its dot are joined by hand.
    engine::AssetTypes::RegisterDataAsset<GameSettings>(kTypePrefix + ".GameSettings");
    engine::AssetTypes::RegisterDataAsset<FruitSettings>(kTypePrefix + ".FruitSettings");
}

} // namespace GameContents::QuillonCompany_washing_e78cf7c4
