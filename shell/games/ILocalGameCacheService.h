#pragma once
#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <string>

namespace Velmora {

// The device's mirror of games' content catalogs and bundles.
class ILocalGameCacheService {
public:
    virtual ~ILocalGameCacheService() = default;
    // A download of the game begins.
    virtual engine::EventAccessor<std::string> LoadingStarted() = 0;
    // A download ended with the game complete.
    virtual engine::EventAccessor<std::string> LoadingFinished() = 0;
    // A download ended without the game.
    virtual engine::EventAccessor<std::string> LoadingFailed() = 0;
    virtual bool IsLoading() const = 0;
    virtual const std::string& LocalCachePath() const = 0;
    // Downloads a cached game again when its catalog changed on the server.
    virtual engine::Task<bool> TryUpdateGameAsync(std::string gameId) = 0;
    // Makes the game complete in the cache; true when it is.
    virtual engine::Task<bool> TryDownloadGameAsync(std::string gameId) = 0;
    virtual bool IsLoadingGame(const std::string& gameId) const = 0;
    // Removes the game's cache folder.
    virtual void Delete(const std::string& gameId) = 0;
    // True when the stored catalog and every bundle it names exist.
    virtual bool IsAllFilesValid(const std::string& gameId) = 0;
    // How far the download of the game's bundles has come (0 to 1); below 0 while none runs.
    // The scene's content comes down once, here: this is what a game's tile shows.
    virtual float DownloadProgress(const std::string& /*gameId*/) const { return -1; }
    // True when the game's latest download ended because the content server could not be
    // reached (no connection, or no answer from it), so the child can be told so in words.
    virtual bool LastFailureUnreachable(const std::string& /*gameId*/) const { return false; }
};

} // namespace Velmora
