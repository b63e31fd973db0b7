/*
 * Builds the short animations of buttons and pictures by chaining tweens: each function starts its
 * first tween and returns, and later steps run from OnComplete callbacks. Those callbacks hold
 * engine::Ref handles and test them before touching the object, because it may be destroyed while
 * a tween runs. Sounds go through PlayOnce, and the vertical moves and waits go through
 * MoveToHeight. A null object or image starts no tween.
 */
#include "GameContents/kits/listen_and_show_base/TweenRecipes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace GameContents::ListenAndShow::Recipes {

void PlayOnce(engine::AudioSource* source, const engine::AudioClipPtr& clip)
{
    if (source && clip) source->PlayOneShot(clip);
}

void FadeOutThenInWithSound(engine::SceneObject* object, float delay, engine::AudioSource* source,
                            const engine::AudioClipPtr& clip)
{
    if (!object) return;
    auto* image = object->GetComponent<engine::Image>();
    if (!image) return;
    engine::Ref<engine::Image> target(image);
    engine::Ref<engine::AudioSource> from(source);
    // The callback tests the image before the sound, so an image destroyed during the fade-out
    // also silences the clip.
    engine::DOFade(target, 0.0f, delay).OnComplete([target, from, clip] {
        if (!target) return;
        PlayOnce(from.Get(), clip);
        engine::DOFade(target, 1.0f, engine::ClipSeconds(clip));
    });
}

void FadeAndGrowIn(engine::SceneObject* object, engine::AudioSource* source, const engine::AudioClipPtr& clip)
{
    if (!object) return;
    // The image is optional: without one the object still grows and sounds, since the clip hangs
    // on the scale tween.
    if (auto* image = object->GetComponent<engine::Image>()) engine::DOFade(engine::Ref<engine::Image>(image), 1.0f, 0.4f);
    engine::Ref<engine::AudioSource> from(source);
    engine::DOScale(object->GetTransform(), 1.0f, 0.4f).OnComplete([from, clip] { PlayOnce(from.Get(), clip); });
}

void PopSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, float peak, float grow,
               float settle)
{
    if (!image) return;
    image->SetSprite(sprite);
    auto* t = image->GetTransform();
    engine::Ref<engine::Transform> target(t);
    engine::DOScale(t, 0.0f, 0.01f);
    // Only this tween carries the settling step, so scale 1 is reached `grow` + `settle` after the
    // call.
    engine::DOScale(t, peak, grow).OnComplete([target, settle] {
        if (target) engine::DOScale(target.Get(), 1.0f, settle);
    });
}

void PopIn(engine::SceneObject* object, engine::AudioSource* source, const engine::AudioClipPtr& clip, float peak,
           float grow, float settle)
{
    if (!object) return;
    object->SetActive(true);
    PlayOnce(source, clip);
    engine::Ref<engine::Transform> target(object->GetTransform());
    // Growth starts from the scale the object has now, which is 0 after a finished PopOut. With
    // the default times it rests at 1 after 0.3 + 0.15 = 0.45 s.
    engine::DOScale(object->GetTransform(), peak, grow).OnComplete([target, settle] {
        if (target) engine::DOScale(target.Get(), 1.0f, settle);
    });
}

void PopOut(engine::SceneObject* object)
{
    if (!object) return;
    engine::Ref<engine::SceneObject> target(object);
    engine::DOScale(object->GetTransform(), 1.2f, 0.3f).OnComplete([target] {
        if (!target) return;
        engine::DOScale(target->GetTransform(), 0.0f, 0.15f).OnComplete([target] {
            // The object stays at scale 0 when deactivated, so activating it alone would not make
            // it visible again; PopIn also restores the scale.
            if (target) target->SetActive(false);
        });
    });
}

void WhiteTints(engine::Button* button)
{
    if (!button) return;
    auto colors = button->Colors();
    // `colors` is a local copy, so the button changes only at SetColors.
    colors.highlightedColor = colors.pressedColor = colors.selectedColor = colors.disabledColor = engine::Color(1, 1, 1, 1);
    button->SetColors(colors);
}

