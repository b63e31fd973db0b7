#pragma once
#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace Velmora {

// The game loader, as the shell's services see it.
class IGameLoader {
public:
    virtual ~IGameLoader() = default;
    // Raised with the game id when the loader begins to load a game's scene.
    virtual engine::EventAccessor<std::string> OnGameSceneStartLoading() = 0;
    // False until the games configuration has been read.
    virtual bool IsInitialized() const = 0;
    // None while no game loads; else the id of the game queued to load or, with none queued,
    // of the game being loaded.
    virtual std::optional<std::string> LoadingGameId() const = 0;
};

} // namespace Velmora
