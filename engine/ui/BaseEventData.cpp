/*
 * Answers event data queries through the event system, giving null when there is none, and tracks
 * presses and the cameras behind raycasts.
 */
#include "engine/ui/BaseEventData.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/IRaycaster.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : _eventSystem(eventSystem) {}

BaseInputModule* BaseEventData::CurrentInputModule() const
{
    return _eventSystem ? _eventSystem->CurrentInputModule() : nullptr;
}

SceneObject* BaseEventData::SelectedObject() const
{
    return _eventSystem ? _eventSystem->CurrentSelectedSceneObject() : nullptr;
}

void BaseEventData::SetSelectedObject(SceneObject* object)
{
    if (_eventSystem) _eventSystem->SetSelectedSceneObject(object, this);
}

PointerEventData::PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

void PointerEventData::SetPointerPress(SceneObject* object)
{
    // Without this return, pressing the same object again would overwrite _lastPress with the
    // current press.
    if (_pointerPress.Get() == object) return;
    _lastPress = _pointerPress;
    _pointerPress = object;
}

Component* PointerEventData::EnterEventCamera() const
{
    IRaycaster* m = pointerCurrentRaycast.module;
    // The stored module is a raw pointer that may have been unregistered since the raycast.
    // Contains only compares addresses, so it must come before the call on m.
    return m && RaycasterManager::Contains(m) ? m->EventCamera() : nullptr;
}

Component* PointerEventData::PressEventCamera() const
{
    IRaycaster* m = pointerPressRaycast.module;
    return m && RaycasterManager::Contains(m) ? m->EventCamera() : nullptr;
}

} // namespace engine
