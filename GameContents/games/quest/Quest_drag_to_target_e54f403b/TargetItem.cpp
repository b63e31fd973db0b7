/*
 * Docks an item in a slot with a short glide and, when blockPosition is set, holds it there each
 * frame.
 */
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/TargetItem.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::Quest_drag_to_target_e54f403b {

engine::Transform* TargetItem::TargetTransform() const
{
    if (auto* target = targetTransform.Get()) return target;
    return GetTransform();
}

void TargetItem::FillIn(engine::RectTransform* item)
{
    if (!audioClips.empty())
        engine::SoundManager::PlaySound(audioClips[size_t(engine::Random::Range(0, int(audioClips.size())))]);
    // Set before the null check, so the slot counts as filled even without an item.
    filled = true;
    if (!item) return;
    // Keeping the world position lets the glide start from where the item is.
    item->SetParent(TargetTransform(), true);
    engine::Ref<TargetItem> self(this);
    engine::Ref<engine::Transform> placed(item);
    engine::DOLocalMove(item, {0, 0, 0}, kDockTime).SetLink(item->GetSceneObject()).OnComplete([self, placed] {
        // Set only when the glide ends, so Update does not snap the item into place midway.
        if (auto* slot = self.Get()) slot->childrenTransform = placed;
    });
}

void TargetItem::Update()
{
    if (!blockPosition) return;
    if (auto* item = childrenTransform.Get()) item->SetPosition(TargetTransform()->Position());
}

} // namespace GameContents::Quest_drag_to_target_e54f403b
