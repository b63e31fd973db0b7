/*
 * Runs three rounds in which a voice asks for a figure and a tap on the right one plays a short
 * show before the next round. StartGame opens round 1; a right tap goes through Touch to
 * TryNextIteration, which stops the running sounds, cancels pending calls and schedules the show,
 * then Iteration or LevelComplete. The helpers move the figures and set the isRight flags that
 * Touch reads. Nearly all timing is delayed calls measured from clip lengths, so changing one
 * delay usually means checking the others in the same method.
 */
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_9f34a1fe/AnimalFigures.h"

#include "GameContents/kits/listen_and_show_base/TweenRecipes.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::JorvStellmark_listen_and_show_9f34a1fe {

namespace R = ListenAndShow::Recipes;

namespace {
// Null both for an empty reference and for a button without the script, so callers need a single
// check.
BtnScript* ScriptOf(const engine::Ref<engine::Button>& b) { return b ? b->GetSceneObject()->GetComponent<BtnScript>() : nullptr; }
} // namespace

ButtonController::ButtonController(engine::AudioSource* audioSource, engine::AudioClipPtr appear,
                                   engine::AudioClipPtr disappear, engine::AudioClipPtr wrong,
                                   engine::Vector3 centrScreenPosition, float moveDuration, float clickDuration)
    : CLICK_DURATION(clickDuration), MOVE_DURATION(moveDuration), _audioSource(audioSource), _appear(std::move(appear)),
      _disappear(std::move(disappear)), _wrong(std::move(wrong)), _centrScreenPosition(centrScreenPosition)
{
}

void ButtonController::AppearFromBelow(engine::SceneObject* object, float delay)
{
    R::RiseIn(object, delay, -1.0f, MOVE_DURATION, _audioSource.Get(), _appear);
}

void ButtonController::WrongMove(engine::SceneObject* object)
{
    R::PlayOnce(_audioSource.Get(), _wrong);
    R::Wobble(object, CLICK_DURATION);
}

void ButtonController::MoveObjectToCentr()
{
    if (!_currentRightButton) return;
    auto* t = _currentRightButton->GetTransform();
    // The place is saved in local space because ReturnObjectToPlace tweens locally, while the
    // centre is a world position. GetRightButton must have chosen the figure first.
    _rightObjectPosition = t->LocalPosition();
    engine::DOMove(t, _centrScreenPosition, MOVE_DURATION);
    R::PlayOnce(_audioSource.Get(), _disappear);
}

void ButtonController::ReturnObjectToPlace()
{
    if (_currentRightButton) engine::DOLocalMove(_currentRightButton->GetTransform(), _rightObjectPosition, MOVE_DURATION);
}

void ButtonController::PlayObjectAnimation()
{
    if (!_currentRightButton) return;
    auto* rig = _currentRightButton->Graphic();
    if (!rig || !rig->GetAnimationState() || !rig->GetSkeletonData() ||
        !rig->GetSkeletonData()->FindAnimation(_currentRightButton->ActionAnimation())) {
        engine::Log::Warning("[ButtonController] no action animation on " + _currentRightButton->GetSceneObject()->Name());
        return;
    }
    // The action plays once on track 1, the track the idle loops on, so it replaces the idle
    // instead of mixing with it.
    _trackEntry = rig->GetAnimationState()->SetAnimation(1, _currentRightButton->ActionAnimation(), false);
    engine::Ref<engine::SkeletonGraphic> graphic(rig);
    const std::string idle = _currentRightButton->IdleAnimation();
    // The callback keeps its own reference and a copy of the idle name, because
    // _currentRightButton may be another figure by the time it runs. The reference is tested in
    // case the graphic is gone.
    _trackEntry->OnComplete().Add([graphic, idle](engine::TrackEntry*) {
        if (graphic && graphic->GetAnimationState() && graphic->GetSkeletonData()->FindAnimation(idle))
            graphic->GetAnimationState()->SetAnimation(1, idle, true);
    });
}

void ButtonController::HideAndReturnObject(BtnScript* button, float duration)
{
    if (!button) return;
    auto* object = button->GetSceneObject();
    const float y = object->GetTransform()->LocalPosition().y;
    const float move = MOVE_DURATION;
    // Three chained moves: down 1000, a drift of one more unit that serves as the wait, then back
    // up. From y = -100 the figure goes to -1100, takes duration seconds to reach -1101 and
    // returns to -100.
    R::MoveToHeight(object, y - 1000.0f, move, [object, y, duration, move] {
        R::MoveToHeight(object, y - 1001.0f, duration, [object, y, move] { R::MoveToHeight(object, y, move); });
    });
}

