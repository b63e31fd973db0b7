#pragma once
#include <memory>

namespace Velmora {

class RoomLearningData;

// The learning room whose scene is open, carried between scenes; the room scene's own
// behaviour comes with the learning path.
class LearningPathController {
public:
    static inline std::shared_ptr<Velmora::RoomLearningData> RoomLearningData;
    // A game of the room ended without the progress reward; the room reads and clears it.
    static inline bool IsEndGame = false;
};

} // namespace Velmora
