#pragma once
#include "apptoolkit/variables/KernEvents.h"
#include "engine/ui/UIBehaviour.h"

namespace PelloMi {

// Reports window size changes (a resize or a rotation) at most once every half second of game
// time; reports in between are dropped.
class DimensionsChangeChecker : public engine::UIBehaviour {
public:
    static constexpr float s_timeBetweenScreenChangeCalculations = 0.5f;

    CustomKernEvent _onDimensionsChange;

    void OnRectTransformDimensionsChange() override;

    const char* TypeName() const override { return "DimensionsChangeChecker"; }
    template <class V> void Fields(V&) {}

protected:
    void Awake() override;

private:
    float _lastScreenChangeCalculationTime = 0;
};

} // namespace PelloMi
