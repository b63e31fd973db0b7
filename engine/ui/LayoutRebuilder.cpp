/*
 * Queues layout roots and rebuilds them. Marking climbs from a changed rectangle to the top of its
 * chain of layout groups and stores that root once in the UiRuntime list. RebuildDirty drains the
 * list, and each root goes through four walks: calculate and control horizontally, then calculate
 * and control vertically. The rebuildingLayout flag in UiRuntime holds off new marks while this
 * runs.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>

namespace engine {
namespace {
bool Usable(Component* c)
{
    // Components that are not Behaviours have no enabled state, so they count as usable.
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->IsActiveAndEnabled();
}

template <class T>
bool HasUsable(const RectTransform* rect)
{
    if (!rect) return false;
    for (auto& c : rect->GetSceneObject()->Components())
        if (dynamic_cast<T*>(c.get()) && Usable(c.get())) return true;
    return false;
}

template <class T>
std::vector<T*> Usables(const RectTransform* rect)
{
    std::vector<T*> out;
    for (auto& c : rect->GetSceneObject()->Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && Usable(c.get())) out.push_back(t);
    return out;
}

int DepthOf(const Transform* t)
{
    // A transform without a parent has depth 1, its child 2.
    int d = 0;
    for (; t; t = t->Parent()) ++d;
    return d;
}

// Children first, so groups read finished input from their children.
void Calculate(RectTransform* rect, bool horizontal)
{
    if (!rect || !rect->GetSceneObject()->ActiveInHierarchy()) return;
    auto elements = Usables<ILayoutElement>(rect);
    // The walk stops at an object with neither a layout element nor a group, so nothing below it
    // is calculated from here.
    if (elements.empty() && !HasUsable<ILayoutGroup>(rect)) return;
    // Iterates over a copy, so a change to the child list during the calls does not break the
    // loop.
    for (Transform* child : std::vector<Transform*>(rect->Children())) Calculate(dynamic_cast<RectTransform*>(child), horizontal);
    for (auto* e : Usables<ILayoutElement>(rect)) horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
}

// Parents first: a fitter sizes its own rectangle before its group places the children.
void Control(RectTransform* rect, bool horizontal)
{
    if (!rect || !rect->GetSceneObject()->ActiveInHierarchy()) return;
    auto controllers = Usables<ILayoutController>(rect);
    // Without a controller nothing here sets rectangles, and the descent ends.
    if (controllers.empty()) return;
    for (auto* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    // The components are looked up again, since the self controllers have just run and may have
    // changed what is usable.
    for (auto* c : Usables<ILayoutController>(rect))
        if (!dynamic_cast<ILayoutSelfController*>(c)) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    for (Transform* child : std::vector<Transform*>(rect->Children())) Control(dynamic_cast<RectTransform*>(child), horizontal);
}
} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect)
{
    if (!rect || !Engine::HasCurrent() || !rect->GetSceneObject()) return;
    auto& ui = UiRuntime::Get();
    // Rectangles moved by a running rebuild would otherwise queue their own layout again.
    if (ui.rebuildingLayout) return;
    RectTransform* root = rect;
    // The climb stops at the first parent without a usable group. If B and its child C have groups
    // but B's parent has none, a change in C's child D marks B.
    for (RectTransform* p = rect->ParentRectTransform(); p && HasUsable<ILayoutGroup>(p); p = p->ParentRectTransform()) root = p;
    // With no controller on the root there is nothing that would apply a layout.
    if (!HasUsable<ILayoutController>(root)) return;
    for (auto& r : ui.dirtyLayoutRoots)
        if (r.Get() == root) return;
    ui.dirtyLayoutRoots.push_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root)
{
    if (!root) return;
    auto& ui = UiRuntime::Get();
    // A nested call leaves the flag set; only the call that raised it lowers it.
    bool outer = !ui.rebuildingLayout;
    ui.rebuildingLayout = true;
    // Widths are final before any vertical input is calculated, so a height may depend on the
    // width, as with wrapped text.
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
    if (outer) ui.rebuildingLayout = false;
    // This root is now up to date, so a pending request for it is dropped, along with dead
    // references.
    std::erase_if(ui.dirtyLayoutRoots, [root](const Ref<RectTransform>& r) { return !r || r.Get() == root; });
}

void LayoutRebuilder::RebuildDirty()
{
    auto& ui = UiRuntime::Get();
    // A rebuild can dirty other roots (a fitter's size seen by an outer group); a few passes settle it.
    for (int pass = 0; pass < 4 && !ui.dirtyLayoutRoots.empty(); ++pass) {
        std::vector<Ref<RectTransform>> roots;
        // Swapping empties the shared list first, so rebuilds can add to it or erase from it
        // without disturbing this loop.
        roots.swap(ui.dirtyLayoutRoots);
        std::vector<RectTransform*> live;
        for (auto& r : roots)
            if (r) live.push_back(r.Get());
        // Outer roots go first, because they may resize the inner ones; equal depths keep the
        // order in which they were marked.
        std::stable_sort(live.begin(), live.end(), [](RectTransform* a, RectTransform* b) { return DepthOf(a) < DepthOf(b); });
        for (RectTransform* r : live) ForceRebuildLayoutImmediate(r);
    }
}

} // namespace engine
