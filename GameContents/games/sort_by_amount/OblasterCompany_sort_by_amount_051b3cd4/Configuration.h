#pragma once
#include "GameContents/kits/tap_kit/KeyedLoader.h"
#include "GameContents/kits/tap_kit/MiniGameData.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "protocol/GameTemplateData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace GameContents::OblasterCompany::SortByAmountType4 {

enum class ColumnSpriteVersion { V1 = 0, V2 = 1 };

namespace Configuration {

using Pictures = std::vector<std::shared_ptr<engine::Sprite>>;

// The studio's shared hint cursor, column pictures, number voices and sounds of the column game.
struct CommonData {
    std::shared_ptr<engine::Prefab> _cursor;
    engine::AudioClipPtr _gameMusic;
    std::vector<engine::AudioClipPtr> _nums;
    Pictures _columns;
    Pictures _columnsV2;
    engine::AudioClipPtr _charAppearSound;
    engine::AudioClipPtr _endDelightSound;
    engine::AudioClipPtr _itemAppearSound;
    engine::AudioClipPtr _itemMoveSound;
    engine::AudioClipPtr _inOrderSound;
    engine::AudioClipPtr _itemGetSound;
    engine::AudioClipPtr _shuffleSound;

    // The picture at `columnIndex` of the set `spriteVersion` picks (0 the first); null (logged)
    // past the set.
    std::shared_ptr<engine::Sprite> GetColumnSprite(int spriteVersion, int columnIndex) const;
    // The number voice of type `type`; null (logged) past the list.
    engine::AudioClipPtr Num(int type) const;

    template <class V>
    void Fields(V& v)
    {
        v("_cursor", _cursor)("_gameMusic", _gameMusic)("_nums", _nums)("_columns", _columns)("_columnsV2", _columnsV2)(
            "_charAppearSound", _charAppearSound)("_endDelightSound", _endDelightSound)("_itemAppearSound",
                                                                                       _itemAppearSound)(
            "_itemMoveSound", _itemMoveSound)("_inOrderSound", _inOrderSound)("_itemGetSound", _itemGetSound)(
            "_shuffleSound", _shuffleSound);
    }
};

// One round: the column types from `_start` to `_end`.
struct Iteration {
    int _start = 0;
    int _end = 0;
    int Start() const { return _start; }
    int End() const { return _end; }

    template <class V>
    void Fields(V& v)
    {
        v("_start", _start)("_end", _end);
    }
};

struct MiniGameConfig {
    std::vector<Iteration> _iterations;
    const std::vector<Iteration>& Iterations() const { return _iterations; }

    template <class V>
    void Fields(V& v)
    {
        v("_iterations", _iterations);
    }
};

// The run-time configuration: the round records and the round voices by name (RATIO and the
// clip map are the tap kit's).
class MiniGameData : public TapKit::MiniGameData {
public:
    enum class Type { Farm, Ocean };

    MiniGameData(const std::string& type, std::vector<Iteration> iterations);

    static Type TypeOf(const std::string& type);
    Type GameType() const { return _gameType; }
    int Iterations() const { return int(_iterations.size()); }
    // Round i's record; a zero record (logged) past the list.
    Iteration GetIteration(int i) const;
    engine::AudioClipPtr GetIntro(int i) const { return Clip(RoundKey(i, "intro")); }
    engine::AudioClipPtr GetTask(int i) const { return Clip(RoundKey(i, "task")); }
    engine::AudioClipPtr GetEnd(int i) const { return Clip(RoundKey(i, "outro")); }
    engine::AudioClipPtr GetJumpSound() const { return Clip("jump"); }
    static std::string RoundKey(int i, const std::string& part) { return "round-" + std::to_string(i + 1) + "-" + part; }

private:
    Type _gameType = Type::Farm;
    std::vector<Iteration> _iterations;
};

} // namespace Configuration

// The column game's loader: the tap kit's keyed loader with the jump sound and the six round
// voices, every request logged.
class Loader : public TapKit::KeyedLoader<Configuration::MiniGameConfig, Configuration::CommonData, Configuration::MiniGameData> {
public:
    enum class SoundExtension { MP3 = 0, Wav = 1 };

    Loader(const GameTemplateData& templateData, SoundExtension extension);

    // The voice keys, in request order.
    static std::vector<std::string> SoundKeys(const std::string& id, SoundExtension extension);
    SoundExtension Extension() const { return _soundExtensionToLoad; }

private:
    SoundExtension _soundExtensionToLoad = SoundExtension::MP3;
};

} // namespace GameContents::OblasterCompany::SortByAmountType4
