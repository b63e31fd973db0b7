/*
 * Turns a press into a choice of item: the press must hit this very object, and the controller's
 * input is then given the free item of the row whose view it is. Also shows or hides a skeleton's
 * shadow by setting the attachment of one slot. Both do nothing when the controller or the
 * skeleton is missing.
 */
#include "GameContents/kits/sort_by_amount_kit/ItemDrag.h"

#include "GameContents/kits/sort_by_amount_kit/GameController.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::SortByAmountKit {

void ItemDrag::Start()
{
    gameController = engine::SceneObject::FindObjectOfType<GameController>();
    if (!gameController) engine::Log::Warning("[ItemDrag] " + GetSceneObject()->Name() + " finds no game controller");
}

void ItemDrag::OnPointerDown(engine::PointerEventData& eventData)
{
    if (eventData.pointerCurrentRaycast.sceneObject.Get() != GetSceneObject()) return;
    auto* controller = gameController.Get();
    auto* input = controller ? controller->Input() : nullptr;
    if (!input || !input->Items()) return;
    // A copy, so the loop holds even if SetCurItem changes the row.
    const std::vector<Item*> items = *input->Items();
    for (Item* item : items) {
        // An item on its way into its box is not taken again: it would be counted twice.
        if (!item || item->View() != GetSceneObject() || item->IsBlocked() || item->IsActing()) continue;
        input->SetCurItem(item, engine::Input::MousePosition());
    }
}

void DisableShadow::SetShadowActive(bool active)
{
    auto* graphic = _animation.Get();
    if (!graphic) return;
    // Initialize comes first, as the skeleton may not be built yet.
    graphic->Initialize();
    if (auto* skeleton = graphic->GetSkeleton()) skeleton->SetAttachment(_shadowSlot, active ? _shadowAttachment : "");
}

} // namespace GameContents::SortByAmountKit
