/*
 * Supplies what concrete layout groups share: choosing the children to lay out, storing the
 * combined sizes per axis, computing where content starts and placing a child's rectangle. The
 * horizontal input step fills the child list, and the vertical step relies on that same list, so
 * horizontal must run first. A hash of the active children, taken at collection, later shows
 * whether the list has gone stale. Axis 0 is horizontal and axis 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>

namespace engine {
namespace {
// One ignorer that says yes is enough. A disabled behaviour has no say, while an ignorer that is
// not a Behaviour has no enabled state and so counts.
bool IgnoresLayout(SceneObject* obj)
{
    for (auto& c : obj->Components()) {
        auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get());
        if (!ig) continue;
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if ((!b || b->IsActiveAndEnabled()) && ig->IgnoreLayout()) return true;
    }
    return false;
}
} // namespace

void LayoutGroup::SetPadding(RectOffset padding)
{
    // Setting an equal value costs no rebuild.
    if (padding == _padding) return;
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment)
{
    if (alignment == _childAlignment) return;
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::CollectChildren()
{
    _rectChildren.clear();
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    for (Transform* child : rt->Children()) {
        auto* r = dynamic_cast<RectTransform*>(child);
        if (!r || !r->GetSceneObject()->ActiveInHierarchy() || IgnoresLayout(r->GetSceneObject())) continue;
        _rectChildren.push_back(r);
    }
    // Taken together with the list, so CheckChildren compares against the children as they were
    // when collected.
    _signature = ChildrenSignature();
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

float LayoutGroup::OwnSize(int axis) const
{
    RectTransform* rt = GetRectTransform();
    if (!rt) return 0;
    return axis == 0 ? rt->GetRect().width : rt->GetRect().height;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    return axis == 0 ? AnchorColumn(_childAlignment) : AnchorRow(_childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    // With an own width of 200, padding of 10 on both sides and content of 100, the surplus is 80;
    // an alignment of 0.5 then starts the content at 10 + 40 = 50. Content larger than the box
    // makes the surplus negative, which shifts the start the other way unless the alignment is 0.
    float required = requiredSpaceWithoutPadding + float(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    float surplus = OwnSize(axis) - required;
    return float(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor)
{
    if (!rect) return;
    float size = axis == 0 ? rect->SizeDelta().x : rect->SizeDelta().y;
    Vector2 ap = rect->AnchoredPosition();
    Vector2 pivot = rect->Pivot();
    // The anchored position refers to the pivot, so the pivot's share of the scaled size is added.
    // At pos 10, size 100, pivot 0.5 and scale 1, x becomes 60. Vertically, positions count down
    // from the top while y grows upwards, hence the minus signs and 1 - pivot.y: the same numbers
    // give -60.
    if (axis == 0) ap.x = pos + size * pivot.x * scaleFactor;
    else ap.y = -pos - size * (1 - pivot.y) * scaleFactor;
    rect->SetAll({0, 1}, {0, 1}, pivot, ap, rect->SizeDelta());
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor)
{
    if (!rect) return;
    Vector2 sd = rect->SizeDelta();
    Vector2 ap = rect->AnchoredPosition();
    Vector2 pivot = rect->Pivot();
    if (axis == 0) {
        // Unlike the overload without a size, this one also sets the child's size on the axis; the
        // other axis keeps its own. The size is stored unscaled, and the scale affects only the
        // position.
        sd.x = size;
        ap.x = pos + size * pivot.x * scaleFactor;
    } else {
        sd.y = size;
        ap.y = -pos - size * (1 - pivot.y) * scaleFactor;
    }
    rect->SetAll({0, 1}, {0, 1}, pivot, ap, sd);
}

void LayoutGroup::SetDirty()
{
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

std::uint64_t LayoutGroup::ChildrenSignature() const
{
    std::uint64_t h = 1469598103934665603ull;
    RectTransform* rt = GetRectTransform();
    if (!rt) return h;
    for (Transform* child : rt->Children()) {
        if (!child->GetSceneObject()->ActiveInHierarchy()) continue;
        // Multiplying after each child makes the result depend on order, so swapping two siblings
        // is noticed as well as adding or removing one.
        h ^= reinterpret_cast<std::uintptr_t>(child);
        h *= 1099511628211ull;
    }
    return h;
}

void LayoutGroup::CheckChildren()
{
    // Only CollectChildren renews the signature, so a difference keeps marking the layout until
    // the children are collected again.
    if (IsActiveAndEnabled() && ChildrenSignature() != _signature) SetDirty();
}

void LayoutGroup::OnEnable()
{
    UiRuntime::Get().layoutGroups.push_back(this);
    SetDirty();
}

void LayoutGroup::OnDisable()
{
    // Entries whose group no longer exists are dropped along with this one.
    std::erase_if(UiRuntime::Get().layoutGroups, [this](const Ref<LayoutGroup>& g) { return !g || g.Get() == this; });
    // Marks directly, because SetDirty does nothing for a group that is not active and enabled.
    if (GetSceneObject()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

} // namespace engine
