#pragma once
#include "shell/layout/OrientationReaction.h"

#include "engine/core/Ref.h"

namespace engine {
class CanvasScaler;
}

namespace Velmora::UI {

// Portrait layouts shrink to fit; landscape ones balance width and height equally.
class CanvasScalerOrientation : public OrientationReaction {
public:
    engine::Ref<engine::CanvasScaler> _canvasScaler;

protected:
    void Awake() override;
    void ApplyOrientation(bool isPortrait) override;
};

} // namespace Velmora::UI
