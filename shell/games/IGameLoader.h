#pragma once
#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace Velmora {

struct GameData;

// The game loader: one game loading and one waiting, the game's scene opened under the in-game
// canvas and closed again. Every event passes the id of the request it concerns. Frame thread.
class IGameLoader {
public:
    virtual ~IGameLoader() = default;
    // Progress (0..1) of the scene content's download, once per frame while it runs.
    virtual engine::EventAccessor<std::string, float> OnDownloadProgress() = 0;
    // A download into the content cache finished, or the game scene is loaded.
    virtual engine::EventAccessor<std::string> OnComplete() = 0;
    // A load attempt or a cache download started.
    virtual engine::EventAccessor<std::string> OnStartDownload() = 0;
    // A load or a cache download failed, or a load was canceled.
    virtual engine::EventAccessor<std::string> OnFailed() = 0;
    // A waiting request was replaced by a newer one.
    virtual engine::EventAccessor<std::string> OnCanceled() = 0;
    virtual engine::EventAccessor<std::string> OnGameSceneStartLoading() = 0;
    // The scene load returned, whatever its outcome.
    virtual engine::EventAccessor<std::string> OnGameSceneFinishedLoading() = 0;
    // False until the games configuration has been read.
    virtual bool IsInitialized() const = 0;
    virtual bool IsGameLoading() const = 0;
    virtual bool IsGameSceneLoading() const = 0;
    virtual bool IsGameLoaded() const = 0;
    virtual bool IsDownloading() const = 0;
    // None while no game loads; else the id of the game queued to load or, with none queued,
    // of the game being loaded.
    virtual std::optional<std::string> LoadingGameId() const = 0;
    // Downloads the game's content into the local cache without opening it.
    virtual engine::Task<bool> PreLoadGame(GameData gameData) = 0;
    // Loads the game and opens its scene; true once it is open (or queued behind another).
    virtual engine::Task<bool> LoadGame(GameData gameData, bool useEmptyScene) = 0;
    // The current load ends, without its scene, when it reaches its scene step.
    virtual void CancelLoading() = 0;
    virtual bool IsLoadingGame(const GameData& gameData) const = 0;
    // Unloads the game scene and returns to the previous scene with the menu music.
    virtual engine::Task<> UnloadActiveGame() = 0;
    // Loads the game scene afresh (a replay); false when that failed.
    virtual engine::Task<bool> ReloadActiveGameScene() = 0;
};

} // namespace Velmora
