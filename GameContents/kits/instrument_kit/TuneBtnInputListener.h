#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::InstrumentKit {

// Hears a pointer entering and leaving its own object on behalf of a key, so that a key's touch
// area can be another piece of the instrument than its picture.
class TuneBtnInputListener : public engine::Behaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler {
public:
    engine::Event<> OnPointerEnterCallback;
    engine::Event<> OnPointerExitCallback;

    template <class V>
    void Fields(V&)
    {
    }

    void OnPointerEnter(engine::PointerEventData&) override { OnPointerEnterCallback.Raise(); }
    void OnPointerExit(engine::PointerEventData&) override { OnPointerExitCallback.Raise(); }
};

} // namespace GameContents::InstrumentKit
