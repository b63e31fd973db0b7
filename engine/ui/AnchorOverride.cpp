/*
 * Turns the current anchor set into anchors on the object's own rect transform. TargetAnchors
 * measures each live reference in the parent's space and merges them into one rectangle of parent
 * fractions. Apply compares that with the present anchors and writes only a difference. With no
 * usable index, parent or target the result is empty and the rectangle keeps its last layout.
 */
#include "engine/ui/AnchorOverride.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void AnchorOverride::SetCurrentIndex(int index)
{
    // The index is stored unchecked; one outside the list yields no anchors, so Apply then changes
    // nothing.
    _current = index;
    Apply();
}

AnchorSet* AnchorOverride::CurrentAnchorSet()
{
    if (_current < 0 || _current >= int(_anchorSets.size())) return nullptr;
    // Points into the vector, so adding or removing sets can leave the pointer dangling.
    return &_anchorSets[size_t(_current)];
}

std::optional<Rect> AnchorOverride::TargetAnchors() const
{
    if (_current < 0 || _current >= int(_anchorSets.size())) return std::nullopt;
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    RectTransform* parent = self ? self->ParentRectTransform() : nullptr;
    if (!parent) return std::nullopt;
    const Rect area = parent->GetRect();
    // Both sides are divisors below.
    if (area.width == 0 || area.height == 0) return std::nullopt;
    bool any = false;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // With a parent spanning -100 to 100 and a target spanning -50 to 50, the whole target gives
    // 0.25 to 0.75; a reference max.x of 0.5 ends at 0, which gives 0.5.
    for (const auto& reference : _anchorSets[size_t(_current)].references) {
        const RectTransform* target = reference.target.Get();
        if (!target) continue;
        // The target's lower left and upper right, moved into the parent's space.
        const auto corners = target->WorldCorners();
        const Vector3 low = parent->InverseTransformPoint(corners[0]), high = parent->InverseTransformPoint(corners[2]);
        const float x0 = low.x + (high.x - low.x) * reference.min.x, x1 = low.x + (high.x - low.x) * reference.max.x;
        const float y0 = low.y + (high.y - low.y) * reference.min.y, y1 = low.y + (high.y - low.y) * reference.max.y;
        // A mirrored target or a min above max swaps the two ends, so they are ordered before the
        // merge.
        const float fx0 = (std::min(x0, x1) - area.x) / area.width, fx1 = (std::max(x0, x1) - area.x) / area.width;
        const float fy0 = (std::min(y0, y1) - area.y) / area.height, fy1 = (std::max(y0, y1) - area.y) / area.height;
        // The first live reference seeds the bounds; merging with the initial zeros would stretch
        // the span to the parent's lower corner.
        if (!any) {
            xMin = fx0, yMin = fy0, xMax = fx1, yMax = fy1;
            any = true;
        } else {
            xMin = std::min(xMin, fx0), yMin = std::min(yMin, fy0), xMax = std::max(xMax, fx1), yMax = std::max(yMax, fy1);
        }
    }
    if (!any) return std::nullopt;
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

void AnchorOverride::Apply()
{
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    if (!self) return;
    const auto anchors = TargetAnchors();
    if (!anchors) return;
    const Vector2 min = anchors->Min(), max = anchors->Max();
    // Unchanged anchors are not set again: every set recomputes the rectangles below.
    if (self->AnchorMin() == min && self->AnchorMax() == max && self->AnchoredPosition() == Vector2{} &&
        self->SizeDelta() == Vector2{})
        return;
    // Zero position and size offsets make the edges coincide with the anchors, whatever the pivot.
    self->SetAll(min, max, self->Pivot(), {0, 0}, {0, 0});
}

} // namespace engine
