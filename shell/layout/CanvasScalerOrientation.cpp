#include "shell/layout/CanvasScalerOrientation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace Velmora::UI {

void CanvasScalerOrientation::Awake() { _canvasScaler = GetGameObject()->GetComponent<engine::CanvasScaler>(); }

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
