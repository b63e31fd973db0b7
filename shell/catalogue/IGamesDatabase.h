#pragma once
#include "shell/catalogue/GameData.h"
#include "shell/catalogue/GamesById.h"

#include <string>

namespace Velmora {

// Every game of the catalogue, by lower-case game id, walked in the games list's order.
// Filled once at start from the packed games list, then only read.
class IGamesDatabase {
public:
    virtual ~IGamesDatabase() = default;
    virtual bool IsInitialized() const = 0;
    virtual const GamesById& Games() const = 0;
    // Throws std::out_of_range for an id the catalogue does not hold.
    virtual const GameData& GetGameData(const std::string& gameId) const = 0;
    // Empties the catalogue and fills it from the games list's text; throws on text that is
    // not a games list, leaving the catalogue empty and its initialized flag as it was.
    virtual void LoadData(const std::string& json) = 0;
};

} // namespace Velmora
