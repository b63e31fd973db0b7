#pragma once
#include "GameContents/kits/lesson_template/hint/HintObject.h"

#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::LessonTemplate {

// A finger that circles the world origin: a rub over the thing to wash or polish.
class HintObjectRound : public HintObject {
public:
    engine::Ref<engine::Transform> _fingerTransform;
    float _rotateSpeed = 0; // radians per second
    float _radius = 0;
    int _goRounds = 0;
    bool _firstReachTheCircle = false;
    float _reachToCircleSpeed = 0;
    bool _useAngularSped = false;
    float _angle = 0;
    float _startingAngleRad = 0;
    bool _allowRotation = false;
    engine::Vector2 _rotationCenter;
    // The fruit wash's form: after 2 s the hand sits on the start point and the finger circles it
    // from straight above, clockwise for a positive speed, with no approach.
    bool _circleAroundStart = false;

    template <class V>
    void Fields(V& v)
    {
        HintObject::Fields(v);
        v("_fingerTransform", _fingerTransform)("_rotateSpeed", _rotateSpeed)("_radius", _radius)(
            "_goRounds", _goRounds)("_firstReachTheCircle", _firstReachTheCircle)(
            "_reachToCircleSpeed", _reachToCircleSpeed)("_useAngularSped", _useAngularSped)("_angle", _angle)(
            "_startingAngleRad", _startingAngleRad)("_allowRotation", _allowRotation)(
            "_rotationCenter", _rotationCenter)("_circleAroundStart", _circleAroundStart);
    }

    void ActivateMe(engine::Vector2 startPos, engine::Vector2 endPos) override;
    void Interrupt() override;

    // The two points where the lines from `p` touch the circle; false (both left at the
    // centre) when `p` is not outside it.
    static bool CircleTangents_2(engine::Vector2 center, float r, engine::Vector2 p, engine::Vector2& a,
                                 engine::Vector2& b);
    void FindAngle(engine::Vector2& targetStartPos);

protected:
    void Update() override;
    engine::Routine ShowHintCrt(engine::Vector2 startWorld, engine::Vector2 endWorld) override;

private:
    engine::Vector3 FingerPosition() const;
    engine::Routine CircleAroundStartCrt(engine::Vector2 startWorld);
};

// A path along waypoints, each reached at its own speed or in its own time.
class HintCustmoWaypoints : public HintObject {
public:
    struct WayPointToTime {
        engine::Ref<engine::Transform> placeTrans;
        float moveSpeed = 0;
        template <class V>
        void Fields(V& v)
        {
            v("placeTrans", placeTrans)("moveSpeed", moveSpeed);
        }
    };

    bool _useTimeBasedMovement = false;
    bool _useSameSpeedForAll = false;
    float _commonSpeed = 0;
    bool _alignStartXWithFirtsWaypoint = false;
    bool _alignStartYWithFirstWaypoint = false;
    std::vector<WayPointToTime> _waypointToSpeed;

    template <class V>
    void Fields(V& v)
    {
        HintObject::Fields(v);
        v("_useTimeBasedMovement", _useTimeBasedMovement)("_useSameSpeedForAll", _useSameSpeedForAll)(
            "_commonSpeed", _commonSpeed)("_alignStartXWithFirtsWaypoint", _alignStartXWithFirtsWaypoint)(
            "_alignStartYWithFirstWaypoint", _alignStartYWithFirstWaypoint)("_waypointToSpeed", _waypointToSpeed);
    }

    void ActivateMe(engine::Vector2 startPos, engine::Vector2 endPos) override;
    void Interrupt() override { InterruptFading(false); }

protected:
    engine::Routine ShowHintCrt(engine::Vector2 startWorld, engine::Vector2 endWorld) override;
};

} // namespace GameContents::LessonTemplate
