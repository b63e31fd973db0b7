/*
 * Makes the catalogue's types known to the engine by name, so that documents can refer to them.
 * Scenes and components go into the registry passed in, while the content server's placeholder and
 * the data assets are registered with AssetDelivery and AssetTypes directly. A new kind of
 * catalogue asset needs its header included above and a line in the list below.
 */
#include "shell/catalogue/RegisterCatalogue.h"

#include "shell/catalogue/AvatarDatabase.h"
#include "shell/catalogue/CatalogueScenes.h"
#include "shell/catalogue/CategoryesGame.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/catalogue/GameMechanicsDatabase.h"
#include "shell/catalogue/GameTopicDatabase.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/GamesDatabase.h"
#include "shell/catalogue/MainMenuViewData.h"
#include "shell/catalogue/ReferenceDatabases.h"
#include "shell/catalogue/EducatorsRoomData.h"
#include "shell/catalogue/FetchablesWrapper.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/catalogue/ThematicController.h"
#include "shell/catalogue/ThemeComponents.h"
#include "shell/scenes/ThemesConfig.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/Registry.h"

namespace Velmora {

void RegisterCatalogue(engine::Registry& registry)
{
    CatalogueScenes::Register(registry);
    // Content catalogs name the content server by this placeholder.
    engine::AssetDelivery::RegisterPlaceholder("PelloMi.FetchablesWrapper.BASE_URL", [] { return PelloMi::FetchablesWrapper::BASE_URL; });
    // Documents name these component types, so the spellings here have to match theirs.
    VELMORA_REGISTER_COMPONENTS(registry, ThematicController, BackgrounMusicChristmas, TextTranslateFromRoomData,
        EndGameFanfars);

    using engine::AssetTypes;
    // The string is the name documents use and is independent of the class name, so renaming a
    // class should leave its string alone. GamesDatabase has an empty Fields, so its asset brings
    // no games; LoadData supplies them.
    AssetTypes::RegisterDataAsset<GamesDatabase>("GamesDatabase");
    AssetTypes::RegisterDataAsset<GamesBarDatabase>("GamesBarDatabase");
    AssetTypes::RegisterDataAsset<EndlessGameData>("EndlessGameData");
    AssetTypes::RegisterDataAsset<RoomEndlessData>("RoomEndlessData");
    // Its bars and pages have no entry of their own: they are values inside it, listed by its
    // Fields.
    AssetTypes::RegisterDataAsset<MainMenuViewData>("MainMenuViewData");
    AssetTypes::RegisterDataAsset<CategoryesGame>("CategoryesGame");
    AssetTypes::RegisterDataAsset<RoomAllGamesData>("RoomAllGamesData");
    AssetTypes::RegisterDataAsset<AvatarDatabase>("AvatarDatabase");
    AssetTypes::RegisterDataAsset<AgeRangeDatabaseScriptable>("AgeRangeDatabaseScriptable");
    AssetTypes::RegisterDataAsset<TopicsDatabaseScriptable>("TopicsDatabaseScriptable");
    AssetTypes::RegisterDataAsset<GameTopicDatabase>("GameTopicDatabase");
    AssetTypes::RegisterDataAsset<GameMechanicsDatabase>("GameMechanicsDatabase");
    AssetTypes::RegisterDataAsset<ThemesConfig>("ThemesConfig");
    // Holds its rooms by shared_ptr, and the room type is registered as an asset of its own on the
    // next line.
    AssetTypes::RegisterDataAsset<RoomsDatabase>("RoomsDatabase");
    AssetTypes::RegisterDataAsset<RoomLearningData>("RoomLearningData");
    AssetTypes::RegisterDataAsset<RoomEducatorsData>("RoomEducatorsData");
}

} // namespace Velmora
