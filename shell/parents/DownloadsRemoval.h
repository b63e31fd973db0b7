#pragma once
#include "shell/catalogue/DownloadsGamesData.h"

#include "engine/async/Task.h"

#include <memory>
#include <string>

namespace Velmora {
class ILocalStorageService;
}

namespace Velmora::Parents {

// Deleting one downloaded game, the one way the downloads tab and the parents' pages do it.
struct DownloadsRemoval {
    // Takes `gameId` out of `data` at once, stores the rest under "DownloadsGames", then clears
    // the game's common bundle unless another game of `data` still uses it.
    static engine::Task<> Remove(std::shared_ptr<ILocalStorageService> storage, DownloadsGamesData& data,
                                 std::string gameId);
};

} // namespace Velmora::Parents
