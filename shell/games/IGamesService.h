#pragma once
#include "shell/userdata/ICurrentGame.h"

#include "engine/async/Task.h"

#include <string>

namespace Velmora {

// How the menus start a game: by id, remembering the current and the last one.
class IGamesService : public ICurrentGame {
public:
    virtual const std::string& LastGameId() const = 0;
    virtual bool IsLoadingGame(const std::string& gameId) const = 0;
    // True when the loader opened the game (or queued it).
    virtual engine::Task<bool> Select(std::string gameId) = 0;
    virtual void ResetCurrentGameId() = 0;
};

} // namespace Velmora
