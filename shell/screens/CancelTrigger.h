#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystemHandlers.h"

#include <functional>

namespace Velmora::ScreenMgr {

// On a control inside a screen: passes the interface's cancel event to its callback.
class CancelTrigger : public engine::Behaviour, public engine::ICancelHandler {
public:
    using Callback = std::function<void(engine::BaseEventData&)>;

    bool disableCancelHandler = false;

    void OnCancel(engine::BaseEventData& eventData) override;
    void SetCancelAction(Callback action) { cancel = std::move(action); }

    template <class V>
    void Fields(V& v)
    {
        v("disableCancelHandler", disableCancelHandler);
    }

private:
    Callback cancel;
};

} // namespace Velmora::ScreenMgr
