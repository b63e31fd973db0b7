/*
 * Measures how long a pointer is held on an area and reports it as progress steps, elapsed time,
 * and start, pause and resume events. The pointer handlers just set flags; Update decides whether
 * the hold counts, adds the frame's time and raises the events. Time adds up over separate holds,
 * since a release does not clear it. Initialize has to supply a total time and step count above 0
 * before any hold counts.
 */
#include "GameContents/kits/washing_kit/affect/LongAffector.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace GameContents::WashingKit {

// Clearing the log flag lets newly given bad settings be reported once more. Time and steps
// already gathered are kept.
void LongAffector::Initialize(engine::Component* camera, std::shared_ptr<LongAffectorSettings> settings)
{
    _camera = camera;
    _se = std::move(settings);
    _badSettingsLogged = false;
}

// Turning it off drops the current hold; turning it on again does not bring that hold back, so a
// new press is needed.
void LongAffector::SetInteractable(bool isTrue)
{
    _interactable = isTrue;
    if (isTrue) return;
    _isBeingAffected = false;
    _affectEnabled = false;
    _pointerNotInside = false;
}

void LongAffector::OnPointerDown(engine::PointerEventData&)
{
    if (!_interactable) return;
    _pointerNotInside = false;
    _isBeingAffected = true;
    _affectEnabled = true;
}

void LongAffector::OnPointerUp(engine::PointerEventData&)
{
    _isBeingAffected = false;
    _affectEnabled = false;
    _pointerNotInside = false;
}

void LongAffector::OnPointerExit(engine::PointerEventData&) { _pointerNotInside = true; }

void LongAffector::OnPointerEnter(engine::PointerEventData&) { _pointerNotInside = false; }

bool LongAffector::SettingsUsable()
{
    if (_se && _se->TotalAffectTime() > 0 && _se->TotalAffectStepsCount() > 0) return true;
    // Held before it was given its timing, or given a time or step count it cannot divide by:
    // the hold counts for nothing rather than dividing by zero.
    if (!_badSettingsLogged) {
        _badSettingsLogged = true;
        engine::Log::Error("LongAffector \"" + GetSceneObject()->Name() + "\": " +
                           (_se ? "total time and step count must be above 0" : "not initialized") +
                           "; holding it counts for nothing");
    }
    return false;
}

void LongAffector::Update()
{
    // After an exit event the rectangle itself decides, so a pointer still over the area keeps the
    // hold going. Without an area the hold stops counting.
    if (_affectEnabled && _interactable && _pointerNotInside) {
        auto* area = _myAreaRt.Get();
        // The finger when one is down, else the mouse.
        engine::Vector2 pointer = engine::Input::TouchCount() > 0
                                      ? engine::Input::GetTouch(0).position
                                      : engine::Vector2(engine::Input::MousePosition());
        _isBeingAffected =
            area && engine::RectTransformUtility::RectangleContainsScreenPoint(area, pointer, _camera.Get());
    }
    if (!SettingsUsable()) return;
    if (_isBeingAffected) {
        _timePassedAffecting += engine::Time::DeltaTime();
        CheckAffectStepAndTime();
    }
    AbsolutePassedPercentage = std::clamp(_timePassedAffecting / _se->TotalAffectTime(), 0.0f, 1.0f);
    CheckAffectPrevFrame();
}

void LongAffector::CheckAffectStepAndTime()
{
    const float total = _se->TotalAffectTime();
    const int count = _se->TotalAffectStepsCount();
    const float stepLength = total / float(count);
    // With 2 s in 4 steps a step is 0.5 s: at 1.2 s, floor(2.4) gives step 2 and raises 0.5 done,
    // 0.5 left. A long frame that crosses several steps raises just the last one.
    int reached = int(std::floor(_timePassedAffecting / stepLength));
    if (reached > _currentStepsCount) {
        _currentStepsCount = reached;
        // The last step ends the hold and blocks further presses, before the event goes out, so
        // its handlers see the finished state.
        if (reached >= count) {
            reached = count;
            _currentStepsCount = count;
            _interactable = false;
            _isBeingAffected = false;
            _affectEnabled = false;
            _pointerNotInside = false;
        }
        const float done = float(reached) / float(count);
        OnAffectStepReached.Raise(done, 1.0f - done);
    }
    OnAffectTimeReached.Raise(std::clamp(_timePassedAffecting, 0.0f, total));
}

void LongAffector::CheckAffectPrevFrame()
{
    // The first held frame raises only the start event and leaves _prevFrameAffect false. The next
    // held frame can then raise a resume without a pause before it, unless _resumeNeedsPause is
    // set.
    if (!_affectInitialized) {
        if (!_isBeingAffected) return;
        _prevFrameAffect = false;
        _affectInitialized = true;
        OnAffectInitialized.Raise();
        return;
    }
    if (_isBeingAffected && !_prevFrameAffect && (_affectIsPaused || !_resumeNeedsPause)) {
        _affectIsPaused = false;
        // Finishing also ends the hold, but with the percentage at 1 that stop is not reported as
        // a pause.
        OnAffectUnpaused.Raise();
    } else if (_prevFrameAffect && !_isBeingAffected && AbsolutePassedPercentage < 1) {
        _affectIsPaused = true;
        OnAffectPaused.Raise();
    }
    _prevFrameAffect = _isBeingAffected;
}

} // namespace GameContents::WashingKit
