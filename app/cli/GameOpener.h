#pragma once
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/SceneInstance.h"
#include "engine/async/Task.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Velmora::Cli {

// Opens one packed game's scene by itself, with nothing of the shell around it (no intro,
// menus or in-game canvas): the packed games list gives the game's mechanic and content
// folder, its content catalog comes from the content base and its scene loads by asset
// delivery in place of any open scene. Logs "Game: <id>" when it starts and "Game finished:
// <id>" when the game raises the hub's finish.
class GameOpener {
public:
    enum class State { Idle, Loading, Open, Failed };

    // `contentBase`: the content server's base address, without a trailing slash.
    GameOpener(std::string gameId, std::string contentBase);
    ~GameOpener();
    GameOpener(const GameOpener&) = delete;
    GameOpener& operator=(const GameOpener&) = delete;

    // Looks the game up and starts loading it; false (with `why`) when the packed games list
    // does not name it.
    bool Start(std::string& why);

    State GetState() const { return _state; }
    const std::string& Failure() const { return _failure; }
    // The game's content catalog and the key of its scene in it (once loaded).
    const std::string& CatalogUrl() const { return _catalogUrl; }
    const std::string& SceneKey() const { return _sceneKey; }
    // Whether the game has raised the hub's finish since it opened.
    bool Finished() const { return _finished; }

    // Whether the packed games list names the game; `why` says what is wrong when not.
    static bool IsPacked(const std::string& gameId, std::string& why);

    // The content server's folder for a platform: "Android" on Android, else the desktop one.
    static const char* PlatformFolder();

private:
    engine::Task<> Load(std::shared_ptr<bool> alive);
    void Fail(std::string why);
    void OnFinish();

    std::string _gameId;
    std::string _contentBase;
    std::string _catalogUrl;
    std::string _sceneKey;
    State _state = State::Idle;
    std::string _failure;
    bool _finished = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    engine::AsyncOperationHandle<engine::SceneInstance> _scene;
    // The catalogs' base address, mechanic and game id before this game set them.
    std::optional<std::array<std::string, 3>> _previous;
};

} // namespace Velmora::Cli
