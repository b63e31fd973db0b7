#pragma once
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixKit {

// A game's handler on the hub's repetition press, on it at most once: the games leave the press
// while their own voice plays and come back when it ends.
template <class Game>
class RepeatPress {
public:
    RepeatPress(Game* game, void (Game::*handler)()) : _game(game), _handler(handler) {}
    RepeatPress(const RepeatPress&) = delete;
    RepeatPress& operator=(const RepeatPress&) = delete;

    void Listen(bool on)
    {
        if (on == _on) return;
        if (on) GameEventManager::OnButtonRepetitionClick().Add(_game, _handler);
        else GameEventManager::OnButtonRepetitionClick().Remove(_game, _handler);
        _on = on;
    }
    bool On() const { return _on; }

private:
    Game* _game;
    void (Game::*_handler)();
    bool _on = false;
};

} // namespace GameContents::LantorixKit
