/*
 * Declares a layout group whose two protected passes take the axis and the direction as separate
 * arguments, so the same pair can serve a row or a column. The settings that differ by axis are
 * kept as width and height pairs. GetChildSizes takes the chosen control and expand flags as
 * arguments, so its caller decides which of a pair applies.
 */
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column: spacing between them, and per axis whether the group sets
// their size (from their layout input) and whether they share the spare space.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool ChildForceExpandWidth() const { return _forceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    bool ChildForceExpandHeight() const { return _forceExpandHeight; }
    void SetChildForceExpandHeight(bool value);
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool value);
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool value);
    bool ChildScaleWidth() const { return _scaleWidth; }
    void SetChildScaleWidth(bool value);
    bool ChildScaleHeight() const { return _scaleHeight; }
    void SetChildScaleHeight(bool value);
    bool ReverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool value);

    // Hands each setting to the visitor as a name and a reference. Padding and alignment are
    // listed here because no base Fields is called. The visitor's call must return something
    // callable in turn, or the chain does not compile.
    template <class V>
    void Fields(V& v)
    {
        v("_padding.left", _padding.left)("_padding.right", _padding.right)("_padding.top", _padding.top)(
            "_padding.bottom", _padding.bottom)("_childAlignment", _childAlignment)("_spacing", _spacing)(
            "_forceExpandWidth", _forceExpandWidth)("_forceExpandHeight", _forceExpandHeight)("_controlWidth",
                                                                                              _controlWidth)(
            "_controlHeight", _controlHeight)("_scaleWidth", _scaleWidth)("_scaleHeight", _scaleHeight)("_reverse",
                                                                                                        _reverse);
    }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float _spacing = 0;
    // By default the group sets both sizes of its children and stretches them, and their scale is
    // left out.
    bool _forceExpandWidth = true;
    bool _forceExpandHeight = true;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _scaleWidth = false;
    bool _scaleHeight = false;
    bool _reverse = false;

private:
    // The three results for one child on one axis come back through the references.
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
};

} // namespace engine
