/*
 * Makes the module's components and settings assets known to the engine by name, on top of what
 * the flash card kit registers.
 */
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_80d66d54/Register.h"

#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_80d66d54/CardGame.h"

#include "GameContents/kits/flash_cards_base/KitRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_flash_cards_80d66d54 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    // Its sound manager outlives the game's scene.
    FlashCardsBase::RegisterKit(module, {}, true);
    VELMORA_REGISTER_COMPONENTS(module, CardGame, Card, CardTemplate, Settings, AlbumDemo);
    // These calls do not go through module, so the prefix is added by hand, giving the prefix
    // followed by .SettingsCard and so on.
    engine::AssetTypes::RegisterDataAsset<SettingsCard>(kTypePrefix + ".SettingsCard");
    engine::AssetTypes::RegisterDataAsset<SettingsGame>(kTypePrefix + ".SettingsGame");
    engine::AssetTypes::RegisterDataAsset<SettingsSound>(kTypePrefix + ".SettingsSound");
    engine::AssetTypes::RegisterDataAsset<SettingsAlbum>(kTypePrefix + ".SettingsAlbum");
}

} // namespace GameContents::QuillonCompany_flash_cards_80d66d54
