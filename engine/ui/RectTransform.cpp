/*
 * Derives a rectangle and a local position from anchors, pivot, anchored position and size delta.
 * Most setters store their values and call Recalculate, which passes a changed rectangle on to
 * child rect transforms and reports a changed size to the object's UI components and the layout
 * rebuilder. OnTransformChanged works the other way, turning an outside change of the local
 * position into an anchored position. The per-thread g_syncDepth keeps the two directions apart,
 * so each local position written here has to happen while it is raised.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

#include <cmath>

namespace engine {
namespace {
// While a rect transform writes its own local position, the change notifications that reach it
// and its children are not edits to read back into anchored positions.
thread_local int g_syncDepth = 0;

bool Differs(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) > 1e-5f || std::fabs(a.y - b.y) > 1e-5f; }

// Walks the whole subtree, parents before children, and also tells disabled components, since they
// too may hold on to something found through the old parent chain.
void NotifyParentChanged(Transform* t)
{
    for (auto& c : t->GetSceneObject()->Components())
        if (auto* ui = dynamic_cast<UIBehaviour*>(c.get())) {
            ui->OnTransformParentChanged();
            ui->OnCanvasHierarchyChanged();
        }
    for (Transform* child : t->Children()) NotifyParentChanged(child);
}
} // namespace

RectTransform::RectTransform() = default;

RectTransform* RectTransform::ParentRectTransform() const { return dynamic_cast<RectTransform*>(Parent()); }

engine::Rect RectTransform::ParentRect() const
{
    if (auto* p = ParentRectTransform()) return p->_rect;
    return {};
}

// Gives the pivot's place in the parent's local space, whose origin is the parent's pivot. With a
// parent x range of -100 to 100, anchors 0 and 1, pivot 0.5 and anchored x 10, the reference point
// is 0 and the result 10.
Vector2 RectTransform::ComputeLocalPosition(const engine::Rect& parent) const
{
    Vector2 aMin = parent.Min() + Vector2::Scale(_anchorMin, parent.Size());
    Vector2 aMax = parent.Min() + Vector2::Scale(_anchorMax, parent.Size());
    return aMin + Vector2::Scale(aMax - aMin, _pivot) + _anchoredPosition;
}

void RectTransform::Recalculate()
{
    const engine::Rect parent = ParentRect();
    Vector2 aMin = parent.Min() + Vector2::Scale(_anchorMin, parent.Size());
    Vector2 aMax = parent.Min() + Vector2::Scale(_anchorMax, parent.Size());
    // With a parent 200 wide, anchors at 0.25 and 0.75 span 100; a size delta of 20 makes the
    // width 120, and pivot 0.5 puts the left side at -60.
    Vector2 size = (aMax - aMin) + _sizeDelta;
    engine::Rect next(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
    bool sizeChanged = Differs(next.Size(), _rect.Size());
    // A new pivot shifts the rectangle without resizing it: the children must then be placed
    // again, but no size change is reported.
    bool rectChanged = sizeChanged || Differs(next.Position(), _rect.Position());
    // Kept clip rectangles follow even the smallest change.
    if (next.x != _rect.x || next.y != _rect.y || next.width != _rect.width || next.height != _rect.height)
        GeometryChanged();
    // Has to be stored before the children recalculate, because they read it through ParentRect.
    // The recursion ends at a child whose own rectangle stays the same.
    _rect = next;
    ApplyLocalPosition(ComputeLocalPosition(parent));
    if (rectChanged)
        for (Transform* child : Children())
            if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->Recalculate();
    // Comes after the children, so that a component reacting to the new size finds the rectangles
    // below already up to date.
    if (sizeChanged) DimensionsChanged();
}

// Leaves z alone and skips differences within 1e-5, which spares needless change notifications.
// The guard is a counter, so a nested write that ends does not lift the guard of the outer one.
void RectTransform::ApplyLocalPosition(Vector2 position)
{
    Vector3 lp = LocalPosition();
    if (!Differs({lp.x, lp.y}, position)) return;
    ++g_syncDepth;
    SetLocalPosition({position.x, position.y, lp.z});
    --g_syncDepth;
}

void RectTransform::DimensionsChanged()
{
    SceneObject* obj = GetSceneObject();
    if (!obj) return;
    for (auto& c : obj->Components())
        if (auto* ui = dynamic_cast<UIBehaviour*>(c.get()); ui && ui->IsActiveAndEnabled()) ui->OnRectTransformDimensionsChange();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnTransformChanged()
{
    if (g_syncDepth > 0) return;
    // Someone set the local (or world) position: keep it by moving the anchored position.
    Vector3 lp = LocalPosition();
    Vector2 expected = ComputeLocalPosition(ParentRect());
    // If the layout expects x 10 and someone sets 15, the anchored x grows by 5, and the next
    // Recalculate arrives at 15 again. The rectangle itself does not depend on the anchored
    // position and needs no update.
    if (Differs({lp.x, lp.y}, expected)) _anchoredPosition += Vector2(lp.x, lp.y) - expected;
}

void RectTransform::OnParentChanged()
{
    // The anchors now refer to another rectangle, so this runs before the components below are
    // told and can ask for sizes.
    Recalculate();
    if (GetSceneObject()) {
        NotifyParentChanged(this);
        LayoutRebuilder::MarkLayoutForRebuild(this);
    }
}

void RectTransform::OnChildrenChanged()
{
    if (GetSceneObject()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::SetAnchorMin(Vector2 v)
{
    _anchorMin = v;
    Recalculate();
}

void RectTransform::SetAnchorMax(Vector2 v)
{
    _anchorMax = v;
    Recalculate();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    Recalculate();
}

void RectTransform::SetPivot(Vector2 v)
{
    _pivot = v;
    Recalculate();
}

void RectTransform::SetAnchoredPosition(Vector2 v)
{
    _anchoredPosition = v;
    // Neither size nor pivot changes here, so moving the local position is enough and the children
    // keep their rectangles.
    ApplyLocalPosition(ComputeLocalPosition(ParentRect()));
}

void RectTransform::SetAnchoredPosition3D(Vector3 v)
{
    _anchoredPosition = {v.x, v.y};
    Vector2 p = ComputeLocalPosition(ParentRect());
    // Writes directly instead of through ApplyLocalPosition, which keeps the old z and would skip
    // a change in z alone.
    ++g_syncDepth;
    SetLocalPosition({p.x, p.y, v.z});
    --g_syncDepth;
}

void RectTransform::SetSizeDelta(Vector2 v)
{
    _sizeDelta = v;
    Recalculate();
}

void RectTransform::SetAll(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta)
{
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    Recalculate();
}

Vector2 RectTransform::OffsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }

void RectTransform::SetOffsetMin(Vector2 v)
{
    // Moves the lower left corner while the upper right one stays. With size 100, pivot 0.5 and
    // anchored position 0, going from -50 to -30 gives offset 20, size 80 and position 10, so the
    // corners are at -30 and 50.
    Vector2 offset = v - (_anchoredPosition - Vector2::Scale(_sizeDelta, _pivot));
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
    Recalculate();
}

Vector2 RectTransform::OffsetMax() const { return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot); }

void RectTransform::SetOffsetMax(Vector2 v)
{
    // The mirror case, weighted by the pivot itself: from size 100 around 0, moving the corner
    // from 50 to 70 gives size 120 and position 10, and the lower corner stays at -50.
    Vector2 offset = v - (_anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot));
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    Recalculate();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    int i = int(axis);
    // The anchors' span already supplies part of the size. For a size of 130 in a parent 200 wide
    // with a span of 0.5, the delta is 130 - 100 = 30.
    float parentSize = i == 0 ? ParentRect().width : ParentRect().height;
    float span = i == 0 ? (_anchorMax.x - _anchorMin.x) : (_anchorMax.y - _anchorMin.y);
    Vector2 sd = _sizeDelta;
    (i == 0 ? sd.x : sd.y) = size - parentSize * span;
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    // Just the axis across the named edge is changed. Both anchors go to that edge, so the size
    // delta equals the size. Right edge, inset 10, size 50 and pivot 0.5 give position -35, which
    // puts the right side 10 inside the parent.
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = end ? 1.0f : 0.0f;
    auto set = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    auto get = [axis](Vector2 v) { return axis == 0 ? v.x : v.y; };
    set(_anchorMin, anchorValue);
    set(_anchorMax, anchorValue);
    set(_sizeDelta, size);
    float p = get(_pivot);
    set(_anchoredPosition, end ? -inset - size * (1 - p) : inset + size * p);
    Recalculate();
}

std::array<Vector3, 4> RectTransform::LocalCorners() const
{
    float x0 = _rect.XMin(), y0 = _rect.YMin(), x1 = _rect.XMax(), y1 = _rect.YMax();
    return {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    auto corners = LocalCorners();
    Matrix4x4 m = LocalToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint(c);
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const
{
    auto c = WorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[size_t(i)];
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const
{
    auto c = LocalCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[size_t(i)];
}

// Visits children even where this rectangle did not change, unlike Recalculate; it descends
// through rect transform children.
void RectTransform::ForceUpdateRectTransforms()
{
    Recalculate();
    for (Transform* child : Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->ForceUpdateRectTransforms();
}

} // namespace engine
