/*
 * Builds the tweens that drive a transform's position, rotation and scale. The functions at the
 * bottom choose a space, accessors and a name for warnings, then hand them to one builder per kind
 * of motion. The builders share one order: turn away a null transform, create a core aimed at it,
 * fill in accessors and settings, launch the core and wrap the result in a handle. Settings must
 * be in place before the launch, because the core is handed over there. Interpolation is left to
 * the cores, which reach the transform through the lambdas set here.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Log.h"
#include "engine/tween/detail/EffectCores.h"
#include "engine/tween/detail/PathCore.h"

#include <string>

namespace engine {
namespace {

// The lambdas below hold a plain pointer: every tween step checks the transform's anchor
// before it calls them, so they never run once it is destroyed.
bool Check(Transform* t, const char* what)
{
    // On false each builder returns a default-constructed handle. Chained settings do nothing on
    // such a handle, so callers need no null test of their own.
    if (t) return true;
    Log::Warning(std::string(what) + ": the target transform is null");
    return false;
}

// Returns the concrete core type, so that a builder can still set fields such as jumps or vibrato
// before the handle reduces it to a TweenCore. Expects a transform that has passed Check.
template <class Core>
std::shared_ptr<Core> Made(Transform* t)
{
    auto core = std::make_shared<Core>();
    detail::Aim(*core, t);
    return core;
}

// Callers spell out T, as in Value<float>, because the compiler can't deduce it from a lambda
// passed where a std::function is expected.
template <class T>
Tween Value(Transform* t, const char* what, std::function<T()> get, std::function<void(T)> set, T end, float duration,
            bool snapping = false)
{
    if (!Check(t, what)) return {};
    auto core = Made<detail::ValueTweenCore<T>>(t);
    core->getter = std::move(get);
    core->setter = std::move(set);
    core->endValue = end;
    core->duration = duration;
    core->snapping = snapping;
    // The core is moved out here, so it must not be used below this point. The other builders end
    // the same way.
    return Tween(detail::Launch(std::move(core)));
}

// Tweens one component and leaves the other two to whatever else moves them, so DOMoveX and
// DOMoveY can run together on one transform. The axis must be 0, 1 or 2.
Tween Axis(Transform* t, const char* what, bool local, int axis, float end, float duration, bool snapping)
{
    return Value<float>(
        t, what, [t, local, axis] { return (local ? t->LocalPosition() : t->Position())[axis]; },
        [t, local, axis](float v) {
            // The vector is read afresh on each call; one captured at creation would undo the work
            // of other movers. With the position at (1, 2, 3), axis 1 and v = 7, this writes (1,
            // 7, 3).
            Vector3 p = local ? t->LocalPosition() : t->Position();
            p[axis] = v;
            if (local) t->SetLocalPosition(p);
            else t->SetPosition(p);
        },
        end, duration, snapping);
}

// Works like Axis, on the local scale. Snapping stays at Value's default of false, so whole-number
// scales need a later SetSnapping.
Tween ScaleAxis(Transform* t, const char* what, int axis, float end, float duration)
{
    return Value<float>(
        t, what, [t, axis] { return t->LocalScale()[axis]; },
        [t, axis](float v) {
            Vector3 s = t->LocalScale();
            s[axis] = v;
            t->SetLocalScale(s);
        },
        end, duration);
}

// Points a rotation tween at the transform's local or world rotation.
template <class Core>
void BindRotation(Core& core, Transform* t, bool local)
{
    // Getter and setter must use the same space: reading a world rotation and writing it back as a
    // local one would make the transform jump under a rotated parent.
    if (local) {
        core.getter = [t] { return t->LocalRotation(); };
        core.setter = [t](Quaternion q) { t->SetLocalRotation(q); };
    } else {
        core.getter = [t] { return t->Rotation(); };
        core.setter = [t](Quaternion q) { t->SetRotation(q); };
    }
}

// The end value is in Euler angles while the accessors exchange quaternions, so turning one into
// the other, as the mode asks, is the core's work.
Tween Euler(Transform* t, const char* what, bool local, Vector3 end, float duration, RotateMode mode)
{
    if (!Check(t, what)) return {};
    auto core = Made<detail::EulerRotationCore>(t);
    BindRotation(*core, t, local);
    core->endValue = end;
    core->mode = mode;
    core->duration = duration;
    return Tween(detail::Launch(std::move(core)));
}

// Takes an amount instead of an end value. From height 5, an amount of (0, 2, 0) leads to 7 when
// nothing else moves the transform; if another mover adds 3 meanwhile, the result is 10.
template <class T>
Tween Blend(Transform* t, const char* what, std::function<T()> get, std::function<void(T)> set, T by, float duration)
{
    if (!Check(t, what)) return {};
    auto core = Made<detail::BlendCore<T>>(t);
    core->getter = std::move(get);
    core->setter = std::move(set);
    core->by = by;
    core->duration = duration;
    return Tween(detail::Launch(std::move(core)));
}

Tween BlendRotation(Transform* t, const char* what, bool local, Vector3 by, float duration)
{
    if (!Check(t, what)) return {};
    auto core = Made<detail::BlendRotationCore>(t);
    BindRotation(*core, t, local);
    // The flag and the accessors both follow from local and must stay in step, or the turn would
    // be applied about axes of another space than the one being read and written.
    core->worldAxes = !local;
    core->by = by;
    core->duration = duration;
    return Tween(detail::Launch(std::move(core)));
}

// The vector property that a jump, punch or shake works on. A new value needs a case in Bind, or
// its cores would launch without accessors; the switch has no default, so compilers can warn about
// the gap.
enum class Channel { Position, LocalPosition, LocalEuler, LocalScale };

template <class Core>
void Bind(Core& core, Transform* t, Channel channel)
{
    switch (channel) {
    case Channel::Position:
        core.getter = [t] { return t->Position(); };
        core.setter = [t](Vector3 v) { t->SetPosition(v); };
        break;
    case Channel::LocalPosition:
        core.getter = [t] { return t->LocalPosition(); };
        core.setter = [t](Vector3 v) { t->SetLocalPosition(v); };
        break;
    // The three angles are handled as a plain vector, each on its own: a punch of (0, 0, 30)
    // swings only the z angle.
    case Channel::LocalEuler:
        core.getter = [t] { return t->LocalEulerAngles(); };
        core.setter = [t](Vector3 v) { t->SetLocalEulerAngles(v); };
        break;
    case Channel::LocalScale:
        core.getter = [t] { return t->LocalScale(); };
        core.setter = [t](Vector3 v) { t->SetLocalScale(v); };
        break;
    }
}

Tween Jump(Transform* t, const char* what, bool local, Vector3 end, float power, int jumps, float duration,
           bool snapping)
{
    if (!Check(t, what)) return {};
    auto core = Made<detail::JumpCore>(t);
    Bind(*core, t, local ? Channel::LocalPosition : Channel::Position);
    core->end = end;
    core->power = power;
    // At least one hop: 0 and -3 both become 1, while 4 stays 4. The power isn't clamped, since a
    // negative one has a meaning.
    core->jumps = std::max(1, jumps);
    core->duration = duration;
    core->snapping = snapping;
    return Tween(detail::Launch(std::move(core)));
}

Tween Punch(Transform* t, const char* what, Channel channel, Vector3 punch, float duration, int vibrato,
            float elasticity, bool snapping)
{
    if (!Check(t, what)) return {};
    auto core = Made<detail::PunchCore>(t);
    Bind(*core, t, channel);
    core->punch = punch;
    // Zero is let through here, unlike in Shake; only negative counts are raised, to 0.
    core->vibrato = std::max(0, vibrato);
    core->elasticity = elasticity;
    core->duration = duration;
    core->snapping = snapping;
    return Tween(detail::Launch(std::move(core)));
}

// The duration comes before the vector here, while Punch has them the other way round; each
// follows the order of its public functions.
Tween Shake(Transform* t, const char* what, Channel channel, float duration, Vector3 strength, int vibrato,
            float randomness, bool snapping, bool fadeOut)
{
    if (!Check(t, what)) return {};
    auto core = Made<detail::ShakeCore>(t);
    Bind(*core, t, channel);
    core->strength = strength;
    // The count is a rate per second, so anything below 1 becomes 1; with none there would be no
    // points to jump between. At 10, a shake of half a second has about 5.
    core->vibrato = std::max(1, vibrato);
    core->randomness = randomness;
    core->fadeOut = fadeOut;
    core->duration = duration;
    core->snapping = snapping;
    return Tween(detail::Launch(std::move(core)));
}

PathTween Path(Transform* t, const char* what, bool local, std::vector<Vector3> waypoints, float duration,
               PathType type, PathMode mode, int resolution)
{
    if (!Check(t, what)) return {};
    auto core = Made<detail::PathCore>(t);
    if (local) {
        core->getter = [t] { return t->LocalPosition(); };
        core->setter = [t](Vector3 v) { t->SetLocalPosition(v); };
        // Paths need this third accessor because SetLookAhead and SetLookAt also turn the
        // transform. It uses the same space as the position accessors.
        core->rotationSetter = [t](Quaternion q) { t->SetLocalRotation(q); };
    } else {
        core->getter = [t] { return t->Position(); };
        core->setter = [t](Vector3 v) { t->SetPosition(v); };
        core->rotationSetter = [t](Quaternion q) { t->SetRotation(q); };
    }
    core->waypoints = std::move(waypoints);
    core->type = type;
    core->mode = mode;
    // A segment needs at least one sample to be measured. With 10, a curve of 3 segments is
    // measured with 30.
    core->resolution = std::max(1, resolution);
    core->duration = duration;
    // Returns a PathTween rather than a Tween, so that path settings such as SetClosed can be
    // chained before the tween starts.
    return PathTween(detail::Launch(std::move(core)));
}

} // namespace

// The setter replaces all three components, so this tween overrides other movers of the same
// transform. The single-axis and blendable versions are the ones that share it.
Tween DOMove(Transform* t, Vector3 end, float duration, bool snapping)
{
    return Value<Vector3>(
        t, "DOMove", [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration, snapping);
}
// The flag after the name picks world (false) or local (true) space; the number is the component,
// 0 for x, 1 for y and 2 for z. Under a rotated parent a move along world x can change several
// local components.
Tween DOMoveX(Transform* t, float end, float duration, bool snapping) { return Axis(t, "DOMoveX", false, 0, end, duration, snapping); }
Tween DOMoveY(Transform* t, float end, float duration, bool snapping) { return Axis(t, "DOMoveY", false, 1, end, duration, snapping); }
Tween DOMoveZ(Transform* t, float end, float duration, bool snapping) { return Axis(t, "DOMoveZ", false, 2, end, duration, snapping); }

Tween DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping)
{
    return Value<Vector3>(
        t, "DOLocalMove", [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
        duration, snapping);
}
Tween DOLocalMoveX(Transform* t, float end, float duration, bool snapping) { return Axis(t, "DOLocalMoveX", true, 0, end, duration, snapping); }
Tween DOLocalMoveY(Transform* t, float end, float duration, bool snapping) { return Axis(t, "DOLocalMoveY", true, 1, end, duration, snapping); }
Tween DOLocalMoveZ(Transform* t, float end, float duration, bool snapping) { return Axis(t, "DOLocalMoveZ", true, 2, end, duration, snapping); }

Tween DORotate(Transform* t, Vector3 end, float duration, RotateMode mode) { return Euler(t, "DORotate", false, end, duration, mode); }
Tween DOLocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) { return Euler(t, "DOLocalRotate", true, end, duration, mode); }

// A quaternion names an orientation and not a number of turns, so there is no RotateMode here, and
// a full turn can't be asked for: it would end where it began.
Tween DORotateQuaternion(Transform* t, Quaternion end, float duration)
{
    return Value<Quaternion>(
        t, "DORotateQuaternion", [t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, end,
        duration);
}

Tween DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration)
{
    return Value<Quaternion>(
        t, "DOLocalRotateQuaternion", [t] { return t->LocalRotation(); },
        [t](Quaternion q) { t->SetLocalRotation(q); }, end, duration);
}

Tween DOScale(Transform* t, Vector3 end, float duration)
{
    return Value<Vector3>(
        t, "DOScale", [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}
// Ends with the same scale on each axis whatever the start was: with 2, a transform at (1, 3, 1)
// goes to (2, 2, 2).
Tween DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3(end, end, end), duration); }
Tween DOScaleX(Transform* t, float end, float duration) { return ScaleAxis(t, "DOScaleX", 0, end, duration); }
Tween DOScaleY(Transform* t, float end, float duration) { return ScaleAxis(t, "DOScaleY", 1, end, duration); }
Tween DOScaleZ(Transform* t, float end, float duration) { return ScaleAxis(t, "DOScaleZ", 2, end, duration); }

Tween DOBlendableMoveBy(Transform* t, Vector3 by, float duration)
{
    return Blend<Vector3>(
        t, "DOBlendableMoveBy", [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, by, duration);
}
// The amount is measured in the parent's space: under a parent scaled by 2, (1, 0, 0) moves the
// transform 2 world units.
Tween DOBlendableLocalMoveBy(Transform* t, Vector3 by, float duration)
{
    return Blend<Vector3>(
        t, "DOBlendableLocalMoveBy", [t] { return t->LocalPosition(); },
        [t](Vector3 v) { t->SetLocalPosition(v); }, by, duration);
}
Tween DOBlendableRotateBy(Transform* t, Vector3 by, float duration)
{
    return BlendRotation(t, "DOBlendableRotateBy", false, by, duration);
}
Tween DOBlendableLocalRotateBy(Transform* t, Vector3 by, float duration)
{
    return BlendRotation(t, "DOBlendableLocalRotateBy", true, by, duration);
}
Tween DOBlendableScaleBy(Transform* t, Vector3 by, float duration)
{
    return Blend<Vector3>(
        t, "DOBlendableScaleBy", [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, by,
        duration);
}

Tween DOJump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping)
{
    return Jump(t, "DOJump", false, end, power, jumps, duration, snapping);
}
Tween DOLocalJump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping)
{
    return Jump(t, "DOLocalJump", true, end, power, jumps, duration, snapping);
}

// Because the swing is in local space, a moving parent carries the transform along while the punch
// plays.
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping)
{
    return Punch(t, "DOPunchPosition", Channel::LocalPosition, punch, duration, vibrato, elasticity, snapping);
}
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return Punch(t, "DOPunchRotation", Channel::LocalEuler, punch, duration, vibrato, elasticity, false);
}
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return Punch(t, "DOPunchScale", Channel::LocalScale, punch, duration, vibrato, elasticity, false);
}

Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut)
{
    return Shake(t, "DOShakePosition", Channel::LocalPosition, duration, strength, vibrato, randomness, snapping,
                 fadeOut);
}
Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut)
{
    // The Vector3 argument selects the overload above; passing the plain float on would make this
    // function call itself without end. The rotation and scale versions rely on the same thing.
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    return Shake(t, "DOShakeRotation", Channel::LocalEuler, duration, strength, vibrato, randomness, false, fadeOut);
}
Tween DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut)
{
    return DOShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    return Shake(t, "DOShakeScale", Channel::LocalScale, duration, strength, vibrato, randomness, false, fadeOut);
}
Tween DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut)
{
    return DOShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

PathTween DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                 int resolution)
{
    return Path(t, "DOPath", false, std::move(waypoints), duration, type, mode, resolution);
}
// Waypoints are in the parent's space, so the whole path moves and turns with the parent. The list
// is taken by value and moved down to the core, which spares further copies.
PathTween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                      int resolution)
{
    return Path(t, "DOLocalPath", true, std::move(waypoints), duration, type, mode, resolution);
}

} // namespace engine
