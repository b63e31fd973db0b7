#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

class Transform;

// A deep copy of `original` and its subtree, named "<name>(Clone)". Registered components are
// copied through their fields; references into the copied tree point at the copy, references
// out of it are kept. Awake of the copy runs after all its fields are set. Null for null.
SceneObject* Instantiate(SceneObject* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
SceneObject* Instantiate(SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

namespace detail {
Component* CopiedCounterpart(SceneObject* original, Component* component, SceneObject* copy);
}

// Copies the component's object and returns the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T* component, Transform* parent = nullptr)
{
    if (!component) return nullptr;
    SceneObject* copy = Instantiate(component->GetSceneObject(), parent);
    return copy ? dynamic_cast<T*>(detail::CopiedCounterpart(component->GetSceneObject(), component, copy)) : nullptr;
}

} // namespace engine
