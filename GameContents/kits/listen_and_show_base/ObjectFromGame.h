#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace GameContents::ListenAndShow {

// One picture of a game: what it shows, the task that asks for it and the voice once found.
struct ObjectFromGame {
    std::shared_ptr<engine::Sprite> SpriteObject;
    engine::AudioClipPtr AudioClipTask;
    engine::AudioClipPtr AudioClipItem;

    template <class V>
    void Fields(V& v)
    {
        v("SpriteObject", SpriteObject)("AudioClipTask", AudioClipTask)("AudioClipItem", AudioClipItem);
    }
};

// A data asset holding one entry of a game, read through ObjectGame; each game has a record of
// its own.
template <class Record>
class ObjectFromGameConfigOf {
public:
    const Record& ObjectGame() const { return _objectGame; }
    Record& ObjectGame() { return _objectGame; }

    template <class V>
    void Fields(V& v)
    {
        v("_objectGame", _objectGame);
    }

private:
    Record _objectGame;
};

// A data asset per picture.
using ObjectFromGameConfig = ObjectFromGameConfigOf<ObjectFromGame>;

} // namespace GameContents::ListenAndShow
