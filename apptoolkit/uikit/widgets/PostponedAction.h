#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// Raises its event `_delay` seconds after InvokeAction; ResetActionDelay drops the last one.
class PostponedAction : public engine::Behaviour {
public:
    float _delay = 1.0f;
    engine::UIEvent<> _actionResponse;

    void InvokeAction();
    void ResetActionDelay();

    const char* TypeName() const override { return "PostponedAction"; }
    template <class V>
    void Fields(V& v)
    {
        v("_delay", _delay);
    }

private:
    engine::Routine Wait();
    engine::RoutineHandle _routine;
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