// With a null object `then` is dropped, not called, unlike in Fade.
void MoveToHeight(engine::SceneObject* object, float height, float seconds, std::function<void()> then)
{
    if (!object) return;
    engine::Ref<engine::SceneObject> target(object);
    auto tween = engine::DOLocalMoveY(object->GetTransform(), height, seconds);
    // Calling an empty std::function throws, so the callback is attached only when there is one.
    if (then)
        tween.OnComplete([target, then = std::move(then)] {
            if (target) then();
        });
}

void HoldOver(engine::SceneObject* object, float seconds, std::function<void()> then)
{
    if (!object) return;
    MoveToHeight(object, object->GetTransform()->LocalPosition().y, seconds, std::move(then));
}

void RiseIn(engine::SceneObject* object, float delay, float sign, float move, engine::AudioSource* source,
            const engine::AudioClipPtr& clip)
{
    if (!object) return;
    // The resting height is read before the jump away, and every later target is counted from it.
    // With y = 200 and sign 1 the object goes to 1700, then 50, then 200; with sign -1 to -1300,
    // 350 and 200.
    const float y = object->GetTransform()->LocalPosition().y;
    engine::Ref<engine::SceneObject> self(object);
    engine::Ref<engine::AudioSource> voice(source);
    auto sound = clip;
    MoveToHeight(object, y + sign * 1500.0f, 0.01f);
    // This tween doubles as the wait: its end starts the entrance.
    engine::DOScale(object->GetTransform(), 0.1f, delay).OnComplete([self, voice, sound, y, sign, move] {
        if (!self) return;
        self->SetActive(true);
        // Growth spans both moves of `move` seconds, so full size and the resting place come
        // together.
        engine::DOScale(self->GetTransform(), 1.0f, 2 * move);
        MoveToHeight(self.Get(), y - sign * 150.0f, move, [self, voice, sound, y, move] {
            MoveToHeight(self.Get(), y, move, [voice, sound] { PlayOnce(voice.Get(), sound); });
        });
    });
}

void Wobble(engine::SceneObject* object, float swing, float settle)
{
    if (!object) return;
    auto* t = object->GetTransform();
    const engine::Quaternion q = t->Rotation();
    // The offset is on the raw z component, not an angle in degrees: from (0, 0, 0, 1) the targets
    // are (0, 0, 0.1, 1) and (0, 0, -0.1, 1). `q` is also where the last step returns, so a call
    // made during another wobble takes the tilt of that moment as its rest.
    const engine::Quaternion up{q.x, q.y, q.z + 0.1f, q.w}, down{q.x, q.y, q.z - 0.1f, q.w};
    engine::Ref<engine::Transform> self(t);
    engine::DORotateQuaternion(t, up, swing).OnComplete([self, q, down, swing, settle] {
        if (!self) return;
        engine::DORotateQuaternion(self.Get(), down, swing).OnComplete([self, q, down, settle] {
            if (!self) return;
            // The object is already at `down`, so this tween is the hold. With swing 0.2 and
            // settle 0.1 the whole wobble lasts 0.2 + 0.2 + 0.1 + 0.1 = 0.6 s.
            engine::DORotateQuaternion(self.Get(), down, settle).OnComplete([self, q, settle] {
                if (self) engine::DORotateQuaternion(self.Get(), q, settle);
            });
        });
    });
}

void Wobble(engine::SceneObject* object, float click) { Wobble(object, 2 * click, click); }

void Fade(engine::SceneObject* object, float alpha, float seconds, std::function<void()> then)
{
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        // With nothing to fade, `then` runs at once, inside this call, so a caller's sequence goes
        // on. An image destroyed during the fade drops it instead.
        if (then) then();
        return;
    }
    engine::Ref<engine::Image> target(image);
    auto tween = engine::DOFade(target, alpha, seconds);
    if (then)
        tween.OnComplete([target, then = std::move(then)] {
            if (target) then();
        });
}

} // namespace GameContents::ListenAndShow::Recipes
