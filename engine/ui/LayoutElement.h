/*
 * Holds fixed layout numbers for one object. Nothing is measured here: setters store a value and
 * mark the layout dirty, and the layout code reads the getters when it next rebuilds.
 */
#pragma once
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Overrides the layout input of its object: any size set to 0 or more wins over the object's
// other elements (priority 1); -1 leaves it to them. Can take the object out of layout.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    // LayoutGroup asks this while collecting its children; true keeps the object out of the
    // group's list, provided this component is active and enabled.
    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value);
    // Both calculation steps stay empty because the values are set from outside and do not depend
    // on the children.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float v);
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float v);
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float v);
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float v);
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float v);
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float v);
    int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int v);

    template <class V>
    void Fields(V& v)
    {
        // The calls are chained, so the visitor must return something callable. It receives the
        // fields themselves, so a visitor that writes to them bypasses SetDirty.
        v("_ignoreLayout", _ignoreLayout)("_minWidth", _minWidth)("_minHeight", _minHeight)("_preferredWidth",
                                                                                            _preferredWidth)(
            "_preferredHeight", _preferredHeight)("_flexibleWidth", _flexibleWidth)("_flexibleHeight", _flexibleHeight)(
            "_layoutPriority", _layoutPriority);
    }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    void SetDirty();
    bool _ignoreLayout = false;
    // Negative means not set, because LayoutUtility skips such values; 0 is a real override.
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
    // Higher than the 0 reported by LayoutGroup, so a value set here beats that of a group on the
    // same object.
    int _layoutPriority = 1;
};

} // namespace engine
