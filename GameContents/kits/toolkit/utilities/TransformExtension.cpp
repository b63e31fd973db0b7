/*
 * Applies changes to a transform's children or its own object, and reparents one component's
 * transform under another's. The child operations work on the list from GetChildren, which is
 * empty for a null transform, so they then do nothing.
 */
#include "GameContents/kits/toolkit/utilities/TransformExtension.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::Toolkit {

void TransformExtension::DestroyChildren(engine::Transform* transform, float delay)
{
    if (!transform) return;
    for (auto* child : GetChildren(transform))
        if (child) engine::Object::Destroy(child->GetSceneObject(), delay);
}

void TransformExtension::SetActiveInChildren(engine::Transform* transform, bool value)
{
    // Null children are filtered here, so they do not reach the warning in SetActive.
    for (auto* child : GetChildren(transform))
        if (child) SetActive(child, value);
}

void TransformExtension::SetActive(engine::Transform* transform, bool value)
{
    // Scenes are expected to provide the objects they switch; a missing one is skipped.
    if (!transform) {
        engine::Log::Warning(std::string("TransformExtension.SetActive(") + (value ? "true" : "false") +
                             "): no transform; skipped");
        return;
    }
    transform->GetSceneObject()->SetActive(value);
}

std::vector<engine::Transform*> TransformExtension::GetChildren(engine::Transform* transform)
{
    return transform ? transform->Children() : std::vector<engine::Transform*>{};
}

void TransformExtension::SetParentTransform(engine::Component* whom, engine::Component* where)
{
    if (!whom || !where) return;
    engine::Transform* t = whom->GetTransform();
    t->SetParent(where->GetTransform(), true);
    // Local values are relative to the parent, so they are reset only after the new parent is set;
    // the rotation is not reset.
    t->SetLocalPosition(engine::Vector3::Zero());
    t->SetLocalScale(engine::Vector3::One());
}

} // namespace GameContents::Toolkit
