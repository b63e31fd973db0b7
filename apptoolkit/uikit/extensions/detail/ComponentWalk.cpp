/*
 * Sets a mesh renderer's sorting order, and does nothing for a null object or a missing renderer.
 */
#include "apptoolkit/uikit/extensions/detail/ComponentWalk.h"

#include "engine/render/MeshRenderer.h"

namespace PelloMi::detail {

void SetMeshRendererSortingOrder(engine::GameObject* obj, int order)
{
    if (!obj) return;
    if (auto* renderer = obj->GetComponent<engine::MeshRenderer>()) renderer->SetSortingOrder(order);
}

} // namespace PelloMi::detail
