#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace PelloMi::UpdateApp::View {

class HorizontalRectShrinker;

// Makes every listed button as wide as the widest one's preferred width, each frame.
class RectMaxSizeSetter : public engine::Behaviour {
public:
    std::vector<engine::Ref<HorizontalRectShrinker>> _buttonShrinkers;

    const char* TypeName() const override { return "RectMaxSizeSetter"; }
    template <class V> void Fields(V& v) { v("_buttonShrinkers", _buttonShrinkers); }

protected:
    void LateUpdate() override;
};

} // namespace PelloMi::UpdateApp::View
