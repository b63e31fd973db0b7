#pragma once
#include "engine/core/Event.h"

namespace Velmora::Debugging {

// The shared switch that makes every maintenance-simulating decorator fail its calls. Off at
// every launch; nothing stores it.
class ApiMaintenanceModeBase_Config {
public:
    engine::EventAccessor<bool> OnForceMaintananceModeOnChanged() { return engine::EventAccessor(_changed); }

    bool ForceMaintananceModeOn() const { return _forceMaintananceModeOn; }
    // Raises the change event only when the value changes.
    void SetForceMaintananceModeOn(bool value)
    {
        if (value == _forceMaintananceModeOn) return;
        _forceMaintananceModeOn = value;
        _changed.Raise(value);
    }

private:
    engine::Event<bool> _changed;
    bool _forceMaintananceModeOn = false;
};

} // namespace Velmora::Debugging
