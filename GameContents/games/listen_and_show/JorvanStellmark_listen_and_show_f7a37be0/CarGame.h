/*
 * Declares the crossing game's Root, its arrow-button script and the two helpers that Root drives,
 * one for the car and one for the arrow lights. Root holds the scene references and clips, hands
 * copies to the helpers in CreateHelpers, and then calls them by iteration number or by the tapped
 * button's direction. The Fields templates list the members a visitor can reach by name. Delayed
 * work is kept in routine handles and two flags, which CancelAll resets together.
 */
#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/listen_and_show_base/BtnScript.h"
#include "GameContents/kits/listen_and_show_base/RootCore.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace GameContents::JorvanStellmark_listen_and_show_f7a37be0 {

using ListenAndShow::Buttons;

// Touch tests for Right alone, so any other value sends the car left.
enum class TurnDirection { Left = 0, Right = 1 };

inline std::span<const engine::EnumName> EnumNames(TurnDirection)
{
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr engine::EnumName names[] = {{TurnDirection::Left, "Left"}, {TurnDirection::Right, "Right"}};
    return names;
}

// An arrow button: the way the car turns, and whether it answers now.
class BtnScript : public ListenAndShow::BtnScript {
public:
    TurnDirection turnDirection = TurnDirection::Left;

    template <class V>
    void Fields(V& v)
    {
        // IsRight is inherited and listed here directly, as the base class's Fields is not called.
        v("TurnDirection", turnDirection)("IsRight", IsRight);
    }
};

// The car: in from the spawn place to the stop, a turn and away.
class CarController {
public:
    CarController(engine::SceneObject* car, engine::Transform* spawnPlace, engine::Transform* stopPlace,
                  engine::Transform* turnPlace, engine::Transform* leftStopPlace, engine::Transform* rightStopPlace,
                  engine::AudioSource* audioSource, engine::AudioClipPtr carBreak, engine::AudioClipPtr carIdle,
                  engine::AudioClipPtr carMove, std::vector<std::shared_ptr<engine::Sprite>> colorsOfCar);
    void FirstCarMove();
    // The angles count from the unrotated state that FirstCarMove restores, so the opposite signs
    // turn the car to opposite sides.
    void CarMoveOnRight() { Turn(-90.0f, _rightStopPlace.Get()); }
    void CarMoveOnLeft() { Turn(90.0f, _leftStopPlace.Get()); }

private:
    void Turn(float angle, engine::Transform* stop);

    engine::Ref<engine::SceneObject> _car;
    // Positions are read when a move begins, so a place that has been moved counts from the next
    // move on.
    engine::Ref<engine::Transform> _spawnPlace, _stopPlace, _turnPlace, _leftStopPlace, _rightStopPlace;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _car_break, _car_idle, _car_move;
    // May be empty; the car then keeps the sprite it has.
    std::vector<std::shared_ptr<engine::Sprite>> _colorsOfCar;
};

// The two traffic arrows: dark, or one lit with the signal.
class TrafficController {
public:
    TrafficController(engine::Image* leftArrow, engine::Image* rightArrow, std::shared_ptr<engine::Sprite> leftArrowOn,
                      std::shared_ptr<engine::Sprite> leftArrowOff, std::shared_ptr<engine::Sprite> rightArrowOn,
                      std::shared_ptr<engine::Sprite> rightArrowOff, engine::AudioSource* audioSource,
                      engine::AudioClipPtr signal);
    void TrafficOff();
    void LeftArrowOn();
    void RightArrowOn();
    // Takes the iteration number, 1 to 4; any other value is only logged.
    void StartTraffic(int numberIteration);

private:
    engine::Ref<engine::Image> _leftArrow, _rightArrow;
    std::shared_ptr<engine::Sprite> _leftArrowOn, _leftArrowOff, _rightArrowOn, _rightArrowOff;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _signal;
};

