/*
 * Declares a controller that pairs one audio source with three clips, for appearing, right and
 * wrong answers, and offers calls that animate objects and play them. Source and clips are fixed
 * at construction, and callers can reach the same source through Source().
 */
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {
class AudioSource;
class SceneObject;
} // namespace engine

namespace GameContents::ListenAndShow {

class BtnScript;

// The answer buttons' animations and sounds, all on the root's objects source.
class ButtonController {
public:
    static constexpr float DURATION = 0.2f;
    // Being a const member of each instance, it rules out assigning one controller to another.
    const float CLICK_DURATION = 0.1f;

    // The three clips share one type, so swapping them still compiles; keep the order appear,
    // right, wrong.
    ButtonController(engine::AudioSource* audioSource, engine::AudioClipPtr appearObject, engine::AudioClipPtr rightObject,
                     engine::AudioClipPtr wrongObject);

    void AppearObject(engine::SceneObject* object, float delay);
    void AppearObject(engine::SceneObject* object);
    void AppearMarkUsedObject(BtnScript* button, const std::shared_ptr<engine::Sprite>& markImage);
    void AppearMarkUsedObject(engine::SceneObject* object);
    void WrongMove();

    engine::AudioSource* Source() const { return _audioSource.Get(); }

private:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _appearObject, _rightObject, _wrongObject;
};

} // namespace GameContents::ListenAndShow
