/*
 * Translates mouse, touch, axis and button input into events on scene objects. UpdateModule
 * samples the mouse position, ShouldActivateModule looks for input that justifies taking over, and
 * Process does the work: update event to the selected object, then touches or else the mouse, then
 * move and submit or cancel. Mouse and touch presses share PreparePress, DispatchPress and
 * DispatchRelease, which keep the press, click and drag state in the PointerEventData between
 * calls. _inputPointerEvent remembers the pointer last pressed or released, so that a drag can be
 * ended when the application loses focus.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Application.h"
#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace {
bool ApproximatelyZero(float v) { return Maths::Approximately(v, 0.0f); }
// Two presses of one object closer than this count as a double click.
constexpr double kClickCountSeconds = 0.3;
} // namespace

void StandaloneInputModule::UpdateModule()
{
    if (!Application::IsFocused() && ShouldIgnoreEventsOnNoFocus()) {
        // A drag in progress ends over whatever is under it now.
        if (_inputPointerEvent && _pointerData.count(_inputPointerEvent->pointerId) && _inputPointerEvent->pointerDrag &&
            _inputPointerEvent->dragging)
            ReleaseMouse(*_inputPointerEvent, _inputPointerEvent->pointerCurrentRaycast.sceneObject.Get());
        // Forgetting the pointer keeps the release above from being sent again on the next
        // unfocused update.
        _inputPointerEvent = nullptr;
        return;
    }
    // The old position must be saved before the new one is read: ShouldActivateModule takes their
    // difference as mouse movement.
    _lastMousePosition = _mousePosition;
    _mousePosition = Input()->MousePosition();
}

bool StandaloneInputModule::ShouldActivateModule() const
{
    // A refusal by the base class outweighs everything below, _forceModuleActive included.
    if (!BaseInputModule::ShouldActivateModule()) return false;
    auto* self = const_cast<StandaloneInputModule*>(this);
    BaseInput* in = self->Input();
    bool should = _forceModuleActive;
    should |= in->GetButtonDown(_submitButton);
    should |= in->GetButtonDown(_cancelButton);
    should |= !ApproximatelyZero(in->GetAxisRaw(_horizontalAxis));
    should |= !ApproximatelyZero(in->GetAxisRaw(_verticalAxis));
    should |= (_mousePosition - _lastMousePosition).SqrMagnitude() > 0.0f;
    should |= in->GetMouseButtonDown(0);
    should |= in->TouchCount() > 0;
    return should;
}

void StandaloneInputModule::ActivateModule()
{
    if (!Application::IsFocused() && ShouldIgnoreEventsOnNoFocus()) return;
    _mousePosition = Input()->MousePosition();
    // Starting with equal positions keeps movement from before the activation from counting as
    // new.
    _lastMousePosition = _mousePosition;
    EventSystem* es = GetEventSystem();
    if (!es) return;
    SceneObject* toSelect = es->CurrentSelectedSceneObject();
    // An existing selection is kept; the first selected object is the fallback.
    if (!toSelect) toSelect = es->FirstSelectedSceneObject();
    es->SetSelectedSceneObject(toSelect, &GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule()
{
    ClearSelection();
    _inputPointerEvent = nullptr;
}

void StandaloneInputModule::Process()
{
    // Must come before the drop below, or the pointer could be left referring to data that is no
    // longer kept.
    if (_inputPointerEvent && IsRetired(_inputPointerEvent)) _inputPointerEvent = nullptr;
    DropRetiredPointerData();
    if (!Application::IsFocused() && ShouldIgnoreEventsOnNoFocus()) return;
    // A selected object that uses the update event suppresses both the move and the submit or
    // cancel events of this pass.
    bool usedEvent = SendUpdateEventToSelectedObject();
    // Touches take precedence: the mouse is handled only when no touch is reported.
    if (!ProcessTouchEvents() && Input()->MousePresent()) ProcessMouseEvent();
    EventSystem* es = GetEventSystem();
    // The keys of a text field being edited type into it; they neither move nor submit.
    if (es && es->SendNavigationEvents() && !InputField::TakesKeys()) {
        // A move that was used also holds back submit and cancel in this pass.
        if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
        if (!usedEvent) SendSubmitEventToSelectedObject();
    }
}

bool StandaloneInputModule::ProcessTouchEvents()
{
    BaseInput* in = Input();
    int count = in->TouchCount();
    for (int i = 0; i < count; ++i) {
        Touch touch = in->GetTouch(i);
        if (touch.type == TouchType::Indirect) continue;
        ProcessTouch(touch);
    }
    // Indirect touches skipped above still count here, so they too keep the mouse from being
    // processed.
    return count > 0;
}

void StandaloneInputModule::ProcessTouch(const Touch& touch)
{
    bool pressed, released;
    PointerEventData* pointer = GetTouchPointerEventData(touch, pressed, released);
    ProcessTouchPress(*pointer, pressed, released);
    if (!released) {
        ProcessMove(*pointer);
        ProcessDrag(*pointer);
    } else {
        // ProcessTouchPress has just stored this pointer on release; it is cleared before its data
        // is removed.
        if (_inputPointerEvent == pointer) _inputPointerEvent = nullptr;
        RemovePointerData(pointer);
    }
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released)
{
    SceneObject* currentOverGo = pointerEvent.pointerCurrentRaycast.sceneObject.Get();
    if (pressed) {
        PreparePress(pointerEvent, currentOverGo);
        // A finger may land without having hovered, so the enter events are sent ahead of pointer
        // down.
        if (pointerEvent.pointerEnter.Get() != currentOverGo) {
            HandlePointerExitAndEnter(pointerEvent, currentOverGo);
            pointerEvent.pointerEnter = currentOverGo;
        }
        DispatchPress(pointerEvent, currentOverGo);
        _inputPointerEvent = &pointerEvent;
    }
    if (released) {
        Ref<SceneObject> over(currentOverGo);
        DispatchRelease(pointerEvent, over.Get());
        // Lifting the finger also ends the hover, so whatever was entered gets an exit and
        // pointerEnter is cleared.
        ExecuteEvents::ExecuteHierarchy(pointerEvent.pointerEnter.Get(), pointerEvent, ExecuteEvents::pointerExitHandler);
        pointerEvent.pointerEnter = nullptr;
        _inputPointerEvent = &pointerEvent;
    }
}

void StandaloneInputModule::ProcessMouseEvent(int id)
{
    MouseState& mouse = GetMousePointerEventData(id);
    ButtonState& left = mouse.GetButtonState(PointerEventData::InputButton::Left);
    // Hover movement and scrolling are taken from the left button's data; the other two buttons
    // handle just press and drag.
    _currentFocused = left.data->pointerCurrentRaycast.sceneObject;
    ProcessMousePress(left);
    ProcessMove(*left.data);
    ProcessDrag(*left.data);
    for (int b = 1; b < 3; ++b) {
        ButtonState& s = mouse.buttons[b];
        ProcessMousePress(s);
        ProcessDrag(*s.data);
    }
    if (!Maths::Approximately(left.data->scrollDelta.SqrMagnitude(), 0.0f)) {
        SceneObject* scrollHandler =
            ExecuteEvents::GetEventHandler<IScrollHandler>(left.data->pointerCurrentRaycast.sceneObject.Get());
        ExecuteEvents::ExecuteHierarchy(scrollHandler, *left.data, ExecuteEvents::scrollHandler);
    }
}

void StandaloneInputModule::ProcessMousePress(ButtonState& data)
{
    PointerEventData& pointerEvent = *data.data;
    SceneObject* currentOverGo = pointerEvent.pointerCurrentRaycast.sceneObject.Get();
    // Press and release are tested separately, because both can fall in one frame; the press is
    // then handled first and the click still completes.
    if (data.PressedThisFrame()) {
        PreparePress(pointerEvent, currentOverGo);
        DispatchPress(pointerEvent, currentOverGo);
        _inputPointerEvent = &pointerEvent;
    }
    if (data.ReleasedThisFrame()) {
        ReleaseMouse(pointerEvent, currentOverGo);
        _inputPointerEvent = &pointerEvent;
    }
}

void StandaloneInputModule::ReleaseMouse(PointerEventData& pointerEvent, SceneObject* currentOverGo)
{
    Ref<SceneObject> over(currentOverGo);
    DispatchRelease(pointerEvent, over.Get());
    // The mouse stays where it is: enter again whatever lies under it now.
    if (over.Get() != pointerEvent.pointerEnter.Get()) {
        HandlePointerExitAndEnter(pointerEvent, nullptr);
        HandlePointerExitAndEnter(pointerEvent, over.Get());
    }
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject()
{
    EventSystem* es = GetEventSystem();
    if (!es || !es->CurrentSelectedSceneObject()) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute(es->CurrentSelectedSceneObject(), data, ExecuteEvents::updateSelectedHandler);
    return data.IsUsed();
}

Vector2 StandaloneInputModule::GetRawMoveVector()
{
    BaseInput* in = Input();
    Vector2 move{in->GetAxisRaw(_horizontalAxis), in->GetAxisRaw(_verticalAxis)};
    // In the frame an axis button goes down, a partial reading is raised to full strength: 0.2
    // becomes 1 and -0.2 becomes -1, while 0 stays 0.
    if (in->GetButtonDown(_horizontalAxis)) {
        if (move.x < 0) move.x = -1;
        if (move.x > 0) move.x = 1;
    }
    if (in->GetButtonDown(_verticalAxis)) {
        if (move.y < 0) move.y = -1;
        if (move.y > 0) move.y = 1;
    }
    return move;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject()
{
    double time = Time::UnscaledTime();
    Vector2 move = GetRawMoveVector();
    if (Maths::Approximately(move.x, 0) && Maths::Approximately(move.y, 0)) {
        // Letting go ends the series, so the next move is held back by the action rate alone and
        // not by the repeat delay.
        _consecutiveMoveCount = 0;
        return false;
    }
    // Positive when the two directions are less than 90 degrees apart; right followed by up gives
    // 0 and counts as a change.
    bool similarDir = Vector2::Dot(move, _lastMoveVector) > 0;
    // The first repeat in a held direction waits for _repeatDelay, later ones for the action rate.
    // With a delay of 0.5 s and 10 actions per second, moves come at 0 s and then just after 0.5,
    // 0.6 and 0.7 s.
    if (similarDir && _consecutiveMoveCount == 1) {
        if (time <= _prevActionTime + _repeatDelay) return false;
    } else {
        if (time <= _prevActionTime + 1.0f / _inputActionsPerSecond) return false;
    }
    AxisEventData& axis = GetAxisEventData(move.x, move.y, 0.6f);
    if (axis.moveDir != MoveDirection::None) {
        EventSystem* es = GetEventSystem();
        if (es) ExecuteEvents::Execute(es->CurrentSelectedSceneObject(), axis, ExecuteEvents::moveHandler);
        // A turn restarts the series: the count goes to 0 and then 1, so holding the new direction
        // waits for the repeat delay again.
        if (!similarDir) _consecutiveMoveCount = 0;
        ++_consecutiveMoveCount;
        _prevActionTime = time;
        _lastMoveVector = move;
    } else {
        _consecutiveMoveCount = 0;
    }
    return axis.IsUsed();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject()
{
    EventSystem* es = GetEventSystem();
    if (!es || !es->CurrentSelectedSceneObject()) return false;
    BaseEventData& data = GetBaseEventData();
    BaseInput* in = Input();
    if (in->GetButtonDown(_submitButton)) ExecuteEvents::Execute(es->CurrentSelectedSceneObject(), data, ExecuteEvents::submitHandler);
    // The selection is read again, because the submit handler may have changed it.
    if (in->GetButtonDown(_cancelButton)) ExecuteEvents::Execute(es->CurrentSelectedSceneObject(), data, ExecuteEvents::cancelHandler);
    return data.IsUsed();
}

void StandaloneInputModule::PreparePress(PointerEventData& pointerEvent, SceneObject* currentOverGo)
{
    pointerEvent.eligibleForClick = true;
    pointerEvent.delta = Vector2::Zero();
    pointerEvent.dragging = false;
    pointerEvent.useDragThreshold = true;
    pointerEvent.pressPosition = pointerEvent.position;
    // Keeps where the press began while the current raycast moves on; Slider reads it to see
    // whether its handle was gripped.
    pointerEvent.pointerPressRaycast = pointerEvent.pointerCurrentRaycast;
    // Runs before the pointer down handlers, so an object that selects itself there is not
    // deselected again afterwards.
    DeselectIfSelectionChanged(currentOverGo, pointerEvent);
}

void StandaloneInputModule::DispatchPress(PointerEventData& pointerEvent, SceneObject* currentOverGo)
{
    // Held in a Ref and read again for each dispatch, since the handlers called in between can
    // destroy objects.
    Ref<SceneObject> over(currentOverGo);
    SceneObject* newPressed = ExecuteEvents::ExecuteHierarchy(over.Get(), pointerEvent, ExecuteEvents::pointerDownHandler);
    SceneObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    // An object that takes clicks but not pointer down still becomes the pressed object, so its
    // clicks are counted too.
    if (!newPressed) newPressed = newClick;
    double time = Time::UnscaledTime();
    if (newPressed && newPressed == pointerEvent.LastPress()) {
        // Each gap is measured from the previous press, not from the first: presses at 1.0, 1.2
        // and 1.4 s count 1, 2, 3, and one at 1.8 s starts again at 1.
        if (time - pointerEvent.clickTime < kClickCountSeconds) ++pointerEvent.clickCount;
        else pointerEvent.clickCount = 1;
    } else {
        pointerEvent.clickCount = 1;
    }
    pointerEvent.SetPointerPress(newPressed);
    pointerEvent.rawPointerPress = over.Get();
    pointerEvent.pointerClick = newClick;
    pointerEvent.clickTime = time;
    // Finding a drag handler does not start a drag. The handler is first given the chance to
    // adjust the pointer, as Slider does by clearing the useDragThreshold that PreparePress set;
    // the reverse order would undo that.
    pointerEvent.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
    if (pointerEvent.pointerDrag)
        ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent, ExecuteEvents::initializePotentialDrag);
}

void StandaloneInputModule::DispatchRelease(PointerEventData& pointerEvent, SceneObject* currentOverGo)
{
    Ref<SceneObject> over(currentOverGo);
    ExecuteEvents::Execute(pointerEvent.PointerPress(), pointerEvent, ExecuteEvents::pointerUpHandler);
    // A click needs the release to lead to the same click handler as the press. Pressing one
    // button and letting go over another sends pointer up to the first and a click to neither.
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    if (pointerEvent.pointerClick && pointerEvent.pointerClick.Get() == clickHandler && pointerEvent.eligibleForClick)
        ExecuteEvents::Execute(pointerEvent.pointerClick.Get(), pointerEvent, ExecuteEvents::pointerClickHandler);
    // The drop goes to what lies under the pointer, the end of the drag further down to the object
    // being dragged, so a target hears of the drop before the source finishes.
    if (pointerEvent.pointerDrag && pointerEvent.dragging)
        ExecuteEvents::ExecuteHierarchy(over.Get(), pointerEvent, ExecuteEvents::dropHandler);
    pointerEvent.eligibleForClick = false;
    pointerEvent.SetPointerPress(nullptr);
    pointerEvent.rawPointerPress = nullptr;
    pointerEvent.pointerClick = nullptr;
    if (pointerEvent.pointerDrag && pointerEvent.dragging)
        ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent, ExecuteEvents::endDragHandler);
    // Cleared last, because the drop and end drag checks above depend on both fields.
    pointerEvent.dragging = false;
    pointerEvent.pointerDrag = nullptr;
}

} // namespace engine
