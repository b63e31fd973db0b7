#pragma once
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

// Alpha, interactivity and hit blocking for a whole subtree. Groups multiply down the
// hierarchy until one ignores its parents.
class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
public:
    using ComponentKindOf = CanvasGroup;
    static constexpr std::uint32_t kComponentKind = ComponentKinds::CanvasGroup;
    CanvasGroup() { AddKind(kComponentKind); }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Component* eventCamera) const override;

    // Product of the enabled groups' alpha at and above `transform`.
    static float GroupAlpha(const Transform* transform);
    // The enabled groups at and above `transform` whose alpha reaches it, nearest first, and
    // the product of their alpha.
    static void GroupsOver(const Transform* transform, std::vector<const CanvasGroup*>& out);
    static float AlphaOf(const std::vector<const CanvasGroup*>& groups);
    // False when an enabled group at or above `transform` is not interactable.
    static bool GroupsAllowInteraction(const Transform* transform);

    template <class V>
    void Fields(V& v)
    {
        v("_alpha", _alpha)("_interactable", _interactable)("_blocksRaycasts", _blocksRaycasts)(
            "_ignoreParentGroups", _ignoreParentGroups);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