void ButtonController::HideObjects(engine::SceneObject* object)
{
    if (object) R::MoveToHeight(object, object->GetTransform()->LocalPosition().y - 1000.0f, MOVE_DURATION);
}

ButtonsActivator::ButtonsActivator(const ButtonList& buttons, const std::vector<engine::SkeletonDataPtr>& dataAssets,
                                   ButtonController* buttonController)
    : _buttons(buttons), _dataAssets(dataAssets), _buttonController(buttonController)
{
}

void ButtonsActivator::ActivateForObjectsCount()
{
    if (!_buttons.empty())
        if (auto* first = ScriptOf(_buttons[0])) first->isRight = true;
    if (_dataAssets.size() < _buttons.size())
        engine::Log::Warning("[ButtonsActivator] " + std::to_string(_dataAssets.size()) + " skeletons for " +
                             std::to_string(_buttons.size()) + " figures: the figures without one keep theirs");
    for (size_t i = 0; i < _buttons.size(); ++i) {
        auto* button = _buttons[i].Get();
        if (!button) continue;
        button->GetSceneObject()->SetActive(true);
        if (auto* script = ScriptOf(_buttons[i]); script && script->Graphic() && i < _dataAssets.size() && _dataAssets[i]) {
            script->Graphic()->SetSkeletonDataAsset(_dataAssets[i]);
            // The graphic is rebuilt from the new asset before the idle is looked up, so that the
            // lookup sees the new skeleton's animations.
            script->Graphic()->Initialize(true);
            if (script->Graphic()->GetSkeletonData()->FindAnimation(script->IdleAnimation()))
                script->Graphic()->GetAnimationState()->SetAnimation(1, script->IdleAnimation(), true);
        }
        // The figures enter in a staggered row: the first after 0.2 s, the second after 0.4 s, the
        // third after 0.6 s.
        _buttonController->AppearFromBelow(button->GetSceneObject(), 0.2f * float(i + 1));
    }
}

StartSettingsIteration::StartSettingsIteration(const ButtonList& buttons, ButtonsActivator* buttonActivator)
    : _buttons(buttons), _buttonActivator(buttonActivator)
{
}

void StartSettingsIteration::StartIteration(int numberIteration)
{
    if (numberIteration == 1) _buttonActivator->ActivateForObjectsCount();
    // All flags are cleared before one is set, so at most one figure is right. Rounds count from
    // 1: round 2 marks _buttons[1], and a number outside the list marks none.
    for (auto& b : _buttons)
        if (auto* s = ScriptOf(b)) s->isRight = false;
    if (numberIteration >= 1 && numberIteration <= int(_buttons.size()))
        if (auto* s = ScriptOf(_buttons[size_t(numberIteration - 1)])) s->isRight = true;
}

void Root::CreateHelpers()
{
    // Each helper takes a raw pointer to the one before it, so this order matters. The hint's
    // start position is copied here as the centre for the shows and must be set by now.
    _buttonController = std::make_unique<ButtonController>(_audioSourceSceneObjects.Get(), _appear, _disappear, _wrong,
                                                           _hintStartPosition, MOVE_DURATION, CLICK_DURATION);
    _buttonActivator = std::make_unique<ButtonsActivator>(_buttons, _dataAssets, _buttonController.get());
    _iterations = std::make_unique<StartSettingsIteration>(_buttons, _buttonActivator.get());
}

void Root::StartGame()
{
    PlayMusic();
    const float I = LengthOf(_intro);
    StartWithDelayAudio(_intro, 0.5f);
    PauseFor(I + 0.5f);
    // With an intro of 1 s, a task of 1 s and an animal sound of 0.5 s the duration is 3.0 s. The
    // pause above ends at 1.5 s, just as the task voice starts, so taps count during that voice.
    Iteration(1, _task[0], _animal_sound[0], LengthOf(_task[0]) + 0.5f + I + LengthOf(_animal_sound[0]));
    _cursorController->StartHint();
}

void Root::StartIteration(int numberIteration) { _iterations->StartIteration(numberIteration); }