// Four iterations at a crossing: a car comes, an arrow lights and the child taps the button of
// its way; the car turns and drives off.
class Root : public ListenAndShow::RootCore {
public:
    // These are the buttons the child taps; the images below only show which way is lit.
    engine::Ref<engine::Button> _leftArrowButton, _rightArrowButton;
    engine::Ref<engine::Image> _leftArrow, _rightArrow;
    std::shared_ptr<engine::Sprite> _leftArrowOn, _leftArrowOff, _rightArrowOn, _rightArrowOff;
    engine::Ref<engine::SceneObject> _car;
    std::vector<std::shared_ptr<engine::Sprite>> _colorsOfCars;
    // Carries the wrong-tap sound and the arrow signal. A right tap stops this source, while the
    // car's sounds go through another reference.
    engine::Ref<engine::AudioSource> _audioSourceSoundEffects;
    engine::AudioClipPtr _wrongObject, _car_break, _car_idle, _car_move, _complimentLeft, _complimentRight, _trafficLights;
    // Indexed by iteration minus one, so iteration 3 speaks _taks[2]. The first entry is also what
    // the repetition button replays in every iteration.
    std::array<engine::AudioClipPtr, 4> _taks;
    engine::Ref<engine::Transform> _spawnPlace, _stopPlace, _turnPlace, _leftStopPlace, _rightStopPlace;

    // Visits the base's fields first. The task array is spread over four names counted from 1, so
    // "_taks_1" is _taks[0] and "_taks_4" is _taks[3].
    template <class V>
    void Fields(V& v)
    {
        RootCore::Fields(v);
        v("_leftArrowButton", _leftArrowButton)("_rightArrowButton", _rightArrowButton)("_leftArrow", _leftArrow)(
            "_rightArrow", _rightArrow)("_leftArrowOn", _leftArrowOn)("_leftArrowOff", _leftArrowOff)(
            "_rightArrowOn", _rightArrowOn)("_rightArrowOff", _rightArrowOff)("_car", _car)("_colorsOfCars", _colorsOfCars)(
            "_audioSourceSoundEffects", _audioSourceSoundEffects)("_wrongObject", _wrongObject)("_car_break", _car_break)(
            "_car_idle", _car_idle)("_car_move", _car_move)("_complimentLeft", _complimentLeft)(
            "_complimentRight", _complimentRight)("_trafficLights", _trafficLights)("_taks_1", _taks[0])(
            "_taks_2", _taks[1])("_taks_3", _taks[2])("_taks_4", _taks[3])("_spawnPlace", _spawnPlace)(
            "_stopPlace", _stopPlace)("_turnPlace", _turnPlace)("_leftStopPlace", _leftStopPlace)(
            "_rightStopPlace", _rightStopPlace);
    }

    void Touch(Buttons name, ListenAndShow::BtnScript* button) override;
    bool GetActualTargetPosition(engine::Vector3& position) override;
    void RepetitionButtonHandler();
    bool RepetitionPlaying() const { return _repetitionPlaying; }

protected:
    void CreateHelpers() override;
    void StartGame() override;
    void WrongTouch() override;
    void LevelComplete() override;
    void OnDestroy() override;

private:
    void Iteration(int numberIteration, const engine::AudioClipPtr& taskIteration, float duration);
    using ListenAndShow::RootCore::TryNextIteration;
    // Declaring this alone would hide the base's overloads of the same name; the using line above
    // keeps those with other parameters visible.
    void TryNextIteration();
    void StartIteration(int numberIteration);
    // Cancels the delayed calls and the routines below in one step.
    void CancelAll();
    engine::Routine ShowRepetitionButtonCrtn(float delay);
    engine::Routine RepetitionSoundCrtn();
    engine::Routine MegaphoneHiderCrtn(float delay);

    // Both are empty until CreateHelpers runs.
    std::unique_ptr<CarController> _carController;
    std::unique_ptr<TrafficController> _trafficController;
    engine::RoutineHandle _repetitionButtonDelayCrtn, _repetitionSoundPlayCrtn;
    // Handles are added as routines start and removed only by CancelAll, so finished ones stay in
    // the list until then.
    std::vector<engine::RoutineHandle> _routines;
    // Raised only by iteration 1, while its repetition button waits to appear.
    bool _repetitionButtonDelayPending = false;
    // True from an accepted repetition request until the task has been replayed or CancelAll cuts
    // it off.
    bool _repetitionPlaying = false;
    // Bound to this object, and active from Subscribe in StartGame until Unsubscribe in OnDestroy.
    CountingKit::RepeatSubscription _repeat{this, &Root::RepetitionButtonHandler};
};

} // namespace GameContents::JorvanStellmark_listen_and_show_f7a37be0
