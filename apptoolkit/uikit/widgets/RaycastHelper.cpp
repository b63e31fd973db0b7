/*
 * Casts the first touch's position through the current event system and reports whether anything
 * was hit; without a touch or an event system the answer is false.
 */
#include "apptoolkit/uikit/widgets/RaycastHelper.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

bool RaycastHelper::IsPointerOverUIObject()
{
    // GetTouch(0) needs at least one touch.
    if (engine::Input::TouchCount() == 0) return false;
    engine::EventSystem* eventSystem = engine::EventSystem::Current();
    if (!eventSystem) return false;
    engine::PointerEventData pointer(eventSystem);
    pointer.position = engine::Input::GetTouch(0).position;
    std::vector<engine::RaycastResult> results;
    eventSystem->RaycastAll(pointer, results);
    return !results.empty();
}
