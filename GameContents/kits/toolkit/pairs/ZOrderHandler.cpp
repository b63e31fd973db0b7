/*
 * Moves a piece under this object's transform for the length of a drag and remembers the parent it
 * came from. The drag events drive it: StartDrag records and lifts, EndDrag marks the piece as
 * released, and LateEndDrag or LateEndDragWithAnotherParent settles its parent and forgets it. The
 * held flag in _previousParents tells a piece in the hand from one still on its way after a drop.
 */
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/utilities/TransformExtension.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Toolkit {

void ZOrderHandler::OnEnable()
{
    auto& drag = Context().drag;
    drag.ActionGetOnStartDrag.Add(this, &ZOrderHandler::StartDrag);
    drag.ActionGetOnEndDrag.Add(this, &ZOrderHandler::EndDrag);
    drag.ActionGetOnLateEndDrag.Add(this, &ZOrderHandler::LateEndDrag);
    drag.ActionGetOnLateEndDragWithAnotherParent.Add(this, &ZOrderHandler::LateEndDragWithAnotherParent);
    if (Context().Profile().pairs.clearZOrder) Context().pairs.ActionClearZOrder.Add(this, &ZOrderHandler::ClearChildren);
}

void ZOrderHandler::OnDisable()
{
    auto& drag = Context().drag;
    drag.ActionGetOnStartDrag.Remove(this, &ZOrderHandler::StartDrag);
    drag.ActionGetOnEndDrag.Remove(this, &ZOrderHandler::EndDrag);
    drag.ActionGetOnLateEndDrag.Remove(this, &ZOrderHandler::LateEndDrag);
    drag.ActionGetOnLateEndDragWithAnotherParent.Remove(this, &ZOrderHandler::LateEndDragWithAnotherParent);
    Context().pairs.ActionClearZOrder.Remove(this, &ZOrderHandler::ClearChildren);
    _previousParents.clear();
}

void ZOrderHandler::ClearChildren(std::function<void(const std::vector<engine::Transform*>&)> action)
{
    const std::vector<engine::Transform*> children = GetTransform()->Children();
    if (action) action(children);
    // Forgets the children before they are destroyed, since the map is keyed by raw address and an
    // entry would outlive its piece.
    for (auto* child : children) _previousParents.erase(child);
    TransformExtension::DestroyChildren(GetTransform());
}

void ZOrderHandler::StartDrag(engine::Transform* piece)
{
    if (!piece) return;
    // Settles a drop still in progress first: a released piece goes back under its recorded
    // parent, so the parent read next is its holder and not this layer.
    LateEndDrag(piece);
    engine::Transform* parent = piece->Parent();
    if (auto* dragger = piece->GetSceneObject()->GetComponent<DraggerWithTarget>(); dragger && parent)
        dragger->SetNewStartPosition(parent->Position());
    _previousParents[piece] = {parent, true};
    piece->SetParent(GetTransform(), true);
}

void ZOrderHandler::EndDrag(engine::Transform* piece)
{
    auto it = _previousParents.find(piece);
    if (it == _previousParents.end() || !it->second.parent) {
        // A piece this layer never lifted: its drag component starts again where it stands.
        if (piece && Context().Profile().pairs.moveBackRecovers) {
            engine::Log::Error("caller - Init()");
            if (auto* dragger = piece->GetSceneObject()->GetComponent<DraggerWithTarget>()) dragger->Init();
        }
        if (it == _previousParents.end()) return;
    }
    // From here on LateEndDrag may act. While held is true it returns at once, so a piece dropped
    // and grabbed again is not pulled from the hand when the first drop's late event arrives.
    it->second.held = false;
    if (auto* dragger = piece->GetSceneObject()->GetComponent<DraggerWithTarget>(); dragger && it->second.parent)
        dragger->SetNewStartPosition(it->second.parent->Position());
    // Even when the piece goes back here, its entry stays for LateEndDrag to erase.
    if (Context().Profile().drag.endDragReturnsToHolder && it->second.parent)
        piece->SetParent(it->second.parent.Get(), true);
}

void ZOrderHandler::LateEndDrag(engine::Transform* piece)
{
    auto it = _previousParents.find(piece);
    if (it == _previousParents.end() || it->second.held) return;
    if (it->second.parent) piece->SetParent(it->second.parent.Get(), true);
    _previousParents.erase(it);
}

void ZOrderHandler::LateEndDragWithAnotherParent(engine::Transform* piece, engine::Transform* parent)
{
    if (!piece || !parent) return;
    piece->SetParent(parent, true);
    // It has a holder of its own now: a later flight's end does not take it back.
    _previousParents.erase(piece);
}

} // namespace GameContents::Toolkit
