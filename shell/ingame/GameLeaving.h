#pragma once
#include "engine/async/Task.h"

#include <memory>

namespace Velmora {
class IGameLoader;
class IScreenBlocker;
} // namespace Velmora

namespace Velmora::InGame {

// The part of leaving a game that outlives the in-game canvas (destroyed first, and its
// routines with it): input blocked under "UICanvasGame" until the loader is idle and has
// unloaded the game and reopened the previous scene. The block is released whatever happens,
// or a failed unload would leave the app untouchable.
engine::Task<> LeaveGameAsync(std::shared_ptr<IGameLoader> gameLoader, std::shared_ptr<IScreenBlocker> screenBlocker);

} // namespace Velmora::InGame
