/*
 * Plays three iterations in which the player picks one of two buttons, each iteration bringing its
 * own pair and background. Iteration advances _currentIteration, voices the task and starts the
 * visual change; a right tap goes through Touch to TryNextIteration, which plays praise and
 * schedules the next Iteration, or ends the level after the third. ButtonController does the
 * tweens and tap sounds, so CreateHelpers has to run before StartGame. Voice and praise timing
 * uses delayed calls, which a right tap cancels, while the pair and background changes run as
 * real-time routines that such a cancel leaves alone.
 */
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_07c9aebf/TwoChoiceGame.h"

#include "GameContents/kits/listen_and_show_base/TweenRecipes.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::JorvanStellmark_listen_and_show_07c9aebf {

namespace R = ListenAndShow::Recipes;

ButtonController::ButtonController(engine::AudioSource* audioSource, engine::AudioClipPtr wrongObject,
                                   engine::AudioClipPtr rightObject)
    : _audioSource(audioSource), _wrongObject(std::move(wrongObject)), _rightObject(std::move(rightObject))
{
}

void ButtonController::AppearObject(engine::SceneObject* first, engine::SceneObject* second)
{
    AppearObject(first);
    AppearObject(second);
}

void ButtonController::AppearObject(engine::SceneObject* object)
{
    if (!object) return;
    R::Fade(object, 1.0f, DURATION);
    object->SetActive(true);
}

void ButtonController::DisappearObject(engine::SceneObject* object)
{
    if (!object) return;
    engine::Ref<engine::SceneObject> self(object);
    R::Fade(object, 0.0f, DURATION, [self] { self->SetActive(false); });
}

// One callback on the second object's fade switches both objects off; the two fades have the same
// length, so the first has had its full DURATION by then.
void ButtonController::DisappearObject(engine::SceneObject* first, engine::SceneObject* second)
{
    if (first) R::Fade(first, 0.0f, DURATION);
    engine::Ref<engine::SceneObject> a(first), b(second);
    if (second)
        R::Fade(second, 0.0f, DURATION, [a, b] {
            if (a) a->SetActive(false);
            if (b) b->SetActive(false);
        });
}

// Grows to 1.1 in 0.2 s and back in another 0.2 s. The way back aims at an absolute 1.0, so the
// object is expected to rest at scale 1.
void ButtonController::RightObject(engine::SceneObject* object)
{
    if (!object) return;
    R::PlayOnce(_audioSource.Get(), _rightObject);
    engine::Ref<engine::Transform> t(object->GetTransform());
    engine::DOScale(t.Get(), 1.1f, MOVE_DURATION).OnComplete([t] {
        if (t) engine::DOScale(t.Get(), 1.0f, MOVE_DURATION);
    });
}

void ButtonController::WrongMove(engine::SceneObject* object)
{
    if (!object) return;
    R::PlayOnce(_audioSource.Get(), _wrongObject);
    engine::Ref<engine::Transform> t(object->GetTransform());
    // The start position is read once and every step is measured from it: from x = 300 the button
    // goes to 325, 275 and back to 300, in 0.1 + 0.2 + 0.1 s. A shake begun during another would
    // take a shifted x as home; Touch starts none while _isWrongPlay is set.
    const float x = t->Position().x;
    engine::DOMoveX(t.Get(), x + 25.0f, 0.1f).OnComplete([t, x] {
        if (!t) return;
        engine::DOMoveX(t.Get(), x - 25.0f, 0.2f).OnComplete([t, x] {
            if (t) engine::DOMoveX(t.Get(), x, 0.1f);
        });
    });
}

// k counts from 1, as the iterations do, and is not range-checked: callers must keep it within 1
// to 3. An unassigned button gives null, which the ButtonController methods accept.
engine::SceneObject* Root::Left(int k) const
{
    auto& b = _buttonLeftIteration[size_t(k - 1)];
    return b ? b->GetSceneObject() : nullptr;
}

engine::SceneObject* Root::Right(int k) const
{
    auto& b = _buttonRightIteration[size_t(k - 1)];
    return b ? b->GetSceneObject() : nullptr;
}

void Root::CreateHelpers()
{
    _buttonController = std::make_unique<ButtonController>(_audioSourceSceneObjects.Get(), _wrongObjectClip, _rightObjectClip);
    for (size_t k = 0; k < 3; ++k)
        if (_background[k]) _background[k]->SetActive(k == 0);
    HideAllButtons();
}

void Root::HideAllButtons()
{
    for (int k = 1; k <= 3; ++k)
        for (auto* o : {Left(k), Right(k)})
            if (o) o->SetActive(false);
}

void Root::StartGame()
{
    PlayMusic();
    PlayIntroPaused();
    Iteration(1);
    _cursorController->StartHint();
}

// k picks the task clip, while the branches and the visual changes read _currentIteration, so k
// must equal the counter's value after the increment.
void Root::Iteration(int k)
{
    _currentIteration += 1;
    const auto& task = _task[size_t(k - 1)];
    // In the first iteration the task waits behind the intro: an intro of 1 s and a task of 1.5 s
    // give 2.5 s, after which the repetition button shows. Later iterations count the task alone.
    const float duration = LengthOf(task) + (k == 1 ? LengthOf(_intro) : 0.0f);
    GameEventManager::TriggerHideButtonRepetition();
    if (_currentIteration == 1) {
        if (_audioSourceDictor) {
            _audioSourceDictor->SetClip(task);
            _audioSourceDictor->PlayDelayed(LengthOf(_intro));
        }
        // The first pair comes 2 s after the start whatever the clip lengths, so it can appear
        // while the task is still being spoken.
        StartWithDelay([this] { StartIterationOfPairs(); }, 2.0f);
    } else {
        PlayVoice(task);
        StartIterationOfPairs();
    }
    _cursorController->RefreshTimer(duration);
    StartWithDelay([] { GameEventManager::TriggerShowButtonRepetition(); }, duration);
    WrongNotPlaying();
}

