#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

#include <array>

namespace engine {

class Canvas;

// A transform with a rectangle laid out inside its parent's rectangle: anchors (fractions of
// the parent rectangle), a pivot (fraction of its own), the anchored position (the pivot's
// offset from the anchor reference point) and the size delta (size beyond the anchors' span).
// The local position follows from these; setting the local or world position moves the
// anchored position instead, so tweens and drags on either stay consistent.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v);
    Vector3 AnchoredPosition3D() const { return {_anchoredPosition.x, _anchoredPosition.y, LocalPosition().z}; }
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // Sets everything at once, with one recomputation.
    void SetAll(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);
    // Anchors (0,0)-(1,1) with no offsets: fills the parent.
    void Stretch() { SetAll({0, 0}, {1, 1}, _pivot, {0, 0}, {0, 0}); }

    // The layout as documents and copies carry it, applied with one recomputation.
    template <class V>
    void Fields(V& v)
    {
        Vector2 anchorMin = _anchorMin, anchorMax = _anchorMax, pivot = _pivot, position = _anchoredPosition,
                size = _sizeDelta;
        v("_anchorMin", anchorMin)("_anchorMax", anchorMax)("_pivot", pivot)("_anchoredPosition", position)(
            "_sizeDelta", size);
        if (anchorMin != _anchorMin || anchorMax != _anchorMax || pivot != _pivot || position != _anchoredPosition ||
            size != _sizeDelta)
            SetAll(anchorMin, anchorMax, pivot, position, size);
    }

    // Corners relative to the anchors: lower left and upper right.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (the pivot at the origin).
    engine::Rect GetRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }

    // Size along an axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, `size` across.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;
    void GetWorldCorners(Vector3 corners[4]) const;
    void GetLocalCorners(Vector3 corners[4]) const;

    RectTransform* ParentRectTransform() const;
    // Recomputes this rectangle and every rectangle below it.
    void ForceUpdateRectTransforms();

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    engine::Rect ParentRect() const;
    Vector2 ComputeLocalPosition(const engine::Rect& parent) const;
    void Recalculate();
    void ApplyLocalPosition(Vector2 position);
    void DimensionsChanged();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    engine::Rect _rect{-50, -50, 100, 100};
};

} // namespace engine
