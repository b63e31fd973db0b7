#pragma once
#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {
class Prefab;
class Sprite;
class SpriteAtlas;
} // namespace engine

namespace GameContents::TapKit {

// The runtime view of a game's content: its variant, its atlas sprites and its clips by name.
// The covers game keeps covers, pictures and their shadows; the burst game pictures, characters,
// blast colours and skeleton templates; the cauldron game its six shelf pictures by place, its
// result templates and its clips, the first of each name kept.
class MiniGameData {
public:
    enum class Type { Numbers, Fun, Endless, Ocean };
    enum class Form { Covers, Burst, Whack, Alchemy, Amount };

    // Screen height ÷ 1080, taken once: every design length of the kit is multiplied by it.
    static float RATIO();
    static float RatioFor(int screenHeight) { return float(screenHeight) / 1080.0f; }

    // `Numbers` exactly when `type` is "numbers".
    MiniGameData(const std::string& type, bool hasOrder, bool hasSoundOrder);
    // The burst game: `Endless` when `type` holds "endless_game".
    MiniGameData(const std::string& type, float acceleration, std::shared_ptr<engine::Prefab> blast);
    // The whack game: `Endless` when `type` holds "endless_game", else `Ocean` when it holds
    // "ocean", else `Fun`; the item and cover templates.
    MiniGameData(const std::string& type, std::shared_ptr<engine::Prefab> item, std::shared_ptr<engine::Prefab> cover);

    // The cauldron game: always `Endless`; `itemBlueprints` are the result templates in recipe
    // order.
    MiniGameData(const std::string& type, std::vector<std::shared_ptr<engine::Prefab>> itemBlueprints);

    Form GetForm() const { return _form; }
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
    // Sprite i, or sprite 0 past the list (null when the list is empty). The cauldron game's
    // sprite i is the one loaded in place i: null (logged) when it did not load.
    std::shared_ptr<engine::Sprite> GetItem(int i) const;
    std::shared_ptr<engine::Sprite> GetShadow(int i) const { return Pick(_shadowSprites, i); }
    int ItemSpriteCount() const { return _itemSprites ? int(_itemSprites->size()) : 0; }
    int CoverSpriteCount() const { return _coverSprites ? int(_coverSprites->size()) : 0; }
    int ShadowSpriteCount() const { return _shadowSprites ? int(_shadowSprites->size()) : 0; }
    bool HasSound(const std::string& name) const { return _sounds && _sounds->count(name) > 0; }

    // The burst game.
    void AddArrs(std::vector<std::string> chars, std::vector<engine::Color> colors,
                 std::vector<std::shared_ptr<engine::Prefab>> rigbones);
    bool IsItRigboneGame() const { return !_rigbones.empty(); }
    bool IsItSpriteGame() const { return _itemSprites && !_itemSprites->empty(); }
    bool HasItemSpriteList() const { return _itemSprites.has_value(); }
    bool IsCharacterMode() const { return _charArray.size() > 1; }
    engine::AudioClipPtr GetIntro() const { return Clip("intro"); }
    // Character sprite i; null (logged) past the list or for a character the atlas lacks.
    std::shared_ptr<engine::Sprite> GetChar(int i) const;
    engine::Color GetColor(int i) const;
    // The character's clip in character mode, else the number's ("1", "2", ...).
    engine::AudioClipPtr GetCharSound(int type) const;
    float Acceleration() const { return _acceleration; }
    const std::shared_ptr<engine::Prefab>& Blast() const { return _blast; }
    const std::vector<std::string>& CharArray() const { return _charArray; }
    const std::vector<std::shared_ptr<engine::Prefab>>& Rigbones() const { return _rigbones; }
    int CharacterSpriteCount() const { return _characterSprites ? int(_characterSprites->size()) : 0; }

    // The whack game.
    void AddArrs(std::vector<engine::AudioClipPtr> taps, std::vector<engine::AudioClipPtr> ups);
    const std::shared_ptr<engine::Prefab>& Item() const { return _item; }
    const std::shared_ptr<engine::Prefab>& Cover() const { return _cover; }
    engine::AudioClipPtr GetIntroSound() const { return Clip("intro"); }
    // None, without a line, when the game has no end clip.
    engine::AudioClipPtr GetEndSound() const { return HasSound("end") ? Clip("end") : nullptr; }
    engine::AudioClipPtr GetTapSound() const;
    // One of the game's up clips, or `commonUpSound` without any.
    engine::AudioClipPtr GetUpSound(const engine::AudioClipPtr& commonUpSound) const;
    const std::vector<engine::AudioClipPtr>& UpSounds() const { return _upSounds; }
    static constexpr float Acceleraton = 0.3f;

    // The cauldron game.
    const std::vector<std::shared_ptr<engine::Prefab>>& ItemBlueprints() const { return _rigbones; }
    // Result template k; null (logged) past the list or for an empty entry.
    std::shared_ptr<engine::Prefab> ItemBlueprint(int k) const;
    // Puts the sprite of shelf place `index` (the places in between stay empty).
    void AddSprite(int index, std::shared_ptr<engine::Sprite> sprite);
    engine::AudioClipPtr GetItemEffect(int k) const { return Clip("sound" + std::to_string(k)); }
    engine::AudioClipPtr GetItemVoice(int k) const { return Clip("voice" + std::to_string(k)); }

    void AddSprites(const engine::SpriteAtlas& atlas);
    void AddSound(const std::string& key, engine::AudioClipPtr clip);
    void Destroy();
    void ReleaseResources() {}

protected:
    // A form that keeps its own pictures: only the clips by name are the kit's.
    explicit MiniGameData(Form form);

private:
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;
    static std::shared_ptr<engine::Sprite> Pick(const std::optional<SpriteList>& list, int i);

    void AddCoverSprites(const engine::SpriteAtlas& atlas);
    void AddBurstSprites(const engine::SpriteAtlas& atlas);

    Form _form = Form::Covers;
    std::shared_ptr<engine::Sprite> _particle;
    std::optional<SpriteList> _coverSprites;
    std::optional<SpriteList> _itemSprites;
    std::optional<SpriteList> _shadowSprites;
    std::optional<std::map<std::string, engine::AudioClipPtr>> _sounds;
    Type _gameType = Type::Fun;
    bool _hasOrder = false;
    bool _hasSoundOrder = false;
    std::shared_ptr<engine::Prefab> _blast;
    std::optional<SpriteList> _characterSprites;
    std::vector<engine::Color> _colors;
    std::vector<std::shared_ptr<engine::Prefab>> _rigbones;
    std::vector<std::string> _charArray;
    float _acceleration = 0;
    std::shared_ptr<engine::Prefab> _item;
    std::shared_ptr<engine::Prefab> _cover;
    std::vector<engine::AudioClipPtr> _tapSounds;
    std::vector<engine::AudioClipPtr> _upSounds;
};

} // namespace GameContents::TapKit
