#pragma once
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace PelloMi::detail {

// The object's own component, then (with `recursively`) every other one in its active subtree.
template <class T, class F>
void ForEach(engine::GameObject* obj, bool recursively, F apply)
{
    if (!obj) return;
    T* own = obj->GetComponent<T>();
    if (own) apply(own);
    if (!recursively) return;
    for (T* component : obj->GetComponentsInChildren<T>())
        if (component != own) apply(component);
}

template <class T>
void Recolor(engine::GameObject* obj, engine::Color color, bool recursively)
{
    ForEach<T>(obj, recursively, [color](T* c) { c->SetColor(color); });
}

template <class T, class Get>
void Refade(engine::GameObject* obj, float opacity, bool recursively, Get get)
{
    ForEach<T>(obj, recursively, [opacity, get](T* c) { c->SetColor(get(*c).WithAlpha(opacity)); });
}

// Sets the order in layer of the object's mesh renderer, if it has one (kept apart from the
// skeleton code, whose headers clash with the renderer's).
void SetMeshRendererSortingOrder(engine::GameObject* obj, int order);

} // namespace PelloMi::detail
