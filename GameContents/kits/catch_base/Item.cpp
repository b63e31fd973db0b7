/*
 * Gives an item its picture and pulse, spawns its catch effect, and turns pointer input on the
 * play area into position events. The entry stored by Init is what CreateParticle later hands to
 * the effect, so Init has to come first. The looping pulse belongs to the item and is stopped on a
 * new Init and on destruction.
 */
#include "GameContents/kits/catch_base/Item.h"

#include "GameContents/kits/catch_base/Parts.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::CatchBase {

void Item::Init(const ItemData& data, bool pulse)
{
    _data = data;
    RectTransform = GetSceneObject()->GetComponent<engine::RectTransform>();
    if (auto* image = imageItem.Get()) {
        image->SetSprite(data.item);
        image->SetNativeSize();
    }
    // An item may be set up again, and the old endless loop would otherwise go on scaling it
    // beside the new one. One round lasts 0.6 + 0.3 + 0.6 = 1.5 seconds.
    if (_animation.IsActive()) _animation.Kill();
    if (!pulse) return;
    engine::Transform* t = GetTransform();
    _animation = engine::Tweens::Sequence();
    _animation.AppendInterval(0.6f)
        .Append(engine::DOScale(t, engine::Vector3{1.2f, 1.2f, 0}, 0.3f))
        .Append(engine::DOScale(t, engine::Vector3{1, 1, 0}, 0.6f))
        .SetLoops(-1);
}

void Item::OnDestroy()
{
    // The loop has no end of its own and would go on working on a destroyed transform.
    if (_animation.IsActive()) _animation.Kill();
}

void Item::CreateParticle()
{
    auto* burst = particleController.Get();
    if (!burst) return;
    // The copy goes under the item's parent, not the item, so it can outlast the item that was
    // caught.
    engine::SceneObject* copy = engine::Instantiate(burst->GetSceneObject(), GetTransform()->Position(),
                                                    engine::Quaternion::Identity(), GetTransform()->Parent());
    copy->SetActive(true);
    if (auto* controller = copy->GetComponent<ParticleController>()) controller->Init(_data);
}

void TapZone::OnDrag(engine::PointerEventData& eventData)
{
    if (!tapsOnly) _position.Raise(eventData.position);
}

void TapZone::Pulse(const std::shared_ptr<engine::Sprite>& sprite, float duration)
{
    auto* image = pulse.Get();
    if (!image) return;
    image->SetSprite(sprite);
    image->GetSceneObject()->SetActive(true);
    image->SetColor({1, 1, 1, 0});
    image->SetNativeSize();
    // Stops a blink still running, found through the target set at the end of this method, so two
    // never fight over the alpha. With a `duration` of 1.2 each of the six fades takes 0.2
    // seconds.
    engine::Tweens::KillTarget(image);
    auto blink = engine::Tweens::Sequence();
    for (float alpha : {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f})
        blink.Append(engine::DOColor(pulse, engine::Color{1, 1, 1, alpha}, duration / 6));
    blink.SetTarget(image);
}

void TapZone::OnPointerClick(engine::PointerEventData& eventData) { _position.Raise(eventData.position); }

} // namespace GameContents::CatchBase