void Root::StartIterationOfPairs() { StartRoutine(StartIteration()); }

engine::Routine Root::StartIteration()
{
    // Started as a routine of its own, not awaited, so both waits count from the same moment: the
    // background changes at 1.1 s and the second half of the pair change comes at 1.3 s.
    StartRoutine(PairChange(_currentIteration));
    // Real time, and no delayed call of the root: a cancel of those leaves it running; it ends
    // with the root.
    co_await engine::WaitForSecondsRealtime{1.1f};
    BackgroundChange(_currentIteration);
}

engine::Routine Root::PairChange(int numberIteration)
{
    switch (numberIteration) {
    case 1: _buttonController->AppearObject(Left(1), Right(1)); break;
    case 2: _buttonController->DisappearObject(Left(1), Right(1)); break;
    case 3: _buttonController->DisappearObject(Left(2), Right(2)); break;
    default: engine::Log::Info("Fail number of iteration"); break;
    }
    // The old pair's fade takes DURATION, 1.0 s, so it is over before the new pair starts to show
    // at 1.3 s.
    co_await engine::WaitForSecondsRealtime{1.3f};
    switch (numberIteration) {
    case 1: _buttonController->AppearObject(Left(1), Right(1)); break;
    case 2:
        _buttonController->AppearObject(Left(2), Right(2));
        _buttonController->DisappearObject(Left(1), Right(1));
        break;
    case 3:
        _buttonController->AppearObject(Left(3), Right(3));
        _buttonController->DisappearObject(Left(2), Right(2));
        break;
    default: break;
    }
}

// In iterations 2 and 3 the new background fades in while the previous one fades out over the same
// second. The first needs no fade, as CreateHelpers has already shown it.
void Root::BackgroundChange(int numberIteration)
{
    auto bg = [this](int k) { return _background[size_t(k - 1)].Get(); };
    switch (numberIteration) {
    case 1:
        if (bg(1)) bg(1)->SetActive(true);
        break;
    case 2:
        _buttonController->AppearObject(bg(2));
        _buttonController->DisappearObject(bg(1));
        break;
    case 3:
        _buttonController->AppearObject(bg(3));
        _buttonController->DisappearObject(bg(2));
        break;
    default: engine::Log::Info("Fail number of iteration"); break;
    }
}

void Root::Touch(Buttons name, ListenAndShow::BtnScript* button)
{
    // isRight and isClicked are read through FindableBtnScript, so a null button or a script of
    // another type fails the cast and the tap is ignored.
    auto* script = dynamic_cast<BtnScript*>(button);
    if (name != Buttons::BtnOnSceneObject || _isPause || !script || script->isClicked) return;
    if (script->isRight) {
        // Set before moving on because the old pair can still be tapped while it fades in the next
        // iteration; without the mark, its right button would advance the game again.
        script->isClicked = true;
        _buttonController->RightObject(script->GetSceneObject());
        _cursorController->RefreshTimer();
        TryNextIteration();
    } else if (!_isWrongPlay) {
        _buttonController->WrongMove(script->GetSceneObject());
        LockAfterWrong(LengthOf(_wrongObjectClip));
    }
}

void Root::TryNextIteration()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
    // Has to come before the new calls are scheduled, or it would drop them too. It also removes a
    // pending show of the repetition button from the interrupted task.
    CancelDelayedCalls();
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    if (_currentIteration == 3) {
        ActivatePauseInGame();
        LevelComplete();
        return;
    }
    if (_currentIteration != 1 && _currentIteration != 2) return;
    const int next = _currentIteration + 1;
    // There are two praise clips for three iterations: leaving iteration 1 plays _emotion[0],
    // leaving iteration 2 plays _emotion[1], and the third has returned above.
    const auto& praise = _emotion[size_t(_currentIteration - 1)];
    const float E = LengthOf(praise);
    PauseFor(E);
    PlayVoice(praise);
    StartWithDelay([this, next] { Iteration(next); }, E);
}

void Root::PlayBtnRepetition()
{
    if (_currentIteration >= 1 && _currentIteration <= 3) ReplayTask(_task[size_t(_currentIteration - 1)]);
}

bool Root::GetActualTargetPosition(engine::Vector3& position)
{
    // Any count other than 1 or 2 falls to the third pair. The right-hand button is taken without
    // a check when the left one is not right, so each pair needs one right answer. Without a
    // target, position stays untouched.
    const int k = _currentIteration == 1 || _currentIteration == 2 ? _currentIteration : 3;
    auto* left = Left(k);
    auto* script = left ? left->GetComponent<BtnScript>() : nullptr;
    engine::SceneObject* target = script && script->isRight ? left : Right(k);
    if (!target) return false;
    position = target->GetTransform()->Position();
    return true;
}

void Root::LevelComplete()
{
    GameEventManager::TriggerHideButtonRepetition();
    _cursorController->StopHint();
    PlayVoice(_end);
    if (_controllerUI) _controllerUI->DisposeAll();
    StartWithDelay([] { GameEventManager::TriggerFinish(); }, LengthOf(_end) + _timeToLevelExit);
}

} // namespace GameContents::JorvanStellmark_listen_and_show_07c9aebf
