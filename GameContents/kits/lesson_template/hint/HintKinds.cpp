/*
 * Drives two hint shows: a finger that circles for a set number of rounds, and a hand that taps
 * and then follows waypoints. In the round hint a routine handles the approach or the wait, then
 * sets _allowRotation, which hands control to Update for the circling and the ending. The waypoint
 * hint stays in its routine until the shared fade ends it. When a show runs to its end,
 * HintsManager's _hintBeingShown is cleared; the interrupts here leave that flag alone.
 */
#include "GameContents/kits/lesson_template/hint/HintKinds.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <numbers>

namespace GameContents::LessonTemplate {

namespace {
constexpr float kHalfSqrt2 = 0.70710677f;
constexpr float kThreeQuarterPi = 2.3561945f;
} // namespace

bool HintObjectRound::CircleTangents_2(engine::Vector2 center, float r, engine::Vector2 p, engine::Vector2& a,
                                       engine::Vector2& b)
{
    a = center;
    b = center;
    // k is the distance from the centre to the chord joining the tangent points, and h is half
    // that chord. With the centre at 0,0, r = 3 and p = (5, 0), k = 9/5 = 1.8 and h = 4*3/5 = 2.4,
    // giving a = (1.8, 2.4) and b = (1.8, -2.4).
    engine::Vector2 d = p - center;
    float dist = d.Magnitude();
    // This also keeps a zero distance from reaching the divisions below, given a radius of zero or
    // more.
    if (r >= dist) return false;
    engine::Vector2 u = d / dist;
    float k = r * r / dist;
    float h = std::sqrt(dist * dist - r * r) * r / dist;
    a = center + engine::Vector2{u.x * k - u.y * h, u.y * k + u.x * h};
    b = center + engine::Vector2{u.x * k + u.y * h, u.y * k - u.x * h};
    return true;
}

void HintObjectRound::FindAngle(engine::Vector2& targetStartPos)
{
    _angle = kThreeQuarterPi;
    targetStartPos = {_rotationCenter.x + kHalfSqrt2 * _radius, _rotationCenter.y - kHalfSqrt2 * _radius};
}

void HintObjectRound::ActivateMe(engine::Vector2 startPos, engine::Vector2 endPos)
{
    if (_circleAroundStart) {
        GetSceneObject()->SetActive(true);
        cotask = StartRoutine(CircleAroundStartCrt(startPos));
        return;
    }
    // Any centre set in the scene is overwritten here, before the routine reads it.
    _rotationCenter = {0, 0};
    GetSceneObject()->SetActive(true);
    FetchSkeleton();
    // Angular speed times radius is the finger's speed along the circle, so approach and circling
    // match: 2 rad/s at radius 1.5 gives 3 units per second.
    if (_useAngularSped) _reachToCircleSpeed = _rotateSpeed * _radius;
    cotask = StartRoutine(ShowHintCrt(startPos, endPos));
}

engine::Routine HintObjectRound::ShowHintCrt(engine::Vector2 startWorld, engine::Vector2 endWorld)
{
    if (!_firstReachTheCircle) {
        PlaceAt(endWorld);
        _angle = 0;
        _allowRotation = true;
        co_return;
    }
    if (_fingerTransform) _fingerTransform->SetPosition({startWorld.x, startWorld.y, 0});
    engine::Vector2 a, b, target;
    if (CircleTangents_2(_rotationCenter, _radius, startWorld, a, b)) {
        // Update lowers the angle for a positive speed, which is clockwise, and b is the tangent
        // point where a straight approach already heads that way. Choosing a would make the finger
        // reverse on arrival.
        target = b;
        // Adding a full turn keeps the angle positive: for b = (1.8, -2.4), about -53.1 degrees
        // becomes 306.9, or 5.36 rad.
        _angle = (std::atan2(target.y - _rotationCenter.y, target.x - _rotationCenter.x) * 180.0f /
                      std::numbers::pi_v<float> +
                  360.0f) *
                 std::numbers::pi_v<float> / 180.0f;
        // Rounds are counted from this angle, so the place of arrival does not shorten the first
        // one.
        _startingAngleRad = _angle;
    } else {
        FindAngle(target);
    }
    float distance = engine::Vector2::Distance(startWorld, target);
    float time = _reachToCircleSpeed > 0 ? distance / _reachToCircleSpeed : 0;
    // Linear easing keeps the approach at a constant speed.
    auto reach = engine::DOMove(GetTransform(), {target.x, target.y, 0}, time).SetEase(engine::Ease::Linear);
    co_await reach.WaitForCompletion();
    _allowRotation = true;
}

engine::Routine HintObjectRound::CircleAroundStartCrt(engine::Vector2 startWorld)
{
    co_await engine::WaitForSeconds{2.0f};
    // The hand's own position becomes the circle's centre, which FingerPosition reads back.
    GetTransform()->SetPosition({startWorld.x, startWorld.y, 0});
    _angle = 0;
    _allowRotation = true;
}

engine::Vector3 HintObjectRound::FingerPosition() const
{
    if (_circleAroundStart) {
        auto centre = GetTransform()->Position();
        // Sine for x and cosine for y put angle 0 straight above the centre, and a growing angle
        // moves clockwise.
        return {centre.x + std::sin(_angle) * _radius, centre.y + std::cos(_angle) * _radius, 0};
    }
    return {_rotationCenter.x + _radius * std::cos(_angle), _rotationCenter.y + _radius * std::sin(_angle), 0};
}

void HintObjectRound::Update()
{
    if (!_allowRotation) return;
    _angle += (_circleAroundStart ? 1.0f : -1.0f) * _rotateSpeed * engine::Time::DeltaTime();
    if (_fingerTransform) _fingerTransform->SetPosition(FingerPosition());
    // Counts whole turns since the start. With _goRounds = 2 the angle has to travel 4 pi, about
    // 12.57 rad; with 0 the show ends on the first rotating update.
    int turns = _circleAroundStart
                    ? int(std::floor(_angle * 57.29578f / 360.0f))
                    : int(std::floor(std::fabs(_angle - _startingAngleRad) * (180.0f / std::numbers::pi_v<float>) / 360.0f));
    if (turns == _goRounds) {
        _allowRotation = false;
        GetSceneObject()->SetActive(false);
        if (auto* manager = HintsManager::Inst()) manager->_hintBeingShown = false;
    }
}

void HintObjectRound::Interrupt()
{
    // Left set, this would let Update circle as soon as the hand is shown again, ahead of the
    // approach or the wait.
    _allowRotation = false;
    GetSceneObject()->SetActive(false);
}

void HintCustmoWaypoints::ActivateMe(engine::Vector2 startPos, engine::Vector2 endPos)
{
    GetSceneObject()->SetActive(true);
    SetAlpha(1);
    // Taking a coordinate from the first waypoint makes the first leg run straight along the other
    // axis.
    if (!_waypointToSpeed.empty() && _waypointToSpeed.front().placeTrans) {
        auto first = _waypointToSpeed.front().placeTrans->Position();
        if (_alignStartXWithFirtsWaypoint) startPos.x = first.x;
        if (_alignStartYWithFirstWaypoint) startPos.y = first.y;
    }
    cotask = StartRoutine(ShowHintCrt(startPos, endPos));
}

engine::Routine HintCustmoWaypoints::ShowHintCrt(engine::Vector2 startWorld, engine::Vector2 /*endWorld*/)
{
    engine::Tween move; // kept out of the loop's block, which waits
    PlaceAt(startWorld);
    // With no usable waypoints the hand still taps here and then fades.
    co_await PlayOnceCrtn(_tapAnimRigbone);
    for (std::size_t i = 0; i < _waypointToSpeed.size(); ++i) {
        const auto& point = _waypointToSpeed[i];
        if (!point.placeTrans) continue;
        // The value is a speed or a duration, depending on _useTimeBasedMovement: for a leg of 6
        // units, a value of 3 means 2 s as a speed and 3 s as a time.
        float value = _useSameSpeedForAll ? _commonSpeed : point.moveSpeed;
        engine::Vector3 to = point.placeTrans->Position();
        float time = value;
        if (!_useTimeBasedMovement) {
            // Measured from where the hand stands, so a skipped waypoint simply lengthens the next
            // leg.
            engine::Vector2 here = GetTransform()->Position();
            time = value > 0 ? engine::Vector2::Distance(here, to) / value : 0;
        }
        move = engine::DOMove(GetTransform(), to, time);
        while (move.IsActive() && !move.IsComplete()) co_await engine::NextFrame{};
    }
    FadeOutAndEndHint();
}

} // namespace GameContents::LessonTemplate
