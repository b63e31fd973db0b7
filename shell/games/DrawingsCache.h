#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Core {

// The icons of the colouring and drawing pages: the child's own picture, which the painting
// modules save as "<id>/<id>_icon.png" under the persistent data folder. Earlier versions kept
// it elsewhere; a picture found only there is copied over once.
class DrawingsCache {
public:
    // Game id -> where earlier versions kept the picture, relative to the persistent data
    // folder (beginning with "/").
    static const std::map<std::string, std::string>& s_iconsDataBase();

    // The picture's bytes; none for a game that is no drawing page or has no picture yet.
    static engine::Task<std::optional<std::vector<uint8_t>>> TryToLoadTexture(std::string gameId,
                                                                              engine::CancellationToken token);
    // Copies the old picture into place when there is one and nothing is there yet; true.
    static bool MoveOldDrawingCache(const std::string& gameNameId, const std::string& oldPath);
};

} // namespace Velmora::Core
