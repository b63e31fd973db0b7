#pragma once
// Template members of GameObject and Component that need both complete.
#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<GameObject*> all;
    const_cast<GameObject*>(this)->CollectHierarchy(all, includeInactive);
    for (auto* go : all)
        if (auto* c = go->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<GameObject*> all;
    const_cast<GameObject*>(this)->CollectHierarchy(all, includeInactive);
    std::vector<T*> out;
    for (auto* go : all)
        for (auto* c : go->GetComponents<T>()) out.push_back(c);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (Transform* t = _transform; t; t = t->Parent()) {
        GameObject* go = t->GetGameObject();
        if (!includeInactive && !go->ActiveInHierarchy()) continue;
        if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive)
{
    for (auto* go : AllObjects(includeInactive))
        if (auto* c = go->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> out;
    for (auto* go : AllObjects(includeInactive))
        for (auto* c : go->GetComponents<T>()) out.push_back(c);
    return out;
}

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent)
{
    return new GameObject(std::move(name), std::make_unique<TTransform>(), parent);
}

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inactive) const
{
    return _gameObject->GetComponentInChildren<T>(inactive);
}
template <class T> T* Component::GetComponentInParent(bool inactive) const
{
    return _gameObject->GetComponentInParent<T>(inactive);
}
template <class T> std::vector<T*> Component::GetComponents() const { return _gameObject->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inactive) const
{
    return _gameObject->GetComponentsInChildren<T>(inactive);
}

} // namespace engine
