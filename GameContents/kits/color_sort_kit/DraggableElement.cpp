/*
 * Keeps a piece's home position and its original place among its siblings, so that a drag can lift
 * it to the front and later put it back. Both are recorded at the start.
 */
#include "GameContents/kits/color_sort_kit/DraggableElement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace GameContents::ColorSortKit {

void DraggableElement::Start()
{
    if (!_initPositionTransform) _initPositionTransform = GetTransform();
    _initPosition = _initPositionTransform->Position();
    InitSiblingIndex();
    if (addsBoxCollider && !GetSceneObject()->GetComponent<engine::BoxCollider2D>())
        GetSceneObject()->AddComponent<engine::BoxCollider2D>();
}

void DraggableElement::SetInitPositionTransform(engine::Transform* tr)
{
    // A null transform clears the reference but keeps the last stored position.
    _initPositionTransform = tr;
    if (tr) _initPosition = tr->Position();
}

bool DraggableElement::Accepts(const engine::SceneObject* slot) const
{
    for (auto& s : slotObjects)
        if (s.Get() == slot) return true;
    return false;
}

void DraggableElement::InitSiblingIndex()
{
    if (!_initSiblingIndex) _initSiblingIndex = GetTransform()->GetSiblingIndex();
}

void DraggableElement::ChangeObjectLayerToFront()
{
    // Records the original index before it is overwritten, in case this runs before Start. Later
    // calls leave the recorded value alone.
    InitSiblingIndex();
    GetTransform()->SetSiblingIndex(_maxSiblingIndex);
}

void DraggableElement::ChangeObjectLayerToDefault()
{
    InitSiblingIndex();
    GetTransform()->SetSiblingIndex(*_initSiblingIndex);
}

} // namespace GameContents::ColorSortKit
