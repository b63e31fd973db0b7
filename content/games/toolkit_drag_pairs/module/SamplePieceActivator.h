#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"

#include "engine/core/Color.h"

namespace GameContents::ToolkitDragPairs {

// A piece dropped on its slot lights up once: its sprite takes `activeColour` and it pops.
class SamplePieceActivator : public Toolkit::ToolkitBehaviour, public Toolkit::IGameElementActivator {
public:
    engine::Color activeColour = engine::Color::White();

    template <class V>
    void Fields(V& v)
    {
        v("activeColour", activeColour);
    }

    void UpdateTargetGraphic(const std::shared_ptr<void>&) override {}
    void EnableElement() override;
    void Activate() override;
    int Activations() const { return _activations; }

private:
    int _activations = 0;
};

} // namespace GameContents::ToolkitDragPairs
