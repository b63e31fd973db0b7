#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Sprite;

// The images of a skeleton's attachments by region name (an attachment's path, or its name).
// The renderer stretches each region's texture rectangle over its attachment's size; the
// sprite's pivot and pixels per unit play no part.
class SkeletonAtlas {
public:
    // Replaces a region of the same name; a null sprite removes it.
    void Add(const std::string& region, std::shared_ptr<Sprite> sprite);
    // Null when there is no such region.
    const Sprite* Find(const std::string& region) const;
    std::size_t Count() const { return _regions.size(); }

private:
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _regions;
};

using SkeletonAtlasPtr = std::shared_ptr<const SkeletonAtlas>;

} // namespace engine
