#pragma once
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class Component;

// One pointer (a finger, or a mouse button) as the event system follows it from frame to
// frame: where it is and was pressed, what it entered, pressed and drags, and what lies under it.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

    explicit PointerEventData(EventSystem* eventSystem);

    // The object that receives the press; setting it keeps the previous one as LastPress().
    SceneObject* PointerPress() const { return _pointerPress.Get(); }
    void SetPointerPress(SceneObject* object);
    SceneObject* LastPress() const { return _lastPress.Get(); }

    // The cameras of the current and of the press ray casts (null for overlay canvases).
    Component* EnterEventCamera() const;
    Component* PressEventCamera() const;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }

    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Every object the pointer is inside, from the entered one up to the common root.
    std::vector<Ref<SceneObject>> hovered;
    bool eligibleForClick = false;
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    double clickTime = 0;
    int clickCount = 0;
    Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

private:
    Ref<SceneObject> _pointerPress;
    Ref<SceneObject> _lastPress;
};

} // namespace engine
