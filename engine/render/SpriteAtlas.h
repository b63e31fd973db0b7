#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;

// Sprites packed together and taken out by name (".spriteatlas" addresses). The sprites stay
// valid after the atlas asset is released: each holds its own texture.
class SpriteAtlas {
public:
    // Replaces a sprite of the same name; a null sprite removes it.
    void Add(const std::string& name, std::shared_ptr<Sprite> sprite);
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    std::size_t SpriteCount() const { return _sprites.size(); }
    std::vector<std::string> Names() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _sprites;
};

} // namespace engine
