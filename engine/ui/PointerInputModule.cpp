/*
 * Turns touches and mouse input into per-pointer event data and drives hover, move and drag events
 * from it. Each pointer id has one entry in _pointerData that lives across frames, so movement is
 * the difference from the stored position. Getting a pointer's data refreshes its position and ray
 * cast, which ProcessMove and ProcessDrag then read, so it has to come first in a frame. Removed
 * pointers leave their click history in _pressMemory, while ClearSelection moves entries to a
 * retired list instead of destroying them.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/ui/BaseInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

using FramePressState = PointerEventData::FramePressState;
using InputButton = PointerEventData::InputButton;

bool PointerInputModule::MouseState::AnyPressesThisFrame() const
{
    for (auto& b : buttons)
        if (b.PressedThisFrame()) return true;
    return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const
{
    for (auto& b : buttons)
        if (b.ReleasedThisFrame()) return true;
    return false;
}

// Returns true only when a new entry was made. An unknown id without create yields null data and
// false.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create)
{
    auto it = _pointerData.find(id);
    if (it != _pointerData.end()) {
        data = it->second.get();
        return false;
    }
    if (!create) {
        data = nullptr;
        return false;
    }
    auto made = std::make_unique<PointerEventData>(GetEventSystem());
    made->pointerId = id;
    // A pointer that comes back under the same id regains its last press, click time and click
    // count, so clicks can be counted across separate touches. The memory is used up by this.
    if (auto m = _pressMemory.find(id); m != _pressMemory.end()) {
        made->SetPointerPress(m->second.lastPress.Get());
        made->SetPointerPress(nullptr); // leaves it as the last press
        made->clickTime = m->second.clickTime;
        made->clickCount = m->second.clickCount;
        _pressMemory.erase(m);
    }
    data = made.get();
    _pointerData[id] = std::move(made);
    return true;
}

void PointerInputModule::RemovePointerData(PointerEventData* data)
{
    if (!data) return;
    auto it = _pointerData.find(data->pointerId);
    // Only the very object stored under the id is removed; data already replaced by a newer entry
    // is left alone.
    if (it == _pointerData.end() || it->second.get() != data) return;
    SceneObject* last = data->PointerPress() ? data->PointerPress() : data->LastPress();
    // Must happen before the erase, which destroys data.
    _pressMemory[data->pointerId] = {Ref<SceneObject>(last), data->clickTime, data->clickCount};
    _pointerData.erase(it);
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released)
{
    PointerEventData* data = nullptr;
    bool created = GetPointerData(touch.fingerId, data, true);
    data->Reset();
    // A finger seen for the first time counts as pressed even if its phase is not Began.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    if (created) data->position = touch.position;
    // Computed before the stored position is overwritten: from (100, 100) to (103, 104) gives (3,
    // 4). A press has no delta, so a finger landing elsewhere is not taken for a move.
    data->delta = pressed ? Vector2::Zero() : touch.position - data->position;
    data->position = touch.position;
    data->button = InputButton::Left;
    if (touch.phase == TouchPhase::Canceled) {
        // A cancelled touch is over nothing, so no ray is cast and the old result is cleared.
        data->pointerCurrentRaycast = RaycastResult{};
    } else {
        if (auto* es = GetEventSystem()) es->RaycastAll(*data, _raycastResultCache);
        data->pointerCurrentRaycast = FindFirstRaycast(_raycastResultCache);
        _raycastResultCache.clear();
    }
    return data;
}

// Copies only what the buttons share. Press, click and drag state stay separate, because each
// button has its own.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to)
{
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.pointerEnter = from.pointerEnter;
}

FramePressState PointerInputModule::StateForMouseButton(int buttonId)
{
    BaseInput* in = Input();
    bool pressed = in->GetMouseButtonDown(buttonId);
    bool released = in->GetMouseButtonUp(buttonId);
    // A quick click can go down and up within one frame, so this is tested before the single
    // cases.
    if (pressed && released) return FramePressState::PressedAndReleased;
    if (pressed) return FramePressState::Pressed;
    if (released) return FramePressState::Released;
    return FramePressState::NotChanged;
}

PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData(int)
{
    BaseInput* in = Input();
    PointerEventData* left = nullptr;
    bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    Vector2 pos = in->MousePosition();
    // The first time, the stored position is set to the current one so that the delta is zero
    // instead of a jump from the default position.
    if (created) left->position = pos;
    left->delta = pos - left->position;
    left->position = pos;
    left->scrollDelta = in->MouseScrollDelta();
    left->button = InputButton::Left;
    // One ray cast serves all three buttons, since they share a position; the others copy the
    // result, so left must be complete before that.
    if (auto* es = GetEventSystem()) es->RaycastAll(*left, _raycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(_raycastResultCache);
    _raycastResultCache.clear();

    PointerEventData* right = nullptr;
    GetPointerData(kMouseRightId, right, true);
    right->Reset();
    CopyFromTo(*left, *right);
    right->button = InputButton::Right;

    PointerEventData* middle = nullptr;
    GetPointerData(kMouseMiddleId, middle, true);
    middle->Reset();
    CopyFromTo(*left, *middle);
    middle->button = InputButton::Middle;

    // The button entries point into data owned by _pointerData, so they must not be used after
    // those entries are removed.
    _mouseState.buttons[0] = {InputButton::Left, left, StateForMouseButton(0)};
    _mouseState.buttons[1] = {InputButton::Right, right, StateForMouseButton(1)};
    _mouseState.buttons[2] = {InputButton::Middle, middle, StateForMouseButton(2)};
    return _mouseState;
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const
{
    auto it = _pointerData.find(id);
    return it == _pointerData.end() ? nullptr : it->second.get();
}

bool PointerInputModule::ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold)
{
    if (!useDragThreshold) return true;
    // Compares squares to avoid a square root. With a threshold of 10, a move of (6, 8) gives 100
    // and starts the drag, while (5, 8) gives 89 and does not.
    return (pressPos - currentPos).SqrMagnitude() >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent)
{
    SceneObject* target = pointerEvent.pointerCurrentRaycast.sceneObject.Get();
    HandlePointerExitAndEnter(pointerEvent, target);
    if (pointerEvent.IsPointerMoving()) {
        // Works on a copy because a handler may change the hovered list, and tests each entry
        // because a handler may destroy an object.
        auto hovered = pointerEvent.hovered;
        for (auto& h : hovered)
            if (h) ExecuteEvents::Execute(h.Get(), pointerEvent, ExecuteEvents::pointerMoveHandler);
    }
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent)
{
    if (!pointerEvent.IsPointerMoving() || !pointerEvent.pointerDrag) return;
    EventSystem* es = GetEventSystem();
    // 10 pixels stand in when there is no event system to ask.
    float threshold = es ? float(es->PixelDragThreshold()) : 10.0f;
    if (!pointerEvent.dragging &&
        ShouldStartDrag(pointerEvent.pressPosition, pointerEvent.position, threshold, pointerEvent.useDragThreshold)) {
        // Sent once per drag, before the flag is set, so begin handlers still see dragging as
        // false. The first drag event follows in the same call.
        ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent, ExecuteEvents::beginDragHandler);
        pointerEvent.dragging = true;
    }
    if (!pointerEvent.dragging) return;
    // A press on something other than the dragged object ends: no click will follow.
    if (pointerEvent.PointerPress() != pointerEvent.pointerDrag.Get()) {
        ExecuteEvents::Execute(pointerEvent.PointerPress(), pointerEvent, ExecuteEvents::pointerUpHandler);
        pointerEvent.eligibleForClick = false;
        pointerEvent.SetPointerPress(nullptr);
        pointerEvent.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent, ExecuteEvents::dragHandler);
}

bool PointerInputModule::IsPointerOverSceneObject(int pointerId) const
{
    PointerEventData* last = GetLastPointerEventData(pointerId);
    return last && last->pointerEnter;
}

void PointerInputModule::ClearSelection()
{
    BaseEventData& data = GetBaseEventData();
    // All exits are sent while the map still owns its pointers; only then are they moved out,
    // which leaves null entries until the clear.
    for (auto& [id, pointer] : _pointerData) HandlePointerExitAndEnter(*pointer, nullptr);
    // Kept alive rather than destroyed, so code further up the call stack that still holds a
    // pointer can check it with IsRetired.
    for (auto& [id, pointer] : _pointerData) _retiredPointerData.push_back(std::move(pointer));
    _pointerData.clear();
    if (auto* es = GetEventSystem()) es->SetSelectedSceneObject(nullptr, &data);
}

bool PointerInputModule::IsRetired(const PointerEventData* data) const
{
    for (const auto& retired : _retiredPointerData)
        if (retired.get() == data) return true;
    return false;
}

void PointerInputModule::DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& pointerEvent)
{
    SceneObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    EventSystem* es = GetEventSystem();
    // This only clears the old selection; selecting the new handler is left to the caller.
    // Pressing inside the selected object keeps it selected.
    if (es && selectHandler != es->CurrentSelectedSceneObject()) es->SetSelectedSceneObject(nullptr, &pointerEvent);
}

} // namespace engine
