/*
 * Bundles the hint cursor and the sounds shared by the sort games. The game controller
 * instantiates the cursor under its canvas and plays the clips as boxes and items come, go or are
 * matched. It tests the cursor and the clips it plays itself for null, so a game can run without
 * them.
 */
#pragma once
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"

#include <memory>

namespace GameContents::SortByAmountKit {

// The studio's shared sounds and hint cursor of the sort-by-amount games.
struct CommonData {
    std::shared_ptr<engine::Prefab> _cursor;
    engine::AudioClipPtr _gameMusic;
    engine::AudioClipPtr _boxAppearSound;
    engine::AudioClipPtr _boxDisappearSound;
    engine::AudioClipPtr _itemGetSound;
    engine::AudioClipPtr _itemAppearSound;
    engine::AudioClipPtr _putInSound;
    engine::AudioClipPtr _putInWrongSound;

    // The accessors return references into this struct, so a caller that needs a clip for longer
    // than the struct lives must copy the pointer.
    const std::shared_ptr<engine::Prefab>& Cursor() const { return _cursor; }
    const engine::AudioClipPtr& GameMusic() const { return _gameMusic; }
    const engine::AudioClipPtr& BoxAppearSound() const { return _boxAppearSound; }
    const engine::AudioClipPtr& BoxDisappearSound() const { return _boxDisappearSound; }
    const engine::AudioClipPtr& ItemGetSound() const { return _itemGetSound; }
    const engine::AudioClipPtr& ItemAppearSound() const { return _itemAppearSound; }
    const engine::AudioClipPtr& PutInSound() const { return _putInSound; }
    const engine::AudioClipPtr& PutInWrongSound() const { return _putInWrongSound; }

    // The visitor gets each member by reference under its key and must return something callable
    // again, since the calls are chained.
    template <class V>
    void Fields(V& v)
    {
        v("_cursor", _cursor)("_gameMusic", _gameMusic)("_boxAppearSound", _boxAppearSound)("_boxDisappearSound",
                                                                                           _boxDisappearSound)(
            "_itemGetSound", _itemGetSound)("_itemAppearSound", _itemAppearSound)("_putInSound", _putInSound)(
            "_putInWrongSound", _putInWrongSound);
    }
};

} // namespace GameContents::SortByAmountKit
