#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystemHandlers.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// Left from an endless tap game's module: takes pointer-down events and does nothing with them.
class InputHandler : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override {}

    const char* TypeName() const override { return "InputHandler"; }
    template <class V> void Fields(V&) {}
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
