#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <vector>

namespace engine {

// Tween shortcuts on transforms. Each tween takes the transform as its target (for DOKill and
// the other by-target calls) and is killed, without touching it, once the transform is
// destroyed. A null transform gives an empty handle and a warning.

// Moves
Tween DOMove(Transform* transform, Vector3 end, float duration, bool snapping = false);
Tween DOMoveX(Transform* transform, float end, float duration, bool snapping = false);
Tween DOMoveY(Transform* transform, float end, float duration, bool snapping = false);
Tween DOMoveZ(Transform* transform, float end, float duration, bool snapping = false);
Tween DOLocalMove(Transform* transform, Vector3 end, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* transform, float end, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* transform, float end, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* transform, float end, float duration, bool snapping = false);

// Rotations, in Euler degrees (see RotateMode) or as quaternions (the shortest way).
Tween DORotate(Transform* transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* transform, Quaternion end, float duration);
Tween DOLocalRotateQuaternion(Transform* transform, Quaternion end, float duration);

// Local scale.
Tween DOScale(Transform* transform, Vector3 end, float duration);
Tween DOScale(Transform* transform, float end, float duration);
Tween DOScaleX(Transform* transform, float end, float duration);
Tween DOScaleY(Transform* transform, float end, float duration);
Tween DOScaleZ(Transform* transform, float end, float duration);

// Changes by an amount, added step by step to whatever the value is then, so that several
// such tweens (and other movers) combine.
Tween DOBlendableMoveBy(Transform* transform, Vector3 by, float duration);
Tween DOBlendableLocalMoveBy(Transform* transform, Vector3 by, float duration);
Tween DOBlendableRotateBy(Transform* transform, Vector3 by, float duration);
Tween DOBlendableLocalRotateBy(Transform* transform, Vector3 by, float duration);
Tween DOBlendableScaleBy(Transform* transform, Vector3 by, float duration);

// Travels to `end` in `jumps` hops of height `power` (a negative power dips below the line).
Tween DOJump(Transform* transform, Vector3 end, float power, int jumps, float duration, bool snapping = false);
Tween DOLocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration, bool snapping = false);

// Punches swing out along `punch` and back `vibrato` times, ending where they started;
// elasticity 0 never swings back past the start, 1 swings back as far as out. Position
// punches and shakes work on the local position, rotation ones on the local Euler angles.
Tween DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
Tween DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Shakes jump between random points within `strength` (per axis), `vibrato` times a second,
// each direction at most `randomness` degrees from the opposite of the last; with `fadeOut`
// the points come closer towards the end. They end where they started.
Tween DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform* transform, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);

// Paths through `waypoints`, starting where the transform is when the tween starts. Curves
// are measured with `resolution` samples per segment; the mode matters for SetLookAhead.
PathTween DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                 PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);
PathTween DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                      PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);

} // namespace engine
