#pragma once
#include "apptoolkit/bezier/BezierPath.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace BezierMoving {

// Moves an object in the screen plane along its Bezier paths, one after another and from the
// first again, facing the way it goes. Each enabling starts over at the first path.
class MovableObject : public engine::Behaviour {
public:
    std::vector<engine::Ref<BezierPath>> _bezierPaths;
    float _pauseBetweenPaths = 0;
    engine::AnimationCurve _speedCurve = engine::AnimationCurve::Constant(0, 1, 1);
    engine::Ref<engine::Transform> _object;
    float _speed = 0;
    float _zRotation = 0;

    const char* TypeName() const override { return "MovableObject"; }
    template <class V> void Fields(V& v)
    {
        // The speed curve has no visitor form yet; it is set by code.
        v("_bezierPaths", _bezierPaths)("_pauseBetweenPaths", _pauseBetweenPaths)("_object", _object)("_speed", _speed)(
            "_zRotation", _zRotation);
    }

protected:
    void OnEnable() override;
    // Stops the route, so that the next enabling starts over instead of running a second one.
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine Move();
    void Turn(engine::Vector3 towards);
};

} // namespace BezierMoving
