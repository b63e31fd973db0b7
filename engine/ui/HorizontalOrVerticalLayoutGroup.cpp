/*
 * Does the layout work shared by rows and columns, with axis 0 for width and axis 1 for height.
 * CalcAlongAxis gathers the children's sizes into the group's minimum, preferred and flexible
 * totals; SetChildrenAlongAxis reads those totals back to share out the actual size, so the totals
 * for an axis must be computed before its children are placed. Both get each child's figures from
 * GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/Maths.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

// Generates a setter that marks the layout dirty only on a real change, so setting the same value
// again costs no new layout.
#define VELMORA_HVLG_SETTER(Name, field)                                                                                     \
    void HorizontalOrVerticalLayoutGroup::Set##Name(bool value)                                                            \
    {                                                                                                                      \
        if (field == value) return;                                                                                        \
        field = value;                                                                                                     \
        SetDirty();                                                                                                        \
    }
VELMORA_HVLG_SETTER(ChildForceExpandWidth, _forceExpandWidth)
VELMORA_HVLG_SETTER(ChildForceExpandHeight, _forceExpandHeight)
VELMORA_HVLG_SETTER(ChildControlWidth, _controlWidth)
VELMORA_HVLG_SETTER(ChildControlHeight, _controlHeight)
VELMORA_HVLG_SETTER(ChildScaleWidth, _scaleWidth)
VELMORA_HVLG_SETTER(ChildScaleHeight, _scaleHeight)
VELMORA_HVLG_SETTER(ReverseArrangement, _reverse)
#undef VELMORA_HVLG_SETTER

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing)
{
    if (spacing == _spacing) return;
    _spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const
{
    // A child whose size the group doesn't control counts with its own size as both minimum and
    // preferred.
    if (!controlSize) {
        min = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives each child a weight of at least 1 in the surplus, while larger
    // weights stand. It applies to uncontrolled children too: their slot grows, though they keep
    // their size.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    float combinedPadding = float(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    bool controlSize = axis == 0 ? _controlWidth : _controlHeight;
    bool useScale = axis == 0 ? _scaleWidth : _scaleHeight;
    bool forceExpand = axis == 0 ? _forceExpandWidth : _forceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when measuring across the line of children: the width of a column or the height of a
    // row.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float s = axis == 0 ? child->LocalScale().x : child->LocalScale().y;
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        // Across the line the largest child decides; along it sizes add up. With padding 10,
        // spacing 5 and minimums of 50 and 80, across gives 90 and along gives 10 + 55 + 85 - 5 =
        // 145.
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after every child, and the last has no gap behind it. An empty
    // group added none, so its total stays the bare padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    float size = OwnSize(axis);
    bool controlSize = axis == 0 ? _controlWidth : _controlHeight;
    bool useScale = axis == 0 ? _scaleWidth : _scaleHeight;
    bool forceExpand = axis == 0 ? _forceExpandWidth : _forceExpandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float padding = float(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const auto& children = RectChildren();
    auto scaleOf = [&](RectTransform* c) {
        return useScale ? (axis == 0 ? c->LocalScale().x : c->LocalScale().y) : 1.0f;
    };
    if (alongOtherAxis) {
        float innerSize = size - padding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = scaleOf(child);
            // A flexible child may fill the inner size, others stop at their preferred size. With
            // size 200, padding 20, minimum 50 and preferred 120, the result is 180 if flexible
            // and 120 if not. A minimum above the inner size wins, and the child then overflows.
            float required = Maths::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                // The child keeps its size and is aligned within its slot: a slot of 180, a child
                // of 100 and an alignment of 0.5 shift it by 40.
                float offsetInCell = (required - own) * alignmentOnAxis;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }
    float pos = float(axis == 0 ? _padding.left : _padding.top);
    float itemFlexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With no flexible child, the surplus goes into aligning the whole line. Otherwise it is
        // divided by weight: a surplus of 100 over weights 1 and 3 gives 25 per unit, so 25 and
        // 75. The padding is taken off because the total includes it.
        if (GetTotalFlexibleSize(axis) == 0) pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        else if (GetTotalFlexibleSize(axis) > 0) itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Says how far the children get from minimum to preferred size: totals of 100 and 200 in a
    // size of 150 give 0.5. The test avoids dividing by zero, and the clamp keeps children at
    // their minimum when even that doesn't fit.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Maths::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    const int count = int(children.size());
    for (int k = 0; k < count; ++k) {
        // Reversing only changes which child is taken next; positions still advance from the left
        // or top.
        RectTransform* child = children[size_t(_reverse ? count - 1 - k : k)];
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = scaleOf(child);
        float childSize = Maths::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            float offsetInCell = (childSize - own) * alignmentOnAxis;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled slot, not the child's own size, so an uncontrolled child smaller
        // than its slot leaves the following ones in place.
        pos += childSize * scale + _spacing;
    }
}

} // namespace engine
