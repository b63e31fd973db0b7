#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

class BaseInputModule;
class EventSystem;
class SceneObject;

// What every interface event carries: the event system it came from, and whether a handler
// has used it up.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem);
    virtual ~BaseEventData() = default;

    virtual void Reset() { _used = false; }
    virtual void Use() { _used = true; }
    virtual bool IsUsed() const { return _used; }

    EventSystem* GetEventSystem() const { return _eventSystem.Get(); }
    BaseInputModule* CurrentInputModule() const;
    SceneObject* SelectedObject() const;
    void SetSelectedObject(SceneObject* object);

private:
    Ref<EventSystem> _eventSystem;
    bool _used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

// A navigation move (arrow keys, a controller stick).
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace engine
