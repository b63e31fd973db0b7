/*
 * Finds the canvas scaler on its own object once at wake, then switches the scaler's match mode
 * whenever an orientation is applied. On an object without a scaler, applying does nothing.
 */
#include "shell/layout/CanvasScalerOrientation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"

namespace Velmora::UI {

void CanvasScalerOrientation::Awake() { _canvasScaler = GetSceneObject()->GetComponent<engine::CanvasScaler>(); }

void CanvasScalerOrientation::ApplyOrientation(bool isPortrait)
{
    auto* scaler = _canvasScaler.Get();
    if (!scaler) return;
    if (isPortrait) {
        scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Shrink);
    } else {
        scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
        scaler->SetMatchWidthOrHeight(0.5f);
    }
}

} // namespace Velmora::UI
