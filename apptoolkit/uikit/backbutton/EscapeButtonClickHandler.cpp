/*
 * Keeps one handler alive and turns an Escape press into the shared back event. The instance, the
 * timer and the event are static, so subscribers need no handler object.
 */
#include "apptoolkit/uikit/backbutton/EscapeButtonClickHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace Pellomi::kern_utils::BackButton {

void EscapeButtonClickHandler::Awake()
{
    // The first handler wins; a later one removes its own object.
    if (_instance && _instance.Get() != this) {
        engine::Object::Destroy(GetSceneObject());
        return;
    }
    _instance = this;
    // The guard counts from the handler's start.
    _frameCounter = 0;
    engine::Object::KeepAcrossSceneLoads(GetSceneObject());
}

void EscapeButtonClickHandler::Update()
{
    // Keeps a duplicate from adding to the shared timer, which would shorten the guard.
    if (_instance.Get() != this) return;
    _frameCounter += engine::Time::DeltaTime();
    // Escape in a text field cancels the edit, not the screen.
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || engine::InputField::TakesKeys()) return;
    engine::EventSystem* eventSystem = engine::EventSystem::Current();
    if (!eventSystem || !eventSystem->IsActiveAndEnabled()) return;
    // A press that comes too early is dropped without restarting the timer.
    if (_frameCounter <= FrameDelta) return;
    _frameCounter = 0;
    OnBackButtonClicked.Raise();
}

} // namespace Pellomi::kern_utils::BackButton
