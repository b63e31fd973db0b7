#pragma once
#include "shell/games/ITexture2DHandle.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

#include <memory>

namespace Velmora {

struct GameData;

// Game icons as shared, counted textures.
class IGamesIconsDataBase {
public:
    virtual ~IGamesIconsDataBase() = default;
    // One share of the game's icon for the caller, who disposes it when the icon is no longer
    // shown. Fails (the task throws) when no icon can be had; canceled by `token`.
    virtual engine::Task<std::shared_ptr<ITexture2DHandle>> Load(const GameData& gameData,
                                                                 engine::CancellationToken token) = 0;
};

} // namespace Velmora
