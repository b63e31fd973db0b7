/*
 * Declares the press feedback of a keypad key, which changes the label's colour and leaves the
 * typing of the digit to others. ParentalGateBuilder adds one to each digit key.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

namespace engine {
class Text;
}

namespace ParentalGateMathUtils {

// A keypad key's label: light blue while pressed, white again on release.
class ButtonController : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr engine::Color PressedColor{0.6f, 0.824f, 0.973f, 1.0f};

    // The label to colour, set from outside after the component is added; it may be empty.
    engine::Ref<engine::Text> text;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    const char* TypeName() const override { return "ButtonController"; }
    template <class V>
    void Fields(V& v)
    {
        v("text", text);
    }
};

} // namespace ParentalGateMathUtils
