#pragma once
#include <string>

namespace Velmora {

// The game being played, as the user data store records a finished one: the games service
// answers it, and the store, below the games, knows it only so.
class ICurrentGame {
public:
    virtual ~ICurrentGame() = default;
    // Empty while no game is played.
    virtual const std::string& CurrentGameId() const = 0;
};

} // namespace Velmora
