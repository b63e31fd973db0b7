#pragma once
#include "engine/core/SceneObject.h"
#include "apptoolkit/ui_kit/Adjuster.h"
#include "engine/core/Ref.h"


namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// A page of blocks in two zigzag columns that falls back to one column when narrow. The blocks
// themselves move between the columns: split only while the right column is empty, merged only
// while it is not.
class TwoOneColumnsAdjuster : public PelloMi::UIKit::Adjuster {
public:
    float _switchThreshold = 1200;
    engine::Ref<engine::SceneObject> _leftContainer;
    engine::Ref<engine::SceneObject> _rightContainer;

    void UpdateLayout() override;

    const char* TypeName() const override { return "TwoOneColumnsAdjuster"; }
    template <class V>
    void Fields(V& v)
    {
        Adjuster::Fields(v);
        v("_switchThreshold", _switchThreshold)("_leftContainer", _leftContainer)("_rightContainer", _rightContainer);
    }

private:
    void ResetGalleries();
    void Merge(engine::SceneObject* left, engine::SceneObject* right);
    void Split(engine::SceneObject* left, engine::SceneObject* right);
    void ClampGalleries();
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
