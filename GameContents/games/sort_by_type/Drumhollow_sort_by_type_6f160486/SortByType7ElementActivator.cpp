/*
 * Sizes a piece's parent to its picture, plays its clip on enabling, and on settling moves the
 * piece while fading the image that UpdateImageSize looked up.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7ElementActivator.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/TransformExtension.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

void SortByType7ElementActivator::UpdateImageSize()
{
    targetGraphic = GetSceneObject()->GetComponent<engine::Image>();
    if (!targetGraphic) return;
    targetGraphic->SetNativeSize();
    // SetNativeSize has to run first, because the parent copies the size it gives this rect.
    auto* own = Toolkit::TransformExtension::GetRect(GetTransform());
    auto* slot = Toolkit::TransformExtension::GetRect(GetTransform()->Parent());
    if (own && slot) slot->SetSizeDelta(own->SizeDelta());
}

void SortByType7ElementActivator::EnableElement()
{
    Toolkit::GameUtility::PlayAudioClip2D(Context(), clip);
    DragPieceActivator::EnableElement();
}

void SortByType7ElementActivator::Settle(engine::Transform* piece)
{
    // The target is local, so the piece lands on its parent's origin; the fade starts alongside
    // and ends 0.2 s later.
    engine::DOLocalMove(piece, engine::Vector3::Zero(), 0.3f);
    if (targetGraphic) engine::DOFade(targetGraphic.Get(), 0.0f, 0.5f);
}

} // namespace GameContents::Drumhollow_sort_by_type_6f160486
