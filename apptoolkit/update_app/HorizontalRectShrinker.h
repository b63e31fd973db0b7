#pragma once
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace PelloMi::UpdateApp::View {

// Sets its own rectangle's width to a target (or, with a negative target, to its preferred
// width), so the prompt's buttons can be made equally wide.
class HorizontalRectShrinker : public engine::UIBehaviour, public engine::ILayoutSelfController {
public:
    float _targetHorizontalSize = -1.0f;

    float PreferredHorizontalSize() const;
    void SetTargetHorizontalSize(float size);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override {}

    const char* TypeName() const override { return "HorizontalRectShrinker"; }
    template <class V> void Fields(V& v) { v("_targetHorizontalSize", _targetHorizontalSize); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void SetDirty();
    bool _settingWidth = false;
};

} // namespace PelloMi::UpdateApp::View
