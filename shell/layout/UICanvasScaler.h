/*
 * Takes its data provider through Construct and its scaler from a field or its own object, then
 * applies the match once at start.
 */
#pragma once
#include "shell/layout/GameResolutionScaleData.h"

#include "apptoolkit/screen/ResolutionDataService.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class CanvasScaler;
}

namespace Velmora::ResolutionData {

// Sets its canvas's width-or-height match from the value chosen for this screen.
class UICanvasScaler : public engine::Behaviour {
public:
    using Provider = PelloMi::IResolutionDataProvider<GameResolutionScaleData>;

    // May be left empty; Awake then looks for the scaler on the same object.
    engine::Ref<engine::CanvasScaler> _canvasScaler;

    // Must run before Start, which reads the provider once; a later call doesn't change the
    // canvas.
    void Construct(std::shared_ptr<Provider> provider) { _resolutionDataProvider = std::move(provider); }

    template <class V>
    void Fields(V& v)
    {
        v("_canvasScaler", _canvasScaler);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<Provider> _resolutionDataProvider;
};

} // namespace Velmora::ResolutionData
