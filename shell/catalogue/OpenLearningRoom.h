#pragma once
#include <memory>

namespace Velmora {

class RoomLearningData;

// The learning-path room the child opened, carried between scenes: the map and the planet menu
// choose it, the room's host shows it, and the user data counts its story games when one ends.
struct OpenLearningRoom {
    static inline std::shared_ptr<RoomLearningData> room;
};

} // namespace Velmora
