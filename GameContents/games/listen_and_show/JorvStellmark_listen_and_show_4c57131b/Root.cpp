/*
 * Moves the game from round to round. A right tap reaches TryNextIteration, which plays the
 * object's voice and, once that has run its length, calls NextIteration or LevelComplete. The
 * IsRight flags on the buttons also give the hint its target.
 */
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_4c57131b/Root.h"

#include "GameContents/kits/listen_and_show_base/BtnScript.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::JorvStellmark_listen_and_show_4c57131b {

void Root::CreateHelpers()
{
    _buttonController = std::make_unique<ListenAndShow::ButtonController>(_audioSourceSceneObjects.Get(), _objectAppear,
                                                                          _objectRight, _objectWrong);
    // Takes a raw pointer to the button controller, so that one has to be built first.
    _buttonsActivator =
        std::make_unique<ListenAndShow::ButtonsActivator>(_buttons, _objectsConfigList, _buttonController.get());
    _startIteration = std::make_unique<ListenAndShow::StartSettingsIteration>(_buttons, this);
}

void Root::SetupButtons() { _buttonsActivator->SetupAndActivationButtons(); }

bool Root::GetActualTargetPosition(engine::Vector3& position)
{
    for (auto& b : _buttons) {
        auto* script = b ? b->GetSceneObject()->GetComponent<BtnScript>() : nullptr;
        if (script && script->IsRight) {
            position = b->GetTransform()->Position();
            return true;
        }
    }
    return false;
}

void Root::NextIteration()
{
    _currentIteration += 1;
    if (!_startIteration->StartIteraton()) {
        LevelComplete();
        return;
    }
    StartWithDelay([this] { _cursorController->RefreshTimer(); }, LengthOf(_rightCurrentTaskSound));
    PlayVoice(_rightCurrentTaskSound);
    WrongNotPlaying();
}

void Root::TryNextIteration(BtnScript* button)
{
    _cursorController->RefreshTimer();
    // Cleared so that the hint lookup no longer returns this button.
    button->IsRight = false;
    _buttonController->AppearMarkUsedObject(button->CheckImage.Get());
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    // Drops the pending calls of the round; it has to come before the new StartWithDelay, or that
    // would be cancelled too.
    CancelDelayedCalls();
    PlayVoice(_rightCurrentObjectSound);
    const float item = LengthOf(_rightCurrentObjectSound);
    // With four buttons, the tap made at _currentIteration 4 ends the level.
    if (_currentIteration >= int(_buttons.size())) {
        ActivatePauseInGame();
        StartWithDelay([this] { LevelComplete(); }, item);
    } else {
        StartWithDelay([this] { NextIteration(); }, item);
    }
}

} // namespace GameContents::JorvStellmark_listen_and_show_4c57131b
