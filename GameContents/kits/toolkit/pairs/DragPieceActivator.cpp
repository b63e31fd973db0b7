/*
 * Ties a pair game's piece to its drag component: enabling the piece registers its hint, and
 * EnableElement later readies the dragger. A piece without a dragger offers no hint.
 */
#include "GameContents/kits/toolkit/pairs/DragPieceActivator.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

namespace GameContents::Toolkit {

void DragPieceActivator::OnEnable()
{
    auto* own = GetSceneObject()->GetComponent<DraggerWithTarget>();
    if (!own) return;
    // Kept even when OffersHint declines, so HintTargetPair still answers.
    hintTarget = {engine::Ref<engine::Transform>(GetTransform()), own->target};
    if (OffersHint()) Context().hints.AddTargetTuple(GetTransform(), own->GetTarget());
}

void DragPieceActivator::UpdateTargetGraphic(const std::shared_ptr<void>& picture)
{
    if (!targetGraphic) return;
    // The cast is unchecked, so the picture must really be a Sprite. The sprite goes in before the
    // image is sized to it.
    targetGraphic->SetSprite(std::static_pointer_cast<engine::Sprite>(picture));
    targetGraphic->SetNativeSize();
}

void DragPieceActivator::EnableElement()
{
    dragger = GetSceneObject()->GetComponent<DraggerWithTarget>();
    if (!dragger) {
        engine::Log::Warning("\"" + Name() + "\": the piece has no dragger");
        return;
    }
    dragger->Init();
}

DraggerWithTarget* DragPieceActivator::Dragger()
{
    // The fallback lookup is not stored and may give null.
    return dragger ? dragger.Get() : GetSceneObject()->GetComponent<DraggerWithTarget>();
}

} // namespace GameContents::Toolkit
