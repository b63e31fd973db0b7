#pragma once
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"

namespace GameContents::LessonTemplate {

// Times, speed and eases of the drag moves, and the controller of the correct and wrong clips.
class InteractableMovableSettings {
public:
    float _initialPositionTime = 0.5f;
    float _moveToPosSpeed = 0.5f;
    // Copies that return home in a fixed time whatever the distance.
    bool _fixedReturnTime = false;
    float _moveToPosTime = 0.5f;
    float _snapTime = 0.5f;
    engine::Ease _initialPosEase = engine::Ease::Unset;
    engine::Ease _moveToPosEase = engine::Ease::Unset;
    engine::Ease _snapEase = engine::Ease::Unset;
    engine::RuntimeAnimatorControllerPtr _incorrectAnimContr;

    template <class V>
    void Fields(V& v)
    {
        v("_initialPositionTime", _initialPositionTime)("_moveToPosSpeed", _moveToPosSpeed)(
            "_fixedReturnTime", _fixedReturnTime)("_moveToPosTime", _moveToPosTime)("_snapTime", _snapTime)(
            "_initialPosEase", _initialPosEase)("_moveToPosEase", _moveToPosEase)("_snapEase", _snapEase)(
            "_incorrectAnimContr", _incorrectAnimContr);
    }

    float InitialPositionTime() const { return _initialPositionTime; }
    float MoveToPosSpeed() const { return _moveToPosSpeed; }
    float MoveToPosTime() const { return _moveToPosTime; }
    float SnapTime() const { return _snapTime; }
    engine::Ease InitialPosEase() const { return _initialPosEase; }
    engine::Ease MoveToPosEase() const { return _moveToPosEase; }
    engine::Ease SnapEase() const { return _snapEase; }
    const engine::RuntimeAnimatorControllerPtr& IncorrectAnimContr() const { return _incorrectAnimContr; }

    // Distance over speed (or the fixed time); a speed of 0 or below is logged and read as 0.5.
    float GetMoveToPosTime(engine::Vector2 posFrom, engine::Vector2 posTo) const;
};

} // namespace GameContents::LessonTemplate
