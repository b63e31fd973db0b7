#pragma once
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace Velmora {

// The app's own pictures, skeletons and sounds among the packed resources.
struct PackedArt {
    // The whole picture at `path` as a sprite; null (with a log line) when it is missing.
    static std::shared_ptr<engine::Sprite> Sprite(const std::string& path);

    // A skeleton packed as "<folder>/<name>.skel.json" with one picture per region of its default
    // skin beside it ("<folder>/<region>.png").
    struct Skeleton {
        engine::SkeletonDataPtr data;
        engine::SkeletonAtlasPtr atlas;
    };
    // Null data (with a log line) when the skeleton is missing or malformed; a missing picture
    // leaves its region out of the atlas (with a log line).
    static Skeleton LoadSkeleton(const std::string& folder, const std::string& name);
};

} // namespace Velmora
