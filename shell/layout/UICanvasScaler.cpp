/*
 * Awake finds the canvas scaler on its own object unless one was set, and Start copies the
 * provider's match value to it.
 */
#include "shell/layout/UICanvasScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"

namespace Velmora::ResolutionData {

void UICanvasScaler::Awake()
{
    if (!_canvasScaler) _canvasScaler = GetSceneObject()->GetComponent<engine::CanvasScaler>();
}

void UICanvasScaler::Start()
{
    auto* scaler = _canvasScaler.Get();
    if (!scaler) return;
    // Without a provider the scaler is left as it is and a warning is logged.
    if (!_resolutionDataProvider) {
        engine::Log::Warning("[UICanvasScaler] No resolution data provider; the canvas keeps its match");
        return;
    }
    scaler->SetMatchWidthOrHeight(_resolutionDataProvider->GetData().WidthHeightMatch);
}

} // namespace Velmora::ResolutionData
