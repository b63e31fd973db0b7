/*
 * Turns the pointer state of each frame into phases for CheckTouch, which filters them through
 * OverInterface and raises OnTap or OnDrag. CheckTouch is virtual, so a derived class can give the
 * same phases another meaning without changing how input is read.
 */
#include "GameContents/kits/tap_kit/InputController.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace GameContents::TapKit {

void InputController::Update()
{
    // A touch shuts out the mouse for the frame, and fingers after the first are not read.
    if (engine::Input::TouchCount() > 0) {
        const auto touch = engine::Input::GetTouch(0);
        CheckTouch({touch.position.x, touch.position.y, 0}, touch.phase, touch.fingerId);
        return;
    }
    const auto mouse = engine::Input::MousePosition();
    if (pressAlsoMoves) {
        if (engine::Input::GetMouseButtonDown(0)) CheckTouch(mouse, engine::TouchPhase::Began, -1);
        if (engine::Input::GetMouseButton(0)) CheckTouch(mouse, engine::TouchPhase::Moved, -1);
        if (engine::Input::GetMouseButtonUp(0)) CheckTouch(mouse, engine::TouchPhase::Ended, -1);
        return;
    }
    // The chain passes on one phase per frame at most: the press frame gives Began alone, and
    // Moved starts with the next held frame.
    if (engine::Input::GetMouseButtonDown(0)) CheckTouch(mouse, engine::TouchPhase::Began, -1);
    else if (engine::Input::GetMouseButton(0)) CheckTouch(mouse, engine::TouchPhase::Moved, -1);
    else if (engine::Input::GetMouseButtonUp(0)) CheckTouch(mouse, engine::TouchPhase::Ended, -1);
}

bool InputController::OverInterface(engine::Vector3 position, const std::string& allowedButton)
{
    auto* eventSystem = engine::EventSystem::Current();
    if (!eventSystem) return false;
    engine::PointerEventData pointer(eventSystem);
    pointer.position = {position.x, position.y};
    std::vector<engine::RaycastResult> results;
    eventSystem->RaycastAll(pointer, results);
    if (results.empty()) return false;
    auto* selected = eventSystem->CurrentSelectedSceneObject();
    // With no allowedButton, a selected button of whatever name blocks the press.
    if (selected && selected->GetComponent<engine::Button>() && (allowedButton.empty() || selected->Name() != allowedButton))
        return false;
    return true;
}

void InputController::CheckTouch(engine::Vector3 position, engine::TouchPhase phase, int /*pointer*/)
{
    // Ended stops here, so a release raises nothing in this form.
    if (phase != engine::TouchPhase::Began && phase != engine::TouchPhase::Moved) return;
    if (!OverInterface(position)) return;
    if (phase == engine::TouchPhase::Began) OnTap.Raise(position);
    else OnDrag.Raise(position);
}

} // namespace GameContents::TapKit
