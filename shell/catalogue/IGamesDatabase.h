#pragma once
#include "shell/catalogue/GameData.h"

#include <map>
#include <string>

namespace Velmora {

// Every game of the catalogue, by lower-case game id.
class IGamesDatabase {
public:
    virtual ~IGamesDatabase() = default;
    virtual const std::map<std::string, GameData>& Games() const = 0;
};

} // namespace Velmora
