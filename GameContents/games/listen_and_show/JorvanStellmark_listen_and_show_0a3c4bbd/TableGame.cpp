/*
 * Plays three iterations in which a table of pictures drops in and the player chooses between two
 * answer buttons. Root handles voice, pauses and taps; ButtonsActivator puts an iteration's
 * pictures and answers into reusable places; ButtonController moves and fades them. Each iteration
 * speaks its intro and task first and then calls StartIteration; a right tap plays a closing clip,
 * calls FinishIteration and, 1.5 s later, begins the next iteration or ends the level. The two
 * buttons serve all iterations, so their IsRight flags are state that changes with every one.
 */
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_0a3c4bbd/TableGame.h"

#include "GameContents/kits/listen_and_show_base/TweenRecipes.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "protocol/GameEventManager.h"

namespace GameContents::JorvanStellmark_listen_and_show_0a3c4bbd {

namespace R = ListenAndShow::Recipes;

ButtonController::ButtonController(engine::AudioSource* audioSourceObjects, engine::AudioSource* audioSourceButtons,
                                   engine::AudioClipPtr appearHideObjects, engine::AudioClipPtr appearButton,
                                   engine::AudioClipPtr hideButton, engine::AudioClipPtr click, engine::AudioClipPtr wrong)
    : _audioSourceObjects(audioSourceObjects), _audioSourceButtons(audioSourceButtons),
      _appearHideObjects(std::move(appearHideObjects)), _appearButton(std::move(appearButton)),
      _hideButton(std::move(hideButton)), _click(std::move(click)), _wrong(std::move(wrong))
{
}

void ButtonController::AppearButton(engine::SceneObject* object)
{
    if (!object) return;
    object->SetActive(true);
    R::Fade(object, 1.0f, 0.5f);
}

void ButtonController::DisappearButton(engine::SceneObject* object)
{
    if (!object) return;
    object->SetActive(false);
    R::Fade(object, 0.0f, 0.3f);
}

// Takes the current height as the resting place, so the object must be at rest when this is
// called. From height 200 it is put at 1700 while hidden, shown there, dropped to 50 in 0.4 s and
// raised to 200 in 0.3 s.
void ButtonController::AppearSceneObjects(engine::SceneObject* object, float delay)
{
    if (!object) return;
    object->SetActive(false);
    const float h0 = object->GetTransform()->LocalPosition().y;
    engine::Ref<engine::SceneObject> self(object);
    engine::Ref<engine::AudioSource> source(_audioSourceObjects);
    auto sound = _appearButton;
    R::MoveToHeight(object, h0 + 1500.0f, 0.01f, [self, source, sound, h0, delay] {
        self->SetActive(true);
        // A move to the height it already has serves as the wait: the object stays out at the top
        // for delay seconds, and then the sound and the fall start together.
        R::MoveToHeight(self.Get(), h0 + 1500.0f, delay, [self, source, sound, h0] {
            R::PlayOnce(source.Get(), sound);
            R::MoveToHeight(self.Get(), h0 - 150.0f, 0.4f, [self, h0] { R::MoveToHeight(self.Get(), h0, 0.3f); });
        });
    });
}

void ButtonController::DisappearSceneObjects(engine::SceneObject* object, float delay)
{
    if (!object) return;
    const auto home = object->GetTransform()->LocalPosition();
    const float h0 = home.y;
    engine::Ref<engine::SceneObject> self(object);
    engine::Ref<engine::AudioSource> source(_audioSourceObjects);
    auto sound = _hideButton;
    // Again a move to the same height used as a wait. After it the object dips by 20 and flies up
    // by 1500, each in 0.3 s, so it is gone at delay + 0.6 s.
    R::MoveToHeight(object, h0, delay, [self, source, sound, h0, home] {
        R::MoveToHeight(self.Get(), h0 - 20.0f, 0.3f, [self, source, sound, h0, home] {
            R::PlayOnce(source.Get(), sound);
            R::MoveToHeight(self.Get(), h0 + 1500.0f, 0.3f, [self, home] {
                self->SetActive(false);
                // Puts the hidden object back at its resting place. Without this the next
                // AppearSceneObjects would read a height 1500 too great and settle the picture
                // there.
                self->GetTransform()->SetLocalPosition(home);
            });
        });
    });
}

// Caches the image of each answer button for the fades. A missing button or script leaves an empty
// reference, which StartIteration and FinishIteration check before use.
void ButtonsActivator::Start()
{
    auto imageOf = [](const engine::Ref<engine::Button>& b) -> engine::Ref<engine::Image> {
        auto* script = b ? b->GetSceneObject()->GetComponent<BtnScript>() : nullptr;
        return script ? script->ImageObject : engine::Ref<engine::Image>();
    };
    _leftButtonImg = imageOf(_leftButton);
    _rightButtonImg = imageOf(_rightButton);
}

void ButtonsActivator::HideAllObjects()
{
    for (auto& group : _imagesGroup)
        if (group) group->SetActive(false);
}

// Maps a picture count to its table, with kSmallest at index 0, and shows that table's group. A
// count out of range returns the first list without showing its group. The result refers to a
// member, which lets _currentTable keep its address after the call.
const std::vector<engine::Ref<engine::Image>>& ButtonsActivator::RightTable(int count)
{
    if (count < kSmallest || count > kLargest) {
        engine::Log::Info("Not right count of table");
        return _imagesListGroup[0];
    }
    if (auto& group = _imagesGroup[size_t(count - kSmallest)]) group->SetActive(true);
    return _imagesListGroup[size_t(count - kSmallest)];
}

void ButtonsActivator::StartIteration(int k)
{
    if (k < 1 || k > kIterations) return;
    const size_t at = size_t(k - 1);
    // Must precede RightTable, which turns one group on but does not turn the previous one off.
    HideAllObjects();
    // Rewrites the flag on every call because the button still carries the last iteration's value;
    // a missing entry therefore has to clear IsRight, not merely be skipped.
    auto answer = [](const engine::Ref<engine::Button>& button, const std::shared_ptr<ObjectFromGameConfig>& entry) {
        auto* script = button ? button->GetSceneObject()->GetComponent<BtnScript>() : nullptr;
        if (!script) return;
        if (!entry) {
            engine::Log::Warning("[ButtonsActivator] an answer button has no entry: it is not right");
            script->IsRight = false;
            return;
        }
        if (script->ImageObject) script->ImageObject->SetSprite(entry->ObjectGame().SpriteObject);
        script->IsRight = entry->ObjectGame().IsRightButton;
    };
    answer(_leftButton, _buttonLeftIteration[at]);
    answer(_rightButton, _buttonRightIteration[at]);
    if (_buttonController) {
        if (_leftButtonImg) _buttonController->AppearButton(_leftButtonImg->GetSceneObject());
        if (_rightButtonImg) _buttonController->AppearButton(_rightButtonImg->GetSceneObject());
    }
    const auto& pictures = _imagesIteration[at];
    _currentTable = &RightTable(int(pictures.size()));
    if (_currentTable->size() > pictures.size())
        engine::Log::Warning("[ButtonsActivator] " + std::to_string(pictures.size()) + " pictures for " +
                             std::to_string(_currentTable->size()) + " places: the places without one stay as they are");
    for (size_t i = 0; i < _currentTable->size(); ++i) {
        auto* slot = (*_currentTable)[i].Get();
        if (!slot) continue;
        if (i < pictures.size()) slot->SetSprite(pictures[i]);
        // Each place starts 0.1 s after the one before, the first at 0.1 s and the third at 0.3 s.
        // Places beyond the last picture keep their old sprite but still drop in.
        if (_buttonController) _buttonController->AppearSceneObjects(slot->GetSceneObject(), 0.1f * float(i + 1));
    }
}

void ButtonsActivator::FinishIteration()
{
    if (_buttonController) {
        if (_leftButtonImg) _buttonController->DisappearButton(_leftButtonImg->GetSceneObject());
        if (_rightButtonImg) _buttonController->DisappearButton(_rightButtonImg->GetSceneObject());
    }
    if (!_currentTable) return;
    // Uses the same stagger as the arrival. The fourth place waits 0.4 s and is gone at 1.0 s,
    // within the 1.5 s that Root leaves before the next iteration.
    for (size_t i = 0; i < _currentTable->size(); ++i)
        if (auto* slot = (*_currentTable)[i].Get(); slot && _buttonController)
            _buttonController->DisappearSceneObjects(slot->GetSceneObject(), 0.1f * float(i + 1));
}

void Root::CreateHelpers()
{
    _buttonController = std::make_unique<ButtonController>(_audioSourceSceneObjects.Get(), _audioSourceButton.Get(),
                                                           _hideAppearObject, _soundAppearButton, _soundHideButton,
                                                           _click, _wrong);
    // Passes a raw pointer while Root keeps ownership, so the activator must not use the
    // controller after Root has released it.
    if (_buttonsActivator) _buttonsActivator->GetButtonController(_buttonController.get());
}

void Root::PlayButtonSound(const engine::AudioClipPtr& clip)
{
    if (_audioSourceButton && clip) _audioSourceButton->PlayOneShot(clip);
}

// Schedules the opening from two lengths: S before the first voice and IT for the first intro and
// task. With S = 2 and IT = 4, iteration 1 begins at 2 s, while the pause ends and the repetition
// button and hint start at 6 s.
void Root::StartGame()
{
    const float S = _timeToStartGame;
    const float IT = LengthOf(_introK[0]) + LengthOf(_taskK[0]);
    PlayMusic();
    StartWithDelay([this] { Iteration(1); }, S);
    StartWithDelay([] { GameEventManager::TriggerShowIconMegafone(); }, S);
    StartWithDelay([] { GameEventManager::TriggerHideIconMegafone(); }, IT);
    StartWithDelay([] { GameEventManager::TriggerShowButtonRepetition(); }, S + IT);
    PauseFor(S + IT);
    StartWithDelay([this] { _cursorController->StartHint(); }, S + IT);
}

void Root::Iteration(int k) { NextIteration(_introK[size_t(k - 1)], _taskK[size_t(k - 1)]); }

// The counter moves on first, so the clips passed in must belong to the new number. Input is
// paused while both clips play: with an intro of 1 s and a task of 3 s, the table and buttons come
// at 4 s, as the pause runs out.
void Root::NextIteration(const engine::AudioClipPtr& intro, const engine::AudioClipPtr& task)
{
    _currentIteration += 1;
    _cursorController->RefreshTimer();
    const float both = LengthOf(intro) + LengthOf(task);
    PauseFor(both);
    PlayVoice(intro);
    if (_audioSourceDictor) {
        _audioSourceDictor->SetClip(task);
        _audioSourceDictor->PlayDelayed(LengthOf(intro));
    }
    if (_currentIteration >= 1 && _currentIteration <= 3) {
        const int k = _currentIteration;
        StartWithDelay(
            [this, k] {
                if (_buttonsActivator) _buttonsActivator->StartIteration(k);
            },
            both);
        // Restarts the hint countdown when the table appears, so the time spent listening does not
        // count as idleness.
        StartWithDelay([this] { _cursorController->RefreshTimer(); }, both);
    }
    WrongNotPlaying();
}

// A right answer is accepted even during the lock after a wrong one; the lock holds back just
// further wrong taps.
void Root::Touch(Buttons name, BtnScript* button)
{
    if (name != Buttons::BtnOnSceneObject || _isPause || !button) return;
    if (button->IsRight) {
        PlayButtonSound(_click);
        TryNextIteration(button);
    } else if (!_isWrongPlay) {
        PlayButtonSound(_click);
        WrongTouch();
    }
}

void Root::TryNextIteration(BtnScript* button)
{
    _cursorController->RefreshTimer();
    // Stops the same answer from counting as right twice. The next StartIteration sets the flag
    // anew from its entry.
    button->IsRight = false;
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    // Clears what the running iteration still had pending, and has to stay ahead of the calls
    // scheduled below, which it would otherwise cancel.
    CancelDelayedCalls();
    if (_currentIteration < 1 || _currentIteration > 3) return;
    const engine::AudioClipPtr closing = _endK[size_t(_currentIteration - 1)];
    const float C = LengthOf(closing);
    PlayVoice(closing);
    StartWithDelay(
        [this] {
            if (_buttonsActivator) _buttonsActivator->FinishIteration();
        },
        C);
    // With a closing clip of 2 s, the table starts leaving at 2 s, and the pause lasts until the
    // next step at 3.5 s. After iteration 3, next is 4 and that step is LevelComplete.
    PauseFor(C + 1.5f);
    const int next = _currentIteration + 1;
    StartWithDelay(
        [this, next] {
            if (next <= 3)
                Iteration(next);
            else
                LevelComplete();
        },
        C + 1.5f);
}

void Root::WrongTouch()
{
    PlayButtonSound(_wrong);
    LockAfterWrong(LengthOf(_wrong));
}

// Does nothing while a voice is playing, so a replay cannot cut into it. Outside iterations 1 to 3
// it merely restarts the hint timer; within them the timer is set again with the task's length, to
// cover the replay.
void Root::PlayBtnRepetition()
{
    if (_audioSourceDictor && _audioSourceDictor->IsPlaying()) return;
    _cursorController->RefreshTimer();
    if (_currentIteration < 1 || _currentIteration > 3) return;
    const auto& task = _taskK[size_t(_currentIteration - 1)];
    PlayVoice(task);
    _cursorController->RefreshTimer(LengthOf(task));
}

bool Root::GetActualTargetPosition(engine::Vector3& position)
{
    auto rightOf = [](const engine::Ref<engine::Button>& b) {
        auto* script = b ? b->GetSceneObject()->GetComponent<BtnScript>() : nullptr;
        return script && script->IsRight;
    };
    // The right-hand button is the fallback and its flag is not checked, so the hint relies on one
    // of the two being right. False is returned when the chosen button is not assigned.
    const engine::Ref<engine::Button>& target = rightOf(_leftButton) ? _leftButton : _rightButton;
    if (!target) return false;
    position = target->GetTransform()->Position();
    return true;
}

void Root::LevelComplete() { EndVoiceAndFinish(); }

} // namespace GameContents::JorvanStellmark_listen_and_show_0a3c4bbd
