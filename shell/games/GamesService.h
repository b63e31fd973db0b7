/*
 * Declares the service that starts games by id and remembers the current and the last id. Both are
 * set together once a load has returned, and resetting clears only the current one. The
 * collaborators are shared pointers to forward-declared types, so the including code doesn't pull
 * in their headers.
 */
#pragma once
#include "shell/games/IGamesService.h"

#include "engine/di/Deps.h"

#include <memory>
#include <string>

namespace Velmora {

class ICategoryService;
class IGameLoader;
class IGamesDatabase;
class IInternetManager;
class ISceneLoader;
class SaveUserData;

// The menus' way into a game: waits for the catalogue, files the game under its main-menu
// room, refuses offline, and hands it to the game loader.
class GamesService final : public IGamesService {
public:
    using Dependencies =
        engine::di::Deps<IInternetManager, IGameLoader, IGamesDatabase, ICategoryService, ISceneLoader, SaveUserData>;
    using Interfaces = engine::di::Contracts<IGamesService, ICurrentGame>;

    GamesService(std::shared_ptr<IInternetManager> internetManager, std::shared_ptr<IGameLoader> gameLoader,
                 std::shared_ptr<IGamesDatabase> gamesDatabase, std::shared_ptr<ICategoryService> categoryService,
                 std::shared_ptr<ISceneLoader> scenesLoader, std::shared_ptr<SaveUserData> saveUserData);

    // The reference points at the member, so a later Select or reset changes what the holder sees;
    // copy it to keep the value.
    const std::string& CurrentGameId() const override { return _currentGameId; }
    const std::string& LastGameId() const override { return _lastGameId; }
    bool IsLoadingGame(const std::string& gameId) const override;
    engine::Task<bool> Select(std::string gameId) override;
    void ResetCurrentGameId() override { _currentGameId.clear(); }

private:
    // Holds the id as the caller spelled it, not the lower-case form used for the catalogue
    // lookup. Empty until a first load returns and after a reset.
    std::string _currentGameId;
    std::string _lastGameId;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IGameLoader> _gameLoader;
    std::shared_ptr<IGamesDatabase> _gamesDatabase;
    std::shared_ptr<ICategoryService> _categoryService;
    std::shared_ptr<ISceneLoader> _scenesLoader;
    std::shared_ptr<SaveUserData> _saveUserData;
    // Shared with each running Select, whose copy outlasts the service; the destructor turns it
    // false.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~GamesService() override { *_alive = false; }
};

} // namespace Velmora
