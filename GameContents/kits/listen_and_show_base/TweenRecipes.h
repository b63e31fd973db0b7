#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <memory>

namespace engine {
class AudioSource;
class Button;
class Image;
class SceneObject;
} // namespace engine

// The button animations the listen-and-show games share: each module's button controller is
// made of these. To scale is to tween the uniform local scale, to fade the alpha of the
// object's own image; every tween has the default ease. A missing source or clip sounds nothing.
namespace GameContents::ListenAndShow::Recipes {

// Plays `clip` once on `source`.
void PlayOnce(engine::AudioSource* source, const engine::AudioClipPtr& clip);
// Fades out over `delay`, then sounds `clip` and fades in over the clip's length.
void FadeOutThenInWithSound(engine::SceneObject* object, float delay, engine::AudioSource* source,
                            const engine::AudioClipPtr& clip);
// Fades in and grows to 1 over 0.4 s; sounds `clip` when grown.
void FadeAndGrowIn(engine::SceneObject* object, engine::AudioSource* source, const engine::AudioClipPtr& clip);
// Shows `sprite` on `image`, shrinks it to nothing in 0.01 s while growing to `peak` over
// `grow`, then settles at 1 over `settle`.
void PopSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, float peak, float grow,
               float settle);
// Activates the object and sounds `clip`; it grows to `peak` over `grow`, then back to 1 over `settle`.
void PopIn(engine::SceneObject* object, engine::AudioSource* source, const engine::AudioClipPtr& clip,
           float peak = 1.2f, float grow = 0.3f, float settle = 0.15f);
// Grows to 1.2 over 0.3 s, shrinks to nothing over 0.15 s and deactivates the object.
void PopOut(engine::SceneObject* object);

// Tweens the local y to `height` over `seconds`, then calls `then` (when the object still exists).
void MoveToHeight(engine::SceneObject* object, float height, float seconds, std::function<void()> then = {});
// A move to the height the object already has: a wait of `seconds` tied to the object.
void HoldOver(engine::SceneObject* object, float seconds, std::function<void()> then);
// A button that shows no tint when highlighted, pressed, selected or disabled (its normal
// tint, multiplier and fade time kept).
void WhiteTints(engine::Button* button);
// Comes in from 1500 above (`sign` 1) or below (-1): waits out of sight shrunk to 0.1 over
// `delay`, then activates, grows to 1 over 2 x `move` while passing its place by 150 in `move`,
// settles back in `move` and sounds `clip`.
void RiseIn(engine::SceneObject* object, float delay, float sign, float move, engine::AudioSource* source,
            const engine::AudioClipPtr& clip);
// Tilts 0.1 of the rotation's z component one way over `swing`, the other way over `swing`,
// holds there for `settle` and comes back over `settle`.
void Wobble(engine::SceneObject* object, float swing, float settle);
// The same with swings of 2 x `click` and settles of `click`.
void Wobble(engine::SceneObject* object, float click);
// Tweens the alpha of the object's own image.
void Fade(engine::SceneObject* object, float alpha, float seconds, std::function<void()> then = {});

} // namespace GameContents::ListenAndShow::Recipes
