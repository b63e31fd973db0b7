/*
 * Keeps sprites in a map by name, sharing ownership with whoever takes one out.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/Sprite.h"

namespace engine {

void SpriteAtlas::Add(const std::string& name, std::shared_ptr<Sprite> sprite)
{
    if (!sprite) {
        // Erasing keeps null entries out, so SpriteCount and Names cover real sprites only.
        _sprites.erase(name);
        return;
    }
    _sprites[name] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const
{
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::Names() const
{
    std::vector<std::string> names;
    names.reserve(_sprites.size());
    // The map is ordered, so the names come out sorted.
    for (auto& [name, sprite] : _sprites) names.push_back(name);
    return names;
}

} // namespace engine
