#pragma once
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"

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

// The covers game's own configuration ("<id>/MiniGameConfig.asset").
struct MiniGameConfig {
    bool _hasOrder = false;      // each picture keeps its own slot and order number
    bool _hasSoundOrder = false; // each picture speaks its own number clip

    bool HasOrder() const { return _hasOrder; }
    bool HasSoundOrder() const { return _hasSoundOrder; }

    template <class V>
    void Fields(V& v)
    {
        v("_hasOrder", _hasOrder)("_hasSoundOrder", _hasSoundOrder);
    }
};

} // namespace GameContents::TapKit
