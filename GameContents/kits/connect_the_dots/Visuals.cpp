/*
 * Changes image alpha and spawns short-lived particle effects. Both ways of writing alpha first
 * kill the tweens running on the image, so that an older fade cannot overwrite the new value; a
 * null image or effect is skipped and reads as 0. A spawned copy lives for the duration read from
 * its own template, so a template without a readable ParticleSystem gives a delay of 0.
 */
#include "GameContents/kits/connect_the_dots/Visuals.h"

#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::ConnectTheDots::Visuals {

void SetAlpha(engine::Image* image, float alpha)
{
    if (!image) return;
    engine::DOKill(image);
    image->SetColor(LessonTemplate::ExtensionStuff::SetAlpha(image->Color(), alpha));
}

void Fade(engine::Image* image, float alpha, float seconds)
{
    if (!image) return;
    if (seconds <= 0) {
        SetAlpha(image, alpha);
        return;
    }
    engine::DOKill(image);
    engine::DOFade(image, alpha, seconds);
}

float Alpha(const engine::Image* image) { return image ? image->Color().a : 0.0f; }

namespace {
struct EffectMain {
    float duration = 0;
    template <class V>
    void Fields(V& v)
    {
        v("duration", duration);
    }
};
} // namespace

float EffectDuration(const std::shared_ptr<engine::Prefab>& effect)
{
    if (!effect) return 0;
    EffectMain main;
    if (!effect->ReadRootFields("ParticleSystem", main)) return 0;
    return main.duration;
}

void SpawnEffect(const std::shared_ptr<engine::Prefab>& effect, engine::Vector3 at)
{
    if (!effect) return;
    auto* copy = effect->Instantiate();
    if (!copy) return;
    // Placed before it is switched on, so that the effect does not begin at the template's own
    // position.
    copy->GetTransform()->SetPosition(at);
    copy->SetActive(true);
    engine::Object::Destroy(copy, EffectDuration(effect));
}

} // namespace GameContents::ConnectTheDots::Visuals
