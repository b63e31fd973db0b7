#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/ui/BaseInput.h"

#include <cstdint>

namespace engine {
class EventSystem;
}

namespace PelloMi {

// The input source of the recent-touch module: it remembers which finger started last, and
// announces the touch whose interaction is taken over by a newer one.
class RecentTouchOnlyInput : public engine::BaseInput {
public:
    engine::EventAccessor<const engine::Touch&> OnTouchCancel()
    {
        return engine::EventAccessor<const engine::Touch&>(_onTouchCancel);
    }

    engine::Touch MostRecentTouch() const { return GetTouchByFingerId(_mostRecentTouchFingerId); }
    // The first current touch with that finger; the empty touch record when there is none.
    engine::Touch GetTouchByFingerId(int fingerId) const;
    bool HasTouchWithFingerId(int fingerId) const;
    // Applies the selection rule to this frame's touches.
    virtual void ProcessTouches();
    // Announces the touch being replaced, then records `touch`'s finger as the most recent.
    void TouchCancel(const engine::Touch& touch);
    // Whether anything of the event system's ray casters lies under the touch.
    bool IsTouchOnRaycast(const engine::Touch& touch) const;

    int32_t MostRecentTouchFingerId() const { return _mostRecentTouchFingerId; }

    bool _cancelTouchIfNextInteractable = false;

    const char* TypeName() const override { return "RecentTouchOnlyInput"; }
    template <class V>
    void Fields(V& v)
    {
        v("_cancelTouchIfNextInteractable", _cancelTouchIfNextInteractable);
    }

protected:
    void Awake() override;
    engine::EventSystem* GetEventSystemOfObject() const;

    engine::Event<const engine::Touch&> _onTouchCancel;
    mutable engine::Ref<engine::EventSystem> _eventSystem;
    int32_t _mostRecentTouchFingerId = -1;
};

} // namespace PelloMi
