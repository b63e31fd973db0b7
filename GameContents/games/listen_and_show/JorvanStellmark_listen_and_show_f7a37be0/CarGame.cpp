/*
 * Runs a game of four iterations driven by sound lengths. Root::StartGame plays the intro and
 * begins iteration 1; each Iteration marks the right button, sends the car in and schedules the
 * arrow light for the end of the task voice. A tap enters through Touch: a wrong one only sounds
 * and locks, a right one turns the car and goes to TryNextIteration, which drops whatever is
 * pending and, after the compliment, starts the next Iteration or LevelComplete. CreateHelpers has
 * to run before StartGame, since the two controllers are used without a null check.
 */
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_f7a37be0/CarGame.h"

#include "GameContents/kits/listen_and_show_base/TweenRecipes.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::JorvanStellmark_listen_and_show_f7a37be0 {

namespace R = ListenAndShow::Recipes;

CarController::CarController(engine::SceneObject* car, engine::Transform* spawnPlace, engine::Transform* stopPlace,
                             engine::Transform* turnPlace, engine::Transform* leftStopPlace,
                             engine::Transform* rightStopPlace, engine::AudioSource* audioSource,
                             engine::AudioClipPtr carBreak, engine::AudioClipPtr carIdle, engine::AudioClipPtr carMove,
                             std::vector<std::shared_ptr<engine::Sprite>> colorsOfCar)
    : _car(car), _spawnPlace(spawnPlace), _stopPlace(stopPlace), _turnPlace(turnPlace), _leftStopPlace(leftStopPlace),
      _rightStopPlace(rightStopPlace), _audioSource(audioSource), _car_break(std::move(carBreak)),
      _car_idle(std::move(carIdle)), _car_move(std::move(carMove)), _colorsOfCar(std::move(colorsOfCar))
{
}

// Runs in every iteration, not just the first: it undoes what Turn left behind by putting the car
// back at the spawn place with no rotation, then picks a random sprite. Without a car nothing
// happens, not even the sounds.
void CarController::FirstCarMove()
{
    auto* car = _car.Get();
    if (!car) return;
    if (_spawnPlace) car->GetTransform()->SetPosition(_spawnPlace->Position());
    car->GetTransform()->SetRotation(engine::Quaternion::Identity());
    if (!_colorsOfCar.empty())
        if (auto* image = car->GetComponent<engine::Image>())
            image->SetSprite(_colorsOfCar[size_t(engine::Random::Range(0, int(_colorsOfCar.size())))]);
    car->SetActive(true);
    if (_stopPlace) engine::DOMove(car->GetTransform(), _stopPlace->Position(), 0.7f);
    R::PlayOnce(_audioSource.Get(), _car_break);
    if (auto* source = _audioSource.Get()) {
        source->SetClip(_car_idle);
        // The looping idle sound is held back by the brake clip's length, so it follows the brake:
        // with a 0.6 s brake clip it starts at 0.6 s.
        source->PlayDelayed(engine::ClipSeconds(_car_break));
        source->SetLoop(true);
    }
}

void CarController::Turn(float angle, engine::Transform* stop)
{
    auto* car = _car.Get();
    if (!car) return;
    R::PlayOnce(_audioSource.Get(), _car_move);
    // Ends the looping that FirstCarMove switched on for the idle clip.
    if (_audioSource) _audioSource->SetLoop(false);
    auto* t = car->GetTransform();
    auto sequence = engine::Sequence::Create();
    if (_turnPlace) sequence.Insert(0.0f, engine::DOMove(t, _turnPlace->Position(), 1.0f));
    sequence.Insert(0.5f, engine::DORotate(t, engine::Vector3(0, 0, angle), 0.5f));
    if (stop) sequence.Insert(0.9f, engine::DOMove(t, stop->Position(), 1.2f));
}

TrafficController::TrafficController(engine::Image* leftArrow, engine::Image* rightArrow,
                                     std::shared_ptr<engine::Sprite> leftArrowOn, std::shared_ptr<engine::Sprite> leftArrowOff,
                                     std::shared_ptr<engine::Sprite> rightArrowOn,
                                     std::shared_ptr<engine::Sprite> rightArrowOff, engine::AudioSource* audioSource,
                                     engine::AudioClipPtr signal)
    : _leftArrow(leftArrow), _rightArrow(rightArrow), _leftArrowOn(std::move(leftArrowOn)),
      _leftArrowOff(std::move(leftArrowOff)), _rightArrowOn(std::move(rightArrowOn)),
      _rightArrowOff(std::move(rightArrowOff)), _audioSource(audioSource), _signal(std::move(signal))
{
}

void TrafficController::TrafficOff()
{
    if (_leftArrow) _leftArrow->SetSprite(_leftArrowOff);
    if (_rightArrow) _rightArrow->SetSprite(_rightArrowOff);
}

// Both arrows go dark first, so at most one is lit after the call.
void TrafficController::LeftArrowOn()
{
    TrafficOff();
    if (_leftArrow) _leftArrow->SetSprite(_leftArrowOn);
    R::PlayOnce(_audioSource.Get(), _signal);
}

