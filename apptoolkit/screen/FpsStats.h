#pragma once
#include "apptoolkit/screen/FrameRateSmoother.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class Text; }

namespace PelloMi {

// Asks for 60 frames a second and shows "FPS: <rate>" every frame, across scene loads.
class FpsStats : public engine::Behaviour {
public:
    engine::Ref<engine::Text> fpsText;

    const char* TypeName() const override { return "FpsStats"; }
    template <class V> void Fields(V& v) { v("fpsText", fpsText); }

protected:
    void Start() override;
    void Update() override;

private:
    FrameRateSmoother _deltaTime;
};

} // namespace PelloMi
