#pragma once
#include "engine/async/Task.h"

#include <memory>
#include <string>

namespace Velmora::Cli {

// Plays one game the way a child starts it: the intro leaves for the main menu (the start
// scene) while the login flow's automatic sign-in signs a stored account in again, the scene
// loader opens the menu by its id, and the games service selects the game,
// which downloads what the cache lacks and opens it under the in-game canvas. Leaving it
// returns to the menu.
class MenuRoad {
public:
    enum class State { Waiting, Selecting, Playing, Failed };

    explicit MenuRoad(std::string gameId);
    ~MenuRoad();
    MenuRoad(const MenuRoad&) = delete;
    MenuRoad& operator=(const MenuRoad&) = delete;

    // Asks the intro for the menu and starts waiting for it.
    void Start();
    State GetState() const { return _state; }
    // The scene the theme names for the menu, once the app's services are up.
    const std::string& MenuScene() const { return _menuScene; }

private:
    engine::Task<> Run(std::shared_ptr<bool> alive);

    std::string _gameId;
    std::string _menuScene;
    State _state = State::Waiting;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Velmora::Cli
