/*
 * Blocks the screen, waits frame by frame until the loader is idle, unloads the active game and
 * lifts the block again. Both services come in as shared pointers held by the coroutine itself, so
 * the wait doesn't depend on the caller's members.
 */
#include "shell/ingame/GameLeaving.h"

#include "shell/games/IGameLoader.h"
#include "shell/ingame/UICanvasGame.h"
#include "shell/services/ScreenBlocker.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"

#include <exception>

namespace Velmora::InGame {

engine::Task<> LeaveGameAsync(std::shared_ptr<IGameLoader> gameLoader, std::shared_ptr<IScreenBlocker> screenBlocker)
{
    // The app's blocker is a scene component: an engine shut down while this waits destroys it
    // before the task's cancellation reaches the release below.
    const bool component = dynamic_cast<ScreenBlocker*>(screenBlocker.get()) != nullptr;
    engine::Ref<ScreenBlocker> blockerAlive(dynamic_cast<ScreenBlocker*>(screenBlocker.get()));
    if (screenBlocker) screenBlocker->AddShowRequest(UICanvasGame::s_screenBlockKey);
    bool left = false;
    try {
        while (gameLoader && gameLoader->IsGameLoading()) {
            auto frame = engine::Tasks::NextFrame();
            co_await frame;
        }
        if (gameLoader) {
            auto unload = gameLoader->UnloadActiveGame();
            co_await unload;
        }
        left = true;
    } catch (const std::exception& e) {
        // Logged and not passed on, so that a failed unload still reaches the release below.
        engine::Log::Error(std::string("[UICanvasGame] Leaving the game failed: ") + e.what());
    }
    // A blocker of another type leaves blockerAlive empty from the start; the component flag keeps
    // it from being taken for a destroyed one.
    if (screenBlocker && (!component || blockerAlive)) screenBlocker->RemoveShowRequest(UICanvasGame::s_screenBlockKey);
    if (left) engine::Log::Info("[UICanvasGame] OnButtonBackClick");
}

} // namespace Velmora::InGame
