#include "apptoolkit/input/RecentTouchOnlyInput.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace PelloMi {

void RecentTouchOnlyInput::Awake() { _eventSystem = GetComponent<engine::EventSystem>(); }

engine::EventSystem* RecentTouchOnlyInput::GetEventSystemOfObject() const
{
    if (!_eventSystem) _eventSystem = GetComponent<engine::EventSystem>();
    return _eventSystem.Get();
}

engine::Touch RecentTouchOnlyInput::GetTouchByFingerId(int fingerId) const
{
    const int count = TouchCount();
    for (int i = 0; i < count; ++i) {
        engine::Touch touch = GetTouch(i);
        if (touch.fingerId == fingerId) return touch;
    }
    return engine::Touch{};
}

bool RecentTouchOnlyInput::HasTouchWithFingerId(int fingerId) const
{
    const int count = TouchCount();
    for (int i = 0; i < count; ++i)
        if (GetTouch(i).fingerId == fingerId) return true;
    return false;
}

void RecentTouchOnlyInput::ProcessTouches()
{
    const int count = TouchCount();
    for (int i = 0; i < count; ++i) {
        engine::Touch touch = GetTouch(i);
        if (touch.phase != engine::TouchPhase::Began) continue;
        if (!_cancelTouchIfNextInteractable) {
            TouchCancel(touch);
            return;
        }
        if (IsTouchOnRaycast(touch)) TouchCancel(touch);
    }
}

void RecentTouchOnlyInput::TouchCancel(const engine::Touch& touch)
{
    _onTouchCancel.Raise(GetTouchByFingerId(_mostRecentTouchFingerId));
    _mostRecentTouchFingerId = touch.fingerId;
}

bool RecentTouchOnlyInput::IsTouchOnRaycast(const engine::Touch& touch) const
{
    engine::EventSystem* eventSystem = GetEventSystemOfObject();
    if (!eventSystem) return false;
    engine::PointerEventData pointer(eventSystem);
    pointer.position = touch.position;
    std::vector<engine::RaycastResult> results;
    eventSystem->RaycastAll(pointer, results);
    return !results.empty();
}

} // namespace PelloMi
