#pragma once
#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class SpriteAtlas;
} // namespace engine

namespace GameContents::TapKit {

// The runtime view of a covers game: its variant, its atlas sprites and its clips by name.
class MiniGameData {
public:
    enum class Type { Numbers = 0, Fun = 1 };

    // Screen height ÷ 1080, taken once: every design length of the kit is multiplied by it.
    static float RATIO();
    static float RatioFor(int screenHeight) { return float(screenHeight) / 1080.0f; }

    // `Numbers` exactly when `type` is "numbers".
    MiniGameData(const std::string& type, bool hasOrder, bool hasSoundOrder);

    Type GameType() const { return _gameType; }
    bool HasOrder() const { return _hasOrder; }
    bool HasSoundOrder() const { return _hasSoundOrder; }
    const std::shared_ptr<engine::Sprite>& Particle() const { return _particle; }

    // The clips named "task", "tap", "end"; null (logged) when the content lacks one.
    engine::AudioClipPtr GetTask() const { return Clip("task"); }
    engine::AudioClipPtr GetTap() const { return Clip("tap"); }
    engine::AudioClipPtr GetEnd() const { return Clip("end"); }
    engine::AudioClipPtr Clip(const std::string& name) const;

    // One of the first two cover sprites, at random.
    std::shared_ptr<engine::Sprite> GetCover() const;
    // Sprite i, or sprite 0 past the list (null when the list is empty).
    std::shared_ptr<engine::Sprite> GetItem(int i) const { return Pick(_itemSprites, i); }
    std::shared_ptr<engine::Sprite> GetShadow(int i) const { return Pick(_shadowSprites, i); }
    int ItemSpriteCount() const { return _itemSprites ? int(_itemSprites->size()) : 0; }
    int CoverSpriteCount() const { return _coverSprites ? int(_coverSprites->size()) : 0; }
    int ShadowSpriteCount() const { return _shadowSprites ? int(_shadowSprites->size()) : 0; }
    bool HasSound(const std::string& name) const { return _sounds && _sounds->count(name) > 0; }

    void AddSprites(const engine::SpriteAtlas& atlas);
    void AddSound(const std::string& key, engine::AudioClipPtr clip);
    void Destroy();
    void ReleaseResources() {}

private:
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;
    static std::shared_ptr<engine::Sprite> Pick(const std::optional<SpriteList>& list, int i);

    std::shared_ptr<engine::Sprite> _particle;
    std::optional<SpriteList> _coverSprites;
    std::optional<SpriteList> _itemSprites;
    std::optional<SpriteList> _shadowSprites;
    std::optional<std::map<std::string, engine::AudioClipPtr>> _sounds;
    Type _gameType = Type::Fun;
    bool _hasOrder = false;
    bool _hasSoundOrder = false;
};

} // namespace GameContents::TapKit
