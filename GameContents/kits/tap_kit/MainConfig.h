#pragma once
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"

#include <string>

#include <memory>
#include <vector>

namespace GameContents::TapKit {

// The studio's common asset of the covers game ("Common/CommonData.asset"): the hint hand and
// tap effect templates, the music and the effects of a round.
struct MainConfig {
    std::shared_ptr<engine::Prefab> _cursor;
    std::shared_ptr<engine::Prefab> _blast;
    engine::AudioClipPtr _gameMusic;
    engine::AudioClipPtr _coveringSound;
    engine::AudioClipPtr _appearSound;
    engine::AudioClipPtr _moveSound;
    engine::AudioClipPtr _intoSound;
    engine::AudioClipPtr _foundSound;
    std::vector<engine::AudioClipPtr> _numSounds;

    const std::shared_ptr<engine::Prefab>& Cursor() const { return _cursor; }
    const std::shared_ptr<engine::Prefab>& Blast() const { return _blast; }
    const engine::AudioClipPtr& GameMusic() const { return _gameMusic; }
    const engine::AudioClipPtr& CoveringSound() const { return _coveringSound; }
    const engine::AudioClipPtr& AppearSound() const { return _appearSound; }
    const engine::AudioClipPtr& MoveSound() const { return _moveSound; }
    const engine::AudioClipPtr& IntoSound() const { return _intoSound; }
    const engine::AudioClipPtr& FoundSound() const { return _foundSound; }
    const std::vector<engine::AudioClipPtr>& NumSounds() const { return _numSounds; }

    template <class V>
    void Fields(V& v)
    {
        v("_cursor", _cursor)("_blast", _blast)("_gameMusic", _gameMusic)("_coveringSound", _coveringSound)(
            "_appearSound", _appearSound)("_moveSound", _moveSound)("_intoSound", _intoSound)("_foundSound", _foundSound)(
            "_numSounds", _numSounds);
    }
};

// The burst, whack and cauldron games' common asset (the same key): the hint hand, the music,
// the burst game's tap clips; the whack game's up clip and number words (index 0 the first hit);
// the cauldron's put, put-wrong, tap and effect clips.
struct CommonData {
    std::shared_ptr<engine::Prefab> _cursor;
    engine::AudioClipPtr _gameMusic;
    std::vector<engine::AudioClipPtr> _tapSounds;
    engine::AudioClipPtr _generalUpSound;
    std::vector<engine::AudioClipPtr> _numSounds;
    engine::AudioClipPtr _putSound;
    engine::AudioClipPtr _putWrongSound;
    engine::AudioClipPtr _tapSound;
    engine::AudioClipPtr _effectSound;

    const engine::AudioClipPtr& PutSound() const { return _putSound; }
    const engine::AudioClipPtr& PutWrongSound() const { return _putWrongSound; }
    const engine::AudioClipPtr& TapSound() const { return _tapSound; }
    const engine::AudioClipPtr& EffectSound() const { return _effectSound; }

    const engine::AudioClipPtr& GeneralUpSound() const { return _generalUpSound; }
    // Number word i; null (logged) past the list.
    engine::AudioClipPtr GetNumSound(int i) const;

    const std::shared_ptr<engine::Prefab>& Cursor() const { return _cursor; }
    const engine::AudioClipPtr& GameMusic() const { return _gameMusic; }
    // One tap clip at random; null without any.
    engine::AudioClipPtr GetTap() const;

    template <class V>
    void Fields(V& v)
    {
        v("_cursor", _cursor)("_gameMusic", _gameMusic)("_tapSounds", _tapSounds)("_generalUpSound", _generalUpSound)(
            "_numSounds", _numSounds)("_putSound", _putSound)("_putWrongSound", _putWrongSound)("_tapSound", _tapSound)(
            "_effectSound", _effectSound);
    }
};

// A game's own configuration ("<id>/MiniGameConfig.asset"); each game reads its own fields.
struct MiniGameConfig {
    // The covers game.
    bool _hasOrder = false;      // each picture keeps its own slot and order number
    bool _hasSoundOrder = false; // each picture speaks its own number clip
    // The burst game.
    std::string _characters = "-"; // comma-separated character names, or "rigbones"
    std::shared_ptr<engine::Prefab> _blast;
    float _acceleration = 0;       // seconds off the travel time every 5 s
    std::vector<engine::Color> _colors;
    std::vector<std::shared_ptr<engine::Prefab>> _rigbones;
    // The whack game.
    std::shared_ptr<engine::Prefab> _item;
    std::shared_ptr<engine::Prefab> _cover;
    engine::AudioClipPtr _endSound;
    std::vector<engine::AudioClipPtr> _tapSounds;
    std::vector<engine::AudioClipPtr> _upSounds;

    bool HasOrder() const { return _hasOrder; }
    bool HasSoundOrder() const { return _hasSoundOrder; }
    const std::string& Characters() const { return _characters; }
    const std::shared_ptr<engine::Prefab>& Blast() const { return _blast; }
    float Acceleration() const { return _acceleration; }
    const std::vector<engine::Color>& Colors() const { return _colors; }
    const std::vector<std::shared_ptr<engine::Prefab>>& Rigbones() const { return _rigbones; }

    template <class V>
    void Fields(V& v)
    {
        v("_hasOrder", _hasOrder)("_hasSoundOrder", _hasSoundOrder)("_characters", _characters)("_blast", _blast)(
            "_acceleration", _acceleration)("_colors", _colors)("_rigbones", _rigbones)("_item", _item)("_cover", _cover)(
            "_endSound", _endSound)("_tapSounds", _tapSounds)("_upSounds", _upSounds);
    }
};

} // namespace GameContents::TapKit
