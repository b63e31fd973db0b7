#pragma once
#include "engine/core/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "apptoolkit/ui_kit/Adjuster.h"
#include "engine/core/Ref.h"


// The page blocks that stack on a portrait phone and stand side by side elsewhere.
namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// A text callout beside its picture.
class CalloutAdjuster : public PelloMi::UIKit::Adjuster {
public:
    engine::Ref<engine::VerticalLayoutGroup> _leftContainer;
    engine::Ref<engine::VerticalLayoutGroup> _leftHeading;
    engine::Ref<engine::VerticalLayoutGroup> _leftParagraph;
    engine::Ref<engine::VerticalLayoutGroup> _rightContainer;

    void UpdateLayout() override;

    const char* TypeName() const override { return "CalloutAdjuster"; }
    template <class V>
    void Fields(V& v)
    {
        Adjuster::Fields(v);
        v("_leftContainer", _leftContainer)("_leftHeading", _leftHeading)("_leftParagraph", _leftParagraph)(
            "_rightContainer", _rightContainer);
    }
};

// Two containers: top and bottom in portrait order, left and right in landscape order (the same
// two objects).
class ColumnAdjuster : public PelloMi::UIKit::Adjuster {
public:
    engine::Ref<engine::SceneObject> _topContainer;
    engine::Ref<engine::SceneObject> _bottomContainer;
    engine::Ref<engine::SceneObject> _leftContainer;
    engine::Ref<engine::SceneObject> _rightContainer;

    void UpdateLayout() override;

    const char* TypeName() const override { return "ColumnAdjuster"; }
    template <class V>
    void Fields(V& v)
    {
        Adjuster::Fields(v);
        v("_topContainer", _topContainer)("_bottomContainer", _bottomContainer)("_leftContainer", _leftContainer)(
            "_rightContainer", _rightContainer);
    }
};

// A page's footer row.
class FooterAdjuster : public PelloMi::UIKit::Adjuster {
public:
    engine::Ref<engine::HorizontalLayoutGroup> _leftContainer;
    engine::Ref<engine::HorizontalLayoutGroup> _rightContainer;

    void UpdateLayout() override;

    const char* TypeName() const override { return "FooterAdjuster"; }
    template <class V>
    void Fields(V& v)
    {
        Adjuster::Fields(v);
        v("_leftContainer", _leftContainer)("_rightContainer", _rightContainer);
    }
};

// The pages' canvas scaler: width on a landscape phone, height elsewhere.
class CanvasAdjuster : public PelloMi::UIKit::Adjuster {
public:
    void UpdateLayout() override;
    const char* TypeName() const override { return "CanvasAdjuster"; }
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
