/*
 * Plays the effect of a dropped piece by starting tweens on it. Activate returns at once; the
 * tweens it started run side by side, and only the shadow's fade has a follow-up step.
 */
#include "GameContents/kits/sort_by_color/SortByColorOnceActions.h"

#include "GameContents/kits/toolkit/glide/GlideExtension.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Shadow.h"

namespace GameContents::SortByColor {

void SortByColorOnceAction::Awake()
{
    // A graphic set beforehand wins; the object's own image only fills the gap.
    if (!targetGraphic) targetGraphic = GetComponent<engine::Image>();
}

void SortByColorOnceAction::Activate()
{
    // `duration` times the shrinking alone: the move takes 0.3 s and the fade 0.8 s whatever its
    // value.
    engine::DOScale(GetTransform(), 0.35f, duration);
    engine::DOLocalMove(GetTransform(), {0, -100, 0}, 0.3f);
    if (targetGraphic) engine::DOFade(targetGraphic.Get(), 0.0f, 0.8f);
}

void SortByColorNoHideOnceAction::Activate() { engine::DOLocalMove(GetTransform(), endPosition, duration); }

void SortByColorType7OnceAction::Activate()
{
    engine::Image* graphic = targetGraphic.Get();
    if (!graphic) return;
    // After the drop the piece lies under its hole, whose second child is the outline.
    if (engine::Transform* hole = graphic->GetTransform()->Parent(); hole && hole->ChildCount() > 1)
        if (auto* outline = hole->GetChild(1)->GetSceneObject()->GetComponent<engine::Image>())
            engine::DOFade(outline, 0.0f, duration);
    engine::DOFade(graphic, 0.0f, duration);
    // Held as a Ref because the callback runs `duration` seconds later, when the mask may be gone.
    engine::Ref<engine::Mask> mask(graphic->GetComponent<engine::Mask>());
    if (auto* shadow = graphic->GetComponent<engine::Shadow>()) {
        Toolkit::GlideExtension::DOFade(shadow, 0.0f, duration).OnComplete([mask] {
            if (mask) mask->SetShowMaskGraphic(false);
        });
    }
}

} // namespace GameContents::SortByColor
