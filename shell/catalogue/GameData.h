#pragma once
#include <string>

namespace Velmora {

// One game of the catalogue. The catalogue's other fields come with the catalogue itself.
struct GameData {
    std::string gameId;
};

} // namespace Velmora