void TrafficController::RightArrowOn()
{
    TrafficOff();
    if (_rightArrow) _rightArrow->SetSprite(_rightArrowOn);
    R::PlayOnce(_audioSource.Get(), _signal);
}

// Odd iterations light the right arrow and even ones the left. StartIteration uses the same
// pattern for the buttons, and the two must change together, or the lit arrow would point away
// from the button that counts as right. A number outside 1 to 4 leaves the arrows as they were.
void TrafficController::StartTraffic(int numberIteration)
{
    if (numberIteration == 1 || numberIteration == 3)
        RightArrowOn();
    else if (numberIteration == 2 || numberIteration == 4)
        LeftArrowOn();
    else
        engine::Log::Info("Fail number of iteration");
}

// The controllers keep their own copies of these fields, so assigning a Root field afterwards does
// not reach them. The car sounds on _audioSourceSceneObjects, while the arrow signal shares
// _audioSourceSoundEffects with the wrong-tap sound.
void Root::CreateHelpers()
{
    _carController = std::make_unique<CarController>(_car.Get(), _spawnPlace.Get(), _stopPlace.Get(), _turnPlace.Get(),
                                                     _leftStopPlace.Get(), _rightStopPlace.Get(),
                                                     _audioSourceSceneObjects.Get(), _car_break, _car_idle, _car_move,
                                                     _colorsOfCars);
    _trafficController = std::make_unique<TrafficController>(_leftArrow.Get(), _rightArrow.Get(), _leftArrowOn, _leftArrowOff,
                                                              _rightArrowOn, _rightArrowOff,
                                                              _audioSourceSoundEffects.Get(), _trafficLights);
}

void Root::OnDestroy()
{
    _repeat.Unsubscribe();
}

void Root::StartGame()
{
    PlayMusic();
    const float I = LengthOf(_intro), T1 = LengthOf(_taks[0]);
    PlayVoice(_intro);
    // Taps wait for the intro and the first task together: 1 s and 1.5 s give a pause of 2.5 s.
    // The hint starts at the same moment, and Iteration receives the same sum as its duration.
    PauseFor(I + T1);
    StartWithDelay([this] { _cursorController->StartHint(); }, I + T1);
    Iteration(1, _taks[0], I + T1);
    _repeat.Subscribe();
}

void Root::CancelAll()
{
    CancelDelayedCalls();
    for (auto& r : _routines) StopRoutine(r);
    _routines.clear();
    // A stopped routine never reaches the line that lowers its flag, so both are lowered here. If
    // _repetitionPlaying stayed true, RepetitionButtonHandler would turn down every later request.
    _repetitionButtonDelayPending = false;
    _repetitionPlaying = false;
}

// Writes both buttons each time, so the mark from the iteration before does not linger. An unset
// button or one without a BtnScript is skipped.
void Root::StartIteration(int numberIteration)
{
    auto set = [](const engine::Ref<engine::Button>& b, bool right) {
        if (auto* s = b ? b->GetSceneObject()->GetComponent<BtnScript>() : nullptr) s->IsRight = right;
    };
    if (numberIteration == 1 || numberIteration == 3) {
        set(_rightArrowButton, true);
        set(_leftArrowButton, false);
    } else if (numberIteration == 2 || numberIteration == 4) {
        set(_leftArrowButton, true);
        set(_rightArrowButton, false);
    } else {
        engine::Log::Info("Fail number of iteration");
    }
}

// `duration` is the time until taps count: intro plus task for iteration 1, the task alone for the
// others. The counter goes up by one here, in step with the k + 1 that TryNextIteration passes in.
void Root::Iteration(int numberIteration, const engine::AudioClipPtr& taskIteration, float duration)
{
    _currentIteration += 1;
    if (_repetitionButtonDelayPending) {
        StopRoutine(_repetitionButtonDelayCrtn);
        _repetitionButtonDelayPending = false;
    }
    StartIteration(numberIteration);
    if (numberIteration == 1) {
        const float I = LengthOf(_intro);
        if (_audioSourceDictor) {
            _audioSourceDictor->SetClip(taskIteration);
            _audioSourceDictor->PlayDelayed(I);
        }
        _repetitionButtonDelayCrtn = StartRoutine(ShowRepetitionButtonCrtn(duration));
        _routines.push_back(_repetitionButtonDelayCrtn);
        _repetitionButtonDelayPending = true;
        StartWithDelay([this] { _carController->FirstCarMove(); }, I);
    } else {
        PlayVoice(taskIteration);
        _routines.push_back(StartRoutine(ShowRepetitionButtonCrtn(LengthOf(taskIteration))));
        _carController->FirstCarMove();
    }
    GameEventManager::TriggerShowIconMegafone();
    PauseFor(duration);
    // The arrow lights as the pause runs out, so the child sees the answer only when a tap can
    // count; the megaphone icon goes and the hint timer restarts at that same moment.
    StartWithDelay([this, numberIteration] { _trafficController->StartTraffic(numberIteration); }, duration);
    StartWithDelay([] { GameEventManager::TriggerHideIconMegafone(); }, duration);
    StartWithDelay([this] { _cursorController->RefreshTimer(); }, duration);
    WrongNotPlaying();
}

