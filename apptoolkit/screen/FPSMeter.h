#pragma once
#include "apptoolkit/screen/FrameRateSmoother.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <limits>

namespace engine { class Text; }

namespace PelloMi {

// Shows "fps: <rate>" every frame; a double tap on its control reloads the scene.
class FPSMeter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _fps;

    // A second tap within 0.3 s of game time reloads the active scene by its build index.
    void Restart();

    const char* TypeName() const override { return "FPSMeter"; }
    template <class V> void Fields(V& v) { v("_fps", _fps); }

protected:
    void Update() override;

private:
    FrameRateSmoother _deltaTime;
    // No tap yet: a first tap never reloads.
    double _lastTapTime = -std::numeric_limits<double>::infinity();
};

} // namespace PelloMi
