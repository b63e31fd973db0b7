/*
 * Plays rounds in which a task clip asks for one picture button and the set is shuffled between
 * rounds. StartGame begins iteration 1; a right tap goes through Touch to TryNextIteration, which
 * plays a praise clip and schedules the shuffle and the next Iteration, until the round number
 * reaches _objectCounts and LevelComplete reports the finish. Buttons keep their index in the list
 * while their positions on the screen change, so round k asks for button k - 1. CreateHelpers has
 * to run before StartGame, since the entrance animations go through _buttonController.
 */
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_cfd13d5e/ShuffleGame.h"

#include "GameContents/kits/listen_and_show_base/TweenRecipes.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

namespace GameContents::JorvanStellmark_listen_and_show_cfd13d5e {

namespace R = ListenAndShow::Recipes;

namespace {
BtnScript* ScriptOf(const engine::Ref<engine::Button>& b) { return b ? b->GetSceneObject()->GetComponent<BtnScript>() : nullptr; }
constexpr const char* kBadCount = "The number of objects can be from 1 to 4";
} // namespace

ButtonController::ButtonController(engine::AudioSource* audioSource, engine::AudioClipPtr appear, engine::AudioClipPtr disappear)
    : _audioSource(audioSource), _appear(std::move(appear)), _disappear(std::move(disappear))
{
}

void ButtonController::AppearFrom(engine::SceneObject* object, float delay, float sign)
{
    R::RiseIn(object, delay, sign, MOVE_DURATION, _audioSource.Get(), _appear);
}

void ButtonController::WrongMove(engine::SceneObject* object) { R::Wobble(object, CLICK_DURATION); }

// Turns the button upright and grows it to 1.1 in 0.1 s, holds it for 0.5 s, then restores its
// tilt and scale 1 in 0.1 s, about 0.7 s in all. The rotation is read before the tweens start
// because they overwrite it.
void ButtonController::RightObject(engine::SceneObject* object)
{
    if (!object) return;
    auto* t = object->GetTransform();
    const engine::Quaternion q = t->Rotation();
    R::PlayOnce(_audioSource.Get(), _disappear);
    engine::Ref<engine::Transform> self(t);
    engine::DORotateQuaternion(t, engine::Quaternion::Identity(), CLICK_DURATION);
    engine::DOScale(t, 1.1f, CLICK_DURATION).OnComplete([self, q] {
        if (!self) return;
        // Scaling from 1.1 to 1.1 changes nothing on the screen and serves as the hold. Each
        // callback checks `self` first, as the object may be gone by then.
        engine::DOScale(self.Get(), 1.1f, 0.5f).OnComplete([self, q] {
            if (!self) return;
            engine::DORotateQuaternion(self.Get(), q, CLICK_DURATION);
            engine::DOScale(self.Get(), 1.0f, CLICK_DURATION);
        });
    });
}

void Root::CreateHelpers()
{
    // The controller keeps its own clip pointers, so assigning other clips to these fields later
    // does not reach it.
    _buttonController = std::make_unique<ButtonController>(_audioSourceSceneObjects.Get(), _appearAndMix, _disappear);
}

void Root::StartGame()
{
    PlayMusic();
    const float I = PlayIntroPaused();
    // The value from PlayIntroPaused is added to the task's length, so the delays set in Iteration
    // cover the intro as well.
    Iteration(1, _task[0], LengthOf(_task[0]) + I);
    _cursorController->StartHint();
}

// Pictures, tints and the entrance are set up at iteration 1 only. Later iterations just move the
// isRight mark, which leaves sprites and shuffled positions as they are.
bool Root::StartIteration(int numberIteration)
{
    if (_objectCounts != 3 && _objectCounts != 4) {
        // Said by the set-up of the pictures at the first iteration and by the choice of the
        // right one at every iteration; nothing is set up or marked right.
        if (numberIteration == 1) engine::Log::Warning(kBadCount);
        engine::Log::Warning(kBadCount);
        return false;
    }
    const auto& set = InUse();
    if (numberIteration == 1) {
        const auto& other = _objectCounts == 3 ? _buttons_For_4_Btns : _buttons_For_3_Btns;
        if (_imagesForObjects.size() < set.size())
            engine::Log::Warning("[StartSettingsIteration] " + std::to_string(_imagesForObjects.size()) + " pictures for " +
                                 std::to_string(set.size()) + " buttons: the buttons without one keep theirs");
        for (size_t i = 0; i < set.size(); ++i) {
            auto* button = set[i].Get();
            auto* script = ScriptOf(set[i]);
            // A skipped entry still uses up its index, so the pictures of the buttons after it do
            // not shift.
            if (!button || !script) continue;
            button->GetSceneObject()->SetActive(true);
            R::WhiteTints(button);
            // The entrance is staggered by index: buttons 0, 1 and 2 start after 0.2, 0.4 and 0.6
            // s.
            if (script->TopAppearance)
                _buttonController->AppearFromAbove(button->GetSceneObject(), 0.2f * float(i + 1));
            else
                _buttonController->AppearFromBelow(button->GetSceneObject(), 0.2f * float(i + 1));
            if (i < _imagesForObjects.size())
                if (auto* image = button->GetSceneObject()->GetComponent<engine::Image>()) image->SetSprite(_imagesForObjects[i]);
        }
        for (auto& b : other)
            if (b) b->GetSceneObject()->SetActive(false);
    }
    // Clearing the whole set first leaves at most one right button. Iteration 3 then marks set[2];
    // a set shorter than the iteration number gets no mark.
    for (auto& b : set)
        if (auto* s = ScriptOf(b)) s->isRight = false;
    if (numberIteration >= 1 && numberIteration <= int(set.size()))
        if (auto* s = ScriptOf(set[size_t(numberIteration - 1)])) s->isRight = true;
    return true;
}

void Root::Iteration(int numberIteration, const engine::AudioClipPtr& task, float duration)
{
    // TryNextIteration works out the next number from this counter, so it has to advance once per
    // call.
    _currentIteration += 1;
    // With a count the game has no set for, nothing is right and the game never reports a finish
    // it was not played to.
    StartIteration(numberIteration);
    // The first task waits for the intro to play out; later ones start at once.
    if (numberIteration == 1) {
        if (_audioSourceDictor) {
            _audioSourceDictor->SetClip(task);
            _audioSourceDictor->PlayDelayed(LengthOf(_intro));
        }
    } else {
        PlayVoice(task);
    }
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    _cursorController->RefreshTimer(duration);
    // With a duration of 2 s the repetition button replaces the icon at 2.5 s.
    StartWithDelay(
        [] {
            GameEventManager::TriggerHideIconMegafone();
            GameEventManager::TriggerShowButtonRepetition();
        },
        duration + 0.5f);
    WrongNotPlaying();
}

void Root::Touch(Buttons name, ListenAndShow::BtnScript* button)
{
    auto* script = dynamic_cast<BtnScript*>(button);
    if (name != Buttons::BtnOnSceneObject || _isPause || !script) return;
    // The _isWrongPlay lock holds back wrong taps only; a right tap counts even while it is on.
    if (script->isRight) {
        _buttonController->RightObject(script->GetSceneObject());
        _cursorController->RefreshTimer();
        TryNextIteration();
        _cursorController->HideCursor();
    } else if (!_isWrongPlay) {
        _buttonController->WrongMove(script->GetSceneObject());
        WrongTouch();
    }
}

void Root::WrongTouch() { WrongSound(_wrong, 0.6f); }

void Root::TryNextIteration()
{
    // Iterations count from 1, so with three objects the third right tap ends the game.
    if (_currentIteration >= _objectCounts) {
        LevelComplete();
        return;
    }
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
    // Drops the icon switch that Iteration may still have pending. It has to stay ahead of the
    // StartWithDelay calls below, or they would be cancelled too.
    CancelDelayedCalls();
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    // Keeps both indexes in range: iteration 3 uses _emotion[2] and then _task[3], the last entry
    // of each array.
    if (_currentIteration < 1 || _currentIteration > 3) return;
    const auto& praise = _emotion[size_t(_currentIteration - 1)];
    // With a 1 s praise clip and the default four steps of 0.5 s, the shuffle is set off at 1 s
    // and the next iteration at 3 s.
    const float E = LengthOf(praise), total = _mixObjectDuration * float(_countOfMixOperation) + E;
    PlayOnVoiceSource(praise);
    PauseFor(total);
    StartWithDelay([this] { MixObjects(); }, E);
    const int next = _currentIteration + 1;
    StartWithDelay([this, next] { Iteration(next, _task[size_t(next - 1)], LengthOf(_task[size_t(next - 1)])); }, total);
}

void Root::MixObjects()
{
    if (_currentIteration < 1) return;
    // By default the steps start at 0.5, 1, 1.5 and 2 s, and the last 0.5 s move ends at 2.5 s,
    // when this pause runs out.
    PauseFor(2.5f);
    for (int i = 1; i <= _countOfMixOperation; ++i) StartWithDelay([this] { MixStep(); }, float(i) * _mixObjectDuration);
}

void Root::MixStep()
{
    const auto& set = InUse();
    const int n = int(set.size());
    // The moves below use indexes 0 to 2 at least, so a smaller set is not shuffled.
    if (n < 3) return;
    const int r = engine::Random::Range(0, n + 1);
    if (_audioSourceSceneObjects) {
        _audioSourceSceneObjects->SetClip(_appearAndMix);
        _audioSourceSceneObjects->Play();
    }
    // All positions are read before any move starts, so a swap sends each button to where the
    // other stood. A null button still adds an entry, which keeps `places` aligned with `set`.
    std::vector<engine::Vector3> places;
    for (auto& b : set) places.push_back(b ? b->GetTransform()->Position() : engine::Vector3());
    auto move = [&](int from, int to) {
        if (set[size_t(from)]) engine::DOMove(set[size_t(from)]->GetTransform(), places[size_t(to)], _mixObjectDuration);
    };
    if (r == 0) {
        move(1, 2);
        move(2, 1);
    } else if (r == 1) {
        move(0, 1);
        move(1, 0);
    } else if (r == 2 || n == 3) {
        // Turns the first three round: 0 goes to the place of 2, 1 to that of 0 and 2 to that of
        // 1. In a set of four, button 3 stays put.
        move(0, 2);
        move(1, 0);
        move(2, 1);
    } else {
        move(0, 3);
        move(1, 0);
        move(2, 1);
        move(3, 2);
    }
}

void Root::PlayBtnRepetition()
{
    // _task has four entries, so any other iteration number replays nothing.
    if (_currentIteration >= 1 && _currentIteration <= 4) ReplayTask(_task[size_t(_currentIteration - 1)]);
}

bool Root::GetActualTargetPosition(engine::Vector3& position)
{
    return ListenAndShow::FindableBtnScript::RightActivePosition(InUse(), position);
}

void Root::LevelComplete()
{
    // A second call stops here, so the finish is scheduled once.
    if (_ended) return;
    _ended = true;
    GameEventManager::TriggerHideButtonRepetition();
    _cursorController->StopHint();
    ActivatePauseInGame();
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    PlayOnVoiceSource(_end);
    if (_controllerUI) _controllerUI->DisposeAll();
    // The finish waits until the end clip has played and the exit time has passed.
    StartWithDelay([] { GameEventManager::TriggerFinish(); }, LengthOf(_end) + _timeToLevelExit);
}

} // namespace GameContents::JorvanStellmark_listen_and_show_cfd13d5e
