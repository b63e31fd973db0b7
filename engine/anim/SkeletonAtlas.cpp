/*
 * Keeps a map from region name to shared sprite, so a sprite returned by Find stays alive while
 * its entry remains.
 */
#include "engine/anim/SkeletonAtlas.h"

namespace engine {

void SkeletonAtlas::Add(const std::string& region, std::shared_ptr<Sprite> sprite)
{
    if (!sprite) {
        _regions.erase(region);
        return;
    }
    _regions[region] = std::move(sprite);
}

const Sprite* SkeletonAtlas::Find(const std::string& region) const
{
    auto it = _regions.find(region);
    return it == _regions.end() ? nullptr : it->second.get();
}

} // namespace engine