void Root::Iteration(int numberIteration, const engine::AudioClipPtr& task, const engine::AudioClipPtr& animal,
                     float duration)
{
    // The counter advances by itself; callers pass the matching number, and the repetition and
    // show methods index their clips by the counter.
    _currentIteration += 1;
    StartIteration(numberIteration);
    const float I = LengthOf(_intro), T = LengthOf(task);
    // Round 1 waits for the intro, and its animal sound follows the task directly. Later rounds
    // leave a gap: a 1 s task plays from 0.1 s to 1.1 s and the animal starts at 1.5 s.
    const float taskAt = numberIteration == 1 ? I + 0.5f : 0.1f;
    const float animalAt = numberIteration == 1 ? I + T + 0.5f : T + 0.5f;
    StartWithDelayAudio(task, taskAt);
    // The animal sound is queued on the scene-objects source itself, not as a delayed call, so a
    // right tap has to stop that source as well as cancel the calls.
    if (_audioSourceSceneObjects) {
        _audioSourceSceneObjects->SetClip(animal);
        _audioSourceSceneObjects->PlayDelayed(animalAt);
    }
    GameEventManager::TriggerShowIconMegafone();
    if (_controllerUI) _controllerUI->HideBtnRepetition();
    GameEventManager::TriggerHideButtonRepetition();
    _cursorController->RefreshTimer(duration);
    // In rounds 2 and 3 this falls exactly at the end of the animal sound: with T = 1 and a sound
    // of 0.5 s, it starts at 1.5 s and both end at 2.0 s.
    StartWithDelay(
        [this] {
            GameEventManager::TriggerHideIconMegafone();
            if (_controllerUI) _controllerUI->ShowBtnRepetition();
            GameEventManager::TriggerShowButtonRepetition();
            _cursorController->RefreshTimer();
        },
        duration + 0.5f);
    // A right tap during the wrong lock cancels the lock's delayed release, so the new round has
    // to clear it.
    WrongNotPlaying();
}

void Root::Touch(ListenAndShow::Buttons name, ListenAndShow::BtnScript* button)
{
    auto* script = dynamic_cast<BtnScript*>(button);
    // After the last show nothing is asked any more: a tap on the last figure must not end twice.
    if (name != ListenAndShow::Buttons::BtnOnSceneObject || _isPause || _ended || !script) return;
    // A right tap counts even while the wrong lock is on; only further wrong taps are dropped.
    // Figures found in earlier rounds have lost their flag and count as wrong.
    if (script->isRight) {
        _buttonController->GetRightButton(script);
        TryNextIteration(script);
    } else if (!_isWrongPlay) {
        _buttonController->WrongMove(script->GetSceneObject());
        WrongTouch();
    }
}

void Root::Touch(ListenAndShow::Buttons name)
{
    if (name == ListenAndShow::Buttons::BtnRepetition) Touch(Buttons::BtnRepetition);
}

void Root::Touch(Buttons name)
{
    // The pause is tested here and not in the two play methods below.
    if (_isPause) return;
    if (name == Buttons::BtnRepetition)
        PlayBtnRepetition();
    else if (name == Buttons::BtnSmallRepetition)
        PlaySmallBtnRepetition();
}

void Root::PlayBtnRepetition()
{
    if (!_audioSourceDictor || _audioSourceDictor->IsPlaying()) return;
    if (_currentIteration < 1 || _currentIteration > 3) return;
    const size_t k = size_t(_currentIteration - 1);
    PlayOnVoiceSource(_task[k]);
    // The animal sound follows the task after 0.1 s. Both run on the voice source here, unlike in
    // Iteration, so the IsPlaying test above covers them.
    StartWithDelayAudio(_animal_sound[k], LengthOf(_task[k]) + 0.1f);
    _cursorController->RefreshTimer(LengthOf(_task[k]) + LengthOf(_animal_sound[k]));
}

void Root::PlaySmallBtnRepetition()
{
    if (!_audioSourceDictor || _audioSourceDictor->IsPlaying()) return;
    if (_currentIteration < 1 || _currentIteration > 3) return;
    const size_t k = size_t(_currentIteration - 1);
    PlayOnVoiceSource(_animal_sound[k]);
    _cursorController->RefreshTimer(LengthOf(_animal_sound[k]));
}