engine::Routine Root::ShowRepetitionButtonCrtn(float delay)
{
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    _repetitionButtonDelayPending = false;
    GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine Root::MegaphoneHiderCrtn(float delay)
{
    co_await engine::WaitForSeconds{delay};
    GameEventManager::TriggerHideIconMegafone();
}

engine::Routine Root::RepetitionSoundCrtn()
{
    // RepetitionButtonHandler has just sent this same pair, so each request sends it twice; the
    // game's test expects that exact sequence.
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // The first task, whatever the iteration.
    if (_audioSourceDictor) {
        _audioSourceDictor->SetClip(_taks[0]);
        _audioSourceDictor->Play();
    }
    co_await engine::WaitForSeconds{LengthOf(_taks[0])};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    _repetitionPlaying = false;
}

// Accepts one repetition at a time and does not look at the pause, so a request also works while
// taps are ignored.
void Root::RepetitionButtonHandler()
{
    if (_repetitionPlaying) return;
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    _repetitionPlaying = true;
    _repetitionSoundPlayCrtn = StartRoutine(RepetitionSoundCrtn());
    _routines.push_back(_repetitionSoundPlayCrtn);
}

// Taps during a pause are dropped. The wrong lock holds back only further wrong taps: a right tap
// gets through while the wrong sound plays. The car follows the tapped button's own turnDirection,
// not the iteration number.
void Root::Touch(Buttons name, ListenAndShow::BtnScript* button)
{
    auto* script = dynamic_cast<BtnScript*>(button);
    if (name != Buttons::BtnOnSceneObject || _isPause || !script) return;
    if (script->IsRight) {
        if (script->turnDirection == TurnDirection::Right)
            _carController->CarMoveOnRight();
        else
            _carController->CarMoveOnLeft();
        TryNextIteration();
    } else if (!_isWrongPlay) {
        WrongTouch();
    }
}

// The iteration stays as it is; only the lock and the hint timer depend on the clip. With a 0.4 s
// clip, wrong taps are ignored and the timer restarts after 0.4 s.
void Root::WrongTouch()
{
    if (_audioSourceSoundEffects && _wrongObject) _audioSourceSoundEffects->PlayOneShot(_wrongObject);
    const float W = LengthOf(_wrongObject);
    LockAfterWrong(W);
    StartWithDelay([this] { _cursorController->RefreshTimer(); }, W);
}

void Root::TryNextIteration()
{
    _cursorController->RefreshTimer();
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    if (_audioSourceSoundEffects) _audioSourceSoundEffects->Stop();
    // Has to come before the scheduling below, which it would otherwise cancel too.
    CancelAll();
    const int k = _currentIteration;
    if (k < 1 || k > 4) return;
    const auto& compliment = k % 2 == 1 ? _complimentRight : _complimentLeft;
    // K is also the time the car has to leave. Turn needs 2.1 s and the next Iteration resets the
    // car after K, so a compliment should last at least 2.1 s; a shorter one would have two sets
    // of tweens moving the same car.
    const float K = LengthOf(compliment);
    PlayVoice(compliment);
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    StartWithDelay([this] { _trafficController->TrafficOff(); }, K);
    PauseFor(K);
    StartWithDelay([this] { _cursorController->RefreshTimer(); }, K);
    StartWithDelay(
        [this, k] {
            // _taks counts from 0, so index k is already the next task: after iteration 1,
            // Iteration(2) gets _taks[1]. After iteration 4 there is no next one and the level
            // ends.
            if (k < 4)
                Iteration(k + 1, _taks[size_t(k)], LengthOf(_taks[size_t(k)]));
            else
                LevelComplete();
        },
        K);
}

// Gives the place of the button now marked right. The right arrow button is the fallback when the
// left one is not marked; if the chosen button is unset, the result is false and `position` is
// untouched.
bool Root::GetActualTargetPosition(engine::Vector3& position)
{
    auto* left = _leftArrowButton ? _leftArrowButton->GetSceneObject()->GetComponent<BtnScript>() : nullptr;
    const auto& target = left && left->IsRight ? _leftArrowButton : _rightArrowButton;
    if (!target) return false;
    position = target->GetTransform()->Position();
    return true;
}

void Root::LevelComplete()
{
    const float E = LengthOf(_end), X = _timeToLevelExit;
    _cursorController->StopHint();
    CancelAll();
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    if (_audioSourceSoundEffects) _audioSourceSoundEffects->Stop();
    GameEventManager::TriggerShowIconMegafone();
    PlayVoice(_end);
    _routines.push_back(StartRoutine(MegaphoneHiderCrtn(E)));
    // The pause covers the end voice and the exit time. The last button is still marked right and
    // the counter still 4, so a tap let through here would lead to LevelComplete again. With E = 1
    // and X = 2 the icon hides at 1 s and the finish comes at 3 s.
    PauseFor(E + X);
    StartWithDelay([] { GameEventManager::TriggerFinish(); }, E + X);
}

} // namespace GameContents::JorvanStellmark_listen_and_show_f7a37be0
