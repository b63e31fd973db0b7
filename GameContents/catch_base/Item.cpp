/*
 * Shows one item's picture with an endless pulse, spawns its particle burst, and passes pointer
 * positions on from the tap zone. Init stores the data that CreateParticle later hands to the
 * burst, so it has to come first.
 */
#include "GameContents/catch_base/Item.h"

#include "GameContents/catch_base/Parts.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::CatchBase {

void Item::Init(const ItemData& data)
{
    _data = data;
    RectTransform = GetSceneObject()->GetComponent<engine::RectTransform>();
    if (auto* image = imageItem.Get()) {
        image->SetSprite(data.item);
        image->SetNativeSize();
    }
    // The pulse loops forever, so a second Init must end the old one or two sequences would scale
    // the same transform.
    if (_animation.IsActive()) _animation.Kill();
    engine::Transform* t = GetTransform();
    _animation = engine::Tweens::Sequence();
    // One round lasts 1.5 s: 0.6 s of rest, 0.3 s growing to 1.2 and 0.6 s back to 1.
    _animation.AppendInterval(0.6f)
        .Append(engine::DOScale(t, engine::Vector3{1.2f, 1.2f, 0}, 0.3f))
        .Append(engine::DOScale(t, engine::Vector3{1, 1, 0}, 0.6f))
        .SetLoops(-1);
}

void Item::OnDestroy()
{
    if (_animation.IsActive()) _animation.Kill();
}

void Item::CreateParticle()
{
    auto* burst = particleController.Get();
    if (!burst) return;
    // The copy goes under the item's parent, not the item, so it can outlive the item.
    engine::SceneObject* copy = engine::Instantiate(burst->GetSceneObject(), GetTransform()->Position(),
                                                    engine::Quaternion::Identity(), GetTransform()->Parent());
    copy->SetActive(true);
    if (auto* controller = copy->GetComponent<ParticleController>()) controller->Init(_data);
}

void TapZone::OnDrag(engine::PointerEventData& eventData) { _position.Raise(eventData.position); }

void TapZone::OnPointerClick(engine::PointerEventData& eventData) { _position.Raise(eventData.position); }

} // namespace GameContents::CatchBase
