/*
 * Stores settings for a subtree and answers queries by walking from a transform up through its
 * parents. No result is cached on the objects below, so a query sees the current values.
 * Interactable and ignore-parents changes, enabling and disabling are also broadcast downwards,
 * while alpha and hit blocking are just stored.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha)
{
    alpha = Maths::Clamp01(alpha);
    if (alpha == _alpha) return;
    _alpha = alpha;
}

void CanvasGroup::SetInteractable(bool value)
{
    if (value == _interactable) return;
    _interactable = value;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    if (value == _ignoreParentGroups) return;
    _ignoreParentGroups = value;
    SceneObject::StructureChanged(); // the groups whose alpha reaches the graphics below
    Changed();
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Component*) const { return _blocksRaycasts; }

void CanvasGroup::OnEnable() { Changed(); }
void CanvasGroup::OnDisable() { Changed(); }

void CanvasGroup::Changed()
{
    // Selectables below show their disabled state at once.
    if (GetSceneObject() && GetSceneObject()->ActiveInHierarchy()) BroadcastCanvasGroupChanged(GetSceneObject());
}

// A group that ignores its parents is added before the walk stops, so its own alpha still counts.
// With alpha 0.5 under a parent of 0.2 the result is 0.1, or 0.5 if the lower group ignores
// parents.
void CanvasGroup::GroupsOver(const Transform* transform, std::vector<const CanvasGroup*>& out)
{
    out.clear();
    for (const Transform* t = transform; t; t = t->Parent()) {
        for (auto& c : t->GetSceneObject()->Components()) {
            // The kind check is what makes the static cast below valid.
            if (!c->IsKind(kComponentKind)) continue;
            auto* g = static_cast<const CanvasGroup*>(c.get());
            if (!g->Enabled()) continue;
            out.push_back(g);
            if (g->_ignoreParentGroups) return;
        }
    }
}

float CanvasGroup::GroupAlpha(const Transform* transform)
{
    std::vector<const CanvasGroup*> groups;
    GroupsOver(transform, groups);
    return AlphaOf(groups);
}

// An empty list gives 1, fully opaque.
float CanvasGroup::AlphaOf(const std::vector<const CanvasGroup*>& groups)
{
    float alpha = 1;
    for (const CanvasGroup* g : groups) alpha *= g->_alpha;
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const Transform* transform)
{
    for (const Transform* t = transform; t; t = t->Parent()) {
        for (auto& c : t->GetSceneObject()->Components()) {
            if (!c->IsKind(kComponentKind)) continue;
            auto* g = static_cast<const CanvasGroup*>(c.get());
            if (!g->Enabled()) continue;
            // Tested before the ignore flag: a group that blocks interaction does so even when it
            // ignores its parents.
            if (!g->_interactable) return false;
            if (g->_ignoreParentGroups) return true;
        }
    }
    return true;
}

} // namespace engine
