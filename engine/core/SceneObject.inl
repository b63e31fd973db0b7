#pragma once
// Template members of SceneObject and Component that need both complete.
#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<SceneObject*> all;
    const_cast<SceneObject*>(this)->CollectHierarchy(all, includeInactive);
    for (auto* obj : all)
        if (auto* c = obj->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<SceneObject*> all;
    const_cast<SceneObject*>(this)->CollectHierarchy(all, includeInactive);
    std::vector<T*> out;
    for (auto* obj : all)
        for (auto* c : obj->GetComponents<T>()) out.push_back(c);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const
{
    for (Transform* t = _transform; t; t = t->Parent()) {
        SceneObject* obj = t->GetSceneObject();
        if (!includeInactive && !obj->ActiveInHierarchy()) continue;
        if (auto* c = obj->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* SceneObject::FindObjectOfType(bool includeInactive)
{
    for (auto* obj : AllObjects(includeInactive))
        if (auto* c = obj->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> out;
    for (auto* obj : AllObjects(includeInactive))
        for (auto* c : obj->GetComponents<T>()) out.push_back(c);
    return out;
}

template <class TTransform>
SceneObject* SceneObject::CreateWith(std::string name, Transform* parent)
{
    return new SceneObject(std::move(name), std::make_unique<TTransform>(), parent);
}

template <class T> T* Component::GetComponent() const { return _sceneObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inactive) const
{
    return _sceneObject->GetComponentInChildren<T>(inactive);
}
template <class T> T* Component::GetComponentInParent(bool inactive) const
{
    return _sceneObject->GetComponentInParent<T>(inactive);
}
template <class T> std::vector<T*> Component::GetComponents() const { return _sceneObject->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inactive) const
{
    return _sceneObject->GetComponentsInChildren<T>(inactive);
}

} // namespace engine
