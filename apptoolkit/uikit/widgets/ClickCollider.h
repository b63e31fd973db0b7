#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/UIEvent.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// Relays a click on its object to its event.
class ClickCollider : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::UIEvent<> _clickHandler;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    const char* TypeName() const override { return "ClickCollider"; }
    template <class V> void Fields(V&) {}
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
