/*
 * Turns each frame's touches into events for one pointer, with the mouse used only while there are
 * no touches. Process asks the input source to choose the most recent finger, then hands that
 * finger's touch alone to the inherited touch handling. When a newer touch takes over, the
 * source's cancel event leads back into HandleTouchCancel, which winds up the old touch's drag,
 * press and hover. Awake makes that subscription and OnDestroy drops it.
 */
#include "apptoolkit/input/RecentTouchOnlyInputModule.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace PelloMi {

void RecentTouchOnlyInputModule::Awake()
{
    auto* input = GetComponent<RecentTouchOnlyInput>();
    // The module cannot work without its source: add one, as a required component would be.
    if (!input) input = GetSceneObject()->AddComponent<RecentTouchOnlyInput>();
    _input = input;
    SetInputOverride(input);
    input->OnTouchCancel().Add(this, &RecentTouchOnlyInputModule::HandleTouchCancel);
}

void RecentTouchOnlyInputModule::OnDestroy()
{
    // Awake fills _input, so it is empty here if Awake never ran.
    if (_input) _input->OnTouchCancel().Remove(this, &RecentTouchOnlyInputModule::HandleTouchCancel);
}

void RecentTouchOnlyInputModule::Process()
{
    if (!engine::Application::IsFocused() && ShouldIgnoreEventsOnNoFocus()) return;
    bool usedEvent = SendUpdateEventToSelectedObject();
    // The touch step also returns true when touches exist but none of them makes events, so the
    // mouse stays out while a finger is down.
    if (!ProcessTouchEvents() && Input()->MousePresent()) ProcessMouseEvent();
    engine::EventSystem* eventSystem = GetEventSystem();
    if (eventSystem && eventSystem->SendNavigationEvents()) {
        // One use per frame: a used update event blocks both move and submit, and a used move
        // blocks submit.
        if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
        if (!usedEvent) SendSubmitEventToSelectedObject();
    }
}

bool RecentTouchOnlyInputModule::ProcessTouchEvents()
{
    RecentTouchOnlyInput* input = _input.Get();
    if (!input || input->TouchCount() == 0) return false;
    // This has to run before the finger id is read, since it may hand over to a new finger and
    // raise the cancel event.
    input->ProcessTouches();
    const int fingerId = input->MostRecentTouchFingerId();
    // The most recent finger lifted while others stay down: they make no events.
    if (!input->HasTouchWithFingerId(fingerId)) return true;
    ProcessTouch(input->GetTouchByFingerId(fingerId));
    return true;
}

void RecentTouchOnlyInputModule::HandleTouchCancel(const engine::Touch& touch)
{
    bool pressed = false, released = false;
    engine::PointerEventData* pointer = GetTouchPointerEventData(touch, pressed, released);
    if (!pointer) return;
    // The drag ends while pointerDrag and dragging are still set, because the handler is given
    // this same pointer data.
    if (pointer->pointerDrag && pointer->dragging)
        engine::ExecuteEvents::Execute(pointer->pointerDrag.Get(), *pointer, engine::ExecuteEvents::endDragHandler);
    pointer->dragging = false;
    engine::Ref<engine::SceneObject> pressedObject(pointer->PointerPress());
    engine::ExecuteEvents::Execute(pressedObject.Get(), *pointer, engine::ExecuteEvents::pointerUpHandler);
    engine::ExecuteEvents::Execute(pressedObject.Get(), *pointer, engine::ExecuteEvents::deselectHandler);
    pointer->eligibleForClick = false;
    pointer->SetPointerPress(nullptr);
    pointer->rawPointerPress = nullptr;
    pointer->pointerDrag = nullptr;
    // With null as the new target the pointer only leaves what it was over. pointerEnter is
    // cleared afterwards, so this call still sees the old value.
    HandlePointerExitAndEnter(*pointer, nullptr);
    pointer->pointerEnter = nullptr;
}

} // namespace PelloMi
