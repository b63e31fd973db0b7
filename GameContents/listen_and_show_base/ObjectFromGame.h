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

// A data asset per picture.
class ObjectFromGameConfig {
public:
    const ObjectFromGame& ObjectGame() const { return _objectGame; }
    ObjectFromGame& ObjectGame() { return _objectGame; }

    template <class V>
    void Fields(V& v)
    {
        v("_objectGame", _objectGame);
    }

private:
    ObjectFromGame _objectGame;
};

} // namespace GameContents::ListenAndShow
