#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class Image; }

namespace PelloMi {

// A development overlay that tints the safe area red, following it every frame.
class SafeAreaVisualizer : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _safeAreaImage;

    // "SafeAreaVisualizer" (an overlay canvas at sorting order 1000 scaled to the screen) with
    // the visualizer on its child "Image".
    static SafeAreaVisualizer* CreateVisualizer();
    void Apply();

    const char* TypeName() const override { return "SafeAreaVisualizer"; }
    template <class V> void Fields(V& v) { v("_safeAreaImage", _safeAreaImage); }

protected:
    void Awake() override;
    void LateUpdate() override { Apply(); }
};

} // namespace PelloMi
