/*
 * Turns a game id into a running load. Select waits frame by frame for the catalogue, looks the
 * game up, records the room when the child is in the main menu, checks the connection and then
 * awaits the game loader. The coroutine can outlive the service, so it holds its own copy of the
 * alive flag and tests it after each wait before touching a member again.
 */
#include "shell/games/GamesService.h"

#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/CatalogueText.h"
#include "shell/games/ICategoryService.h"
#include "shell/games/IGameLoader.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace Velmora {

GamesService::GamesService(std::shared_ptr<IInternetManager> internetManager, std::shared_ptr<IGameLoader> gameLoader,
                           std::shared_ptr<IGamesDatabase> gamesDatabase,
                           std::shared_ptr<ICategoryService> categoryService, std::shared_ptr<ISceneLoader> scenesLoader,
                           std::shared_ptr<SaveUserData> saveUserData)
    : _internetManager(std::move(internetManager)), _gameLoader(std::move(gameLoader)),
      _gamesDatabase(std::move(gamesDatabase)), _categoryService(std::move(categoryService)),
      _scenesLoader(std::move(scenesLoader)), _saveUserData(std::move(saveUserData))
{
}

// An id the catalogue doesn't know counts as not loading: the lookup's out_of_range becomes false.
bool GamesService::IsLoadingGame(const std::string& gameId) const
{
    try {
        return _gameLoader->IsLoadingGame(_gamesDatabase->GetGameData(Catalogue::ToLower(gameId)));
    } catch (const std::out_of_range&) {
        return false;
    }
}

engine::Task<bool> GamesService::Select(std::string gameId)
{
    // This copy shares the flag with the service and keeps it readable after the destructor has
    // set it to false.
    auto alive = _alive;
    while (!_gamesDatabase->IsInitialized()) {
        auto frame = engine::Tasks::NextFrame();
        co_await frame;
        if (!*alive) co_return false;
    }
    GameData game;
    try {
        game = _gamesDatabase->GetGameData(Catalogue::ToLower(gameId));
    } catch (const std::out_of_range&) {
        engine::Log::Error("[GamesService] the catalogue has no game " + gameId);
        co_return false;
    }
    const SceneId scene = _scenesLoader->CurrentSceneId();
    const bool isInMainMenu = _categoryService->CurrentSubCategory() == SubCategoryIDs::NONE && scene == SceneId::Menu;
    engine::Log::Info(std::string("[GamesService] isInMainMenu: ") + (isInMainMenu ? "True" : "False") +
                      ". Scene: " + ToString(scene));
    // The room changes only from the main menu; inside a sub category the one stored earlier
    // stays. This comes before the connection check, so an offline attempt started from the main
    // menu records its room too.
    if (isInMainMenu) _saveUserData->SetCurrentRoomId(ToString(_categoryService->GetSubCategoryID(gameId)));
    engine::Log::Info("[GamesService] select: " + gameId + ". SubCategory: " + _saveUserData->CurrentRoomId());
    if (!_internetManager->IsInternetWorking()) {
        Native::NativeDialogUtils::ShowNoInternetDialog(nullptr);
        co_return false;
    }
    auto load = _gameLoader->LoadGame(game, true);
    const bool loaded = co_await load;
    // The load may finish after the service is gone. Its result is still returned, but the ids
    // below are no longer there to write.
    if (!*alive) co_return loaded;
    engine::Log::Info(std::string("[GamesService] is loaded: ") + (loaded ? "True" : "False"));
    _currentGameId = gameId;
    _lastGameId = gameId;
    co_return loaded;
}

} // namespace Velmora