float Root::ShowDuration(int k) const
{
    const size_t i = size_t(k - 1);
    // For k = 0 the index wraps to a huge value and ends here too; a missing animation counts as 0
    // s, which shortens the show. The name comes from _animationObject, while PlayObjectAnimation
    // plays the button's own action name, so the two should refer to the same animation.
    if (i >= _dataAssets.size() || !_dataAssets[i] || !_dataAssets[i]->FindAnimation(_animationObject[i])) {
        engine::Log::Warning("[Root] no show animation for figure " + std::to_string(k));
        return 0.0f;
    }
    return _dataAssets[i]->AnimationDuration(_animationObject[i]);
}

void Root::TryNextIteration(BtnScript* /*button*/)
{
    const int k = _currentIteration;
    if (k < 1 || k > 3) return;
    const auto& praise = _emotion[size_t(k - 1)];
    const auto& animal = _animal_sound[size_t(k - 1)];
    // With praise E = 0.5 s and show K = 1 s: praise at 0.3 s, action at 0.8 s, animal sound at
    // 1.3 s, return at 1.8 s, next round at D = 2.1 s. The last 0.3 s is the return move.
    const float E = LengthOf(praise), K = ShowDuration(k), D = K + E + 0.6f;
    _cursorController->RefreshTimer();
    if (_controllerUI) _controllerUI->HideBtnRepetition();
    GameEventManager::TriggerHideButtonRepetition();
    // The round's own delayed call that hides the megaphone may still be pending and is cancelled
    // below, so it is hidden here.
    GameEventManager::TriggerHideIconMegafone();
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    // This must precede MoveObjectToCentr, which plays its sound on the same source.
    if (_audioSourceSceneObjects) _audioSourceSceneObjects->Stop();
    // Cancelling comes before the show is scheduled, or it would drop the show's calls too.
    // Without it the old round's call would bring the repetition buttons back mid-show.
    CancelDelayedCalls();
    _buttonController->MoveObjectToCentr();
    StartWithDelayAudio(praise, 0.3f);
    StartWithDelay([this] { _buttonController->PlayObjectAnimation(); }, E + 0.3f);
    StartWithDelayAudio(animal, E + 0.8f);
    StartWithDelay([this] { _buttonController->ReturnObjectToPlace(); }, K + E + 0.3f);
    PauseFor(D);
    StartWithDelay(
        [this, k] {
            if (k == 1)
                Iteration(2, _task[1], _animal_sound[1], LengthOf(_task[1]) + LengthOf(_animal_sound[1]));
            else if (k == 2)
                Iteration(3, _task[2], _animal_sound[2], LengthOf(_task[2]) + LengthOf(_animal_sound[2]));
            else
                LevelComplete();
            _cursorController->RefreshTimer();
        },
        D);
    // The flags still belong to the finished round, so this picks the figures not on show. With D
    // = 2.1 s they are back in place 2.7 s after the tap.
    for (auto& b : _buttons)
        if (auto* s = ScriptOf(b); s && !s->isRight) _buttonController->HideAndReturnObject(s, D);
}

void Root::WrongTouch()
{
    // The lock is set at once and released after 0.65 s, when the hint's wait also starts afresh.
    StartWithDelay([this] { WrongPlaying(); },
                   [this] {
                       WrongNotPlaying();
                       _cursorController->RefreshTimer();
                   },
                   0.65f);
}

void Root::LevelComplete()
{
    if (_ended) return;
    _ended = true;
    if (_controllerUI) _controllerUI->HideBtnRepetition();
    GameEventManager::TriggerHideButtonRepetition();
    _cursorController->StopHint();
    CancelDelayedCalls();
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    if (_audioSourceSceneObjects) _audioSourceSceneObjects->Stop();
    PlayVoice(_end);
    const float E = LengthOf(_end);
    StartWithDelay(
        [this] {
            for (auto& b : _buttons)
                if (b) _buttonController->HideObjects(b->GetSceneObject());
            // Nested so that the exit time counts from the moment the figures drop, not from the
            // start of the end voice.
            StartWithDelay([] { GameEventManager::TriggerFinish(); }, _timeToLevelExit);
        },
        E);
    PauseFor(E + _timeToLevelExit);
}

bool Root::GetActualTargetPosition(engine::Vector3& position)
{
    // The hand points above the figure.
    return ListenAndShow::FindableBtnScript::RightActivePosition(_buttons, position, {0.0f, 110.0f, 0.0f});
}

} // namespace GameContents::JorvStellmark_listen_and_show_9f34a1fe
