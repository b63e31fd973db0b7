#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystemHandlers.h"

namespace Velmora::Login {

// Placed on an object inside a text-input field: its presses, releases and clicks go on to the
// nearest handler above it, so the field behind still hears them; a press first redraws the
// object's own text whole.
class QuillfieldFixBetter : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    const char* TypeName() const override { return "QuillfieldFixBetter"; }
    template <class V>
    void Fields(V&)
    {
    }
};

} // namespace Velmora::Login
