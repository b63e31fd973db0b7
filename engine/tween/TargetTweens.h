/*
 * Builds tweens for any type whose getters and setters satisfy a concept, checked at compile time.
 * Most shortcuts pass a pair of small accessor lambdas to TargetTween, which resolves the target,
 * fills a value core and launches it; DOJump does the same by hand with a jump core. The core then
 * reads and writes the target through the pointer its lambdas hold. The control calls at the end
 * resolve their target in the same way, so they address tweens by object and need no tween handle.
 * Starting a tween on a null target warns and gives an empty handle.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/detail/EffectCores.h"

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// Tween shortcuts for any type that offers the matching accessors, so that interface
// elements, renderers, materials, skeletons, audio sources, scroll views and rigid bodies get
// their tweens without this library knowing them:
//   colour          GetColor()/SetColor(Color) or Color()/SetColor(Color)   DOColor, DOFade
//   alpha           Alpha()/SetAlpha(float)                                   DOFade
//   named colour    GetColor(name)/SetColor(name, Color)                      DOColor, DOFade
//   named float     GetFloat(name)/SetFloat(name, float)                      DOFloat
//   fill            FillAmount()/SetFillAmount(float)                         DOFillAmount
//   volume, pitch   Volume()/SetVolume(float), Pitch()/SetPitch(float)        DOFade, DOPitch
//   anchored        AnchoredPosition()/SetAnchoredPosition(Vector2)           DOAnchorPos...
//   size            SizeDelta()/SetSizeDelta(Vector2)                         DOSizeDelta
//   layout          PreferredWidth()/SetPreferredWidth(float) (Height, Min..., Flexible...)
//                                                                             DOPreferredSize, DOMinSize, DOFlexibleSize
//   scroll          NormalizedPosition()/SetNormalizedPosition(Vector2)       DONormalizedPos...
//   value           Value()/SetValue(float) (sliders)                         DOValue
//   camera          OrthographicSize()/SetOrthographicSize(float)             DOOrthoSize
//   2D body         Position() (Vector2)/MovePosition(Vector2),
//                   Rotation() (float)/MoveRotation(float)                    DOMove, DOMoveX/Y, DORotate, DOJump
// The target may be a plain pointer, a Ref or a shared_ptr. An engine object target kills its
// tweens, untouched, once destroyed; a shared_ptr target is kept alive by its tweens; any
// other target must outlive its tweens. Alpha and colour channels are tweened alone, so a
// fade never changes the colour and a colour tween never fights a fade on another channel.

namespace engine {
namespace detail {

// The type the target points at, without const or reference. It is taken from the result of
// operator*, so one spelling serves pointers and smart pointers, and the concepts below are tested
// on the object and not on its holder.
template <class P>
using Pointee = std::remove_cvref_t<decltype(*std::declval<const P&>())>;

// What the tween's lambdas hold: the shared_ptr itself, else a plain pointer (guarded by the
// target's anchor when it is an engine object).
template <class P>
auto HoldTarget(const P& target)
{
    // The branches return different types, so they must be chosen at compile time; with a plain if
    // the auto return type would not compile. A type with both element_type and use_count() is
    // taken for a shared_ptr and copied, which adds an owner.
    if constexpr (std::is_pointer_v<P>) return target;
    else if constexpr (requires { typename P::element_type; target.use_count(); }) return target;
    else return target.Get();
}

// The bare address of the target, or null, without taking ownership. TargetTween tests it for null
// and aims the core at it, and the control calls at the end of the header search by it.
template <class P>
Pointee<P>* Resolve(const P& target)
{
    if constexpr (std::is_pointer_v<P>) return target;
    else if constexpr (requires { target.use_count(); }) return target.get();
    else return target.Get();
}

// Called when a tween is asked for on a null target; `what` is the name of the shortcut, such as
// "DOFade".
void WarnNullTarget(const char* what);

// Colour accessors in the GetColor() style. The getter may return anything that converts to Color,
// a const reference included; the setter merely has to accept a Color, and its result is ignored.
template <class T>
concept HasGetColor = requires(T& t, Color c) {
    { t.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
// The same setter with a getter named Color(). ReadColor hides the difference between the two
// styles from the shortcuts.
template <class T>
concept HasColorProperty = requires(T& t, engine::Color c) {
    { t.Color() } -> std::convertible_to<engine::Color>;
    t.SetColor(c);
};
template <class T>
concept ColorTarget = HasGetColor<T> || HasColorProperty<T>;
template <class T>
concept AlphaTarget = requires(T& t, float a) {
    { t.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept VolumeTarget = requires(T& t, float v) {
    { t.Volume() } -> std::convertible_to<float>;
    t.SetVolume(v);
};
// One of the three kinds is enough to pass; DOFade itself decides which one is used when a type
// has several.
template <class T>
concept FadeTarget = AlphaTarget<T> || ColorTarget<T> || VolumeTarget<T>;
// The getter takes a name here, so a type can satisfy this along with the unnamed colour concept;
// the extra string argument of DOColor and DOFade tells the overloads apart.
template <class T>
concept NamedColorTarget = requires(T& t, const std::string& name, Color c) {
    { t.GetColor(name) } -> std::convertible_to<Color>;
    t.SetColor(name, c);
};
template <class T>
concept NamedFloatTarget = requires(T& t, const std::string& name, float v) {
    { t.GetFloat(name) } -> std::convertible_to<float>;
    t.SetFloat(name, v);
};

// Defines a concept that asks for a getter convertible to float and a setter that takes a float.
// The accessor names are macro arguments because a concept cannot take a member name as a
// parameter.
#define VELMORA_TWEEN_FLOAT_CONCEPT(Name, Get, Set)                                                                    \
    template <class T>                                                                                                 \
    concept Name = requires(T& t, float v) {                                                                           \
        { t.Get() } -> std::convertible_to<float>;                                                                     \
        t.Set(v);                                                                                                      \
    };
#define VELMORA_TWEEN_VECTOR2_CONCEPT(Name, Get, Set)                                                                  \
    template <class T>                                                                                                 \
    concept Name = requires(T& t, Vector2 v) {                                                                         \
        { t.Get() } -> std::convertible_to<Vector2>;                                                                   \
        t.Set(v);                                                                                                      \
    };
// For the body concepts the setter is a Move... call, so a type with just SetPosition or
// SetRotation does not match. The macros are undefined afterwards to keep them out of files that
// include this header.
VELMORA_TWEEN_FLOAT_CONCEPT(FillTarget, FillAmount, SetFillAmount)
VELMORA_TWEEN_FLOAT_CONCEPT(PitchTarget, Pitch, SetPitch)
VELMORA_TWEEN_FLOAT_CONCEPT(SliderTarget, Value, SetValue)
VELMORA_TWEEN_FLOAT_CONCEPT(OrthoTarget, OrthographicSize, SetOrthographicSize)
VELMORA_TWEEN_FLOAT_CONCEPT(BodyRotationTarget, Rotation, MoveRotation)
VELMORA_TWEEN_VECTOR2_CONCEPT(AnchoredTarget, AnchoredPosition, SetAnchoredPosition)
VELMORA_TWEEN_VECTOR2_CONCEPT(SizeDeltaTarget, SizeDelta, SetSizeDelta)
VELMORA_TWEEN_VECTOR2_CONCEPT(ScrollTarget, NormalizedPosition, SetNormalizedPosition)
VELMORA_TWEEN_VECTOR2_CONCEPT(BodyTarget, Position, MovePosition)
#undef VELMORA_TWEEN_FLOAT_CONCEPT
#undef VELMORA_TWEEN_VECTOR2_CONCEPT

template <class T>
concept LayoutTarget = requires(T& t, float v) {
    { t.PreferredWidth() } -> std::convertible_to<float>;
    { t.PreferredHeight() } -> std::convertible_to<float>;
    { t.MinWidth() } -> std::convertible_to<float>;
    { t.MinHeight() } -> std::convertible_to<float>;
    { t.FlexibleWidth() } -> std::convertible_to<float>;
    { t.FlexibleHeight() } -> std::convertible_to<float>;
    // All six pairs are required together, even though each layout shortcut uses two of them; a
    // type lacking, say, the flexible pair cannot use DOMinSize either.
    t.SetPreferredWidth(v);
    t.SetPreferredHeight(v);
    t.SetMinWidth(v);
    t.SetMinHeight(v);
    t.SetFlexibleWidth(v);
    t.SetFlexibleHeight(v);
};

// GetColor() wins when a type has both styles. The other branch is discarded at compile time, so a
// type needs just one of them.
template <class T>
Color ReadColor(T& t)
{
    if constexpr (HasGetColor<T>) return t.GetColor();
    else return t.Color();
}

// A value tween aimed at `target`, whose accessors are `get(hold)` and `set(hold, v)`.
template <class V, class P, class Get, class Set>
Tween TargetTween(const P& target, const char* what, Get get, Set set, V end, float duration, bool snapping = false)
{
    // Tested before anything is built: a null target starts no tween, and the caller gets a
    // default handle.
    auto* raw = Resolve(target);
    if (!raw) {
        WarnNullTarget(what);
        return {};
    }
    // Captured by value in both lambdas, so a shared_ptr target lives at least as long as the
    // core's accessors do.
    auto hold = HoldTarget(target);
    auto core = std::make_shared<ValueTweenCore<V>>();
    // Records the bare address as the tween's target, apart from the hold used to reach its
    // values.
    Aim(*core, raw);
    // The explicit return type turns whatever the accessor gives into V, so the core sees a single
    // value type.
    core->getter = [hold, get]() -> V { return get(*hold); };
    core->setter = [hold, set](V v) { set(*hold, v); };
    core->endValue = end;
    core->duration = duration;
    core->snapping = snapping;
    // The core is complete before it is launched, and it is moved away here; set further fields
    // above this line.
    return Tween(Launch(std::move(core)));
}

} // namespace detail

// ---------------------------------------------------------------- colours and fades

template <class P>
    requires detail::ColorTarget<detail::Pointee<P>>
Tween DOColor(const P& target, Color end, float duration)
{
    using T = detail::Pointee<P>;
    // Writes the whole colour, alpha included, where DOFade replaces the alpha and keeps the rest.
    return detail::TargetTween<Color>(
        target, "DOColor", [](T& t) { return detail::ReadColor(t); }, [](T& t, Color c) { t.SetColor(c); }, end,
        duration);
}

// The alpha of a canvas group (Alpha), of a colour (the colour channels stay), or the volume of
// an audio source, in that order of preference.
template <class P>
    requires detail::FadeTarget<detail::Pointee<P>>
Tween DOFade(const P& target, float end, float duration)
{
    using T = detail::Pointee<P>;
    // The order of the branches is the preference: a type with both Alpha() and a colour fades
    // through Alpha(), and its colour is left alone.
    if constexpr (detail::AlphaTarget<T>) {
        return detail::TargetTween<float>(
            target, "DOFade", [](T& t) { return float(t.Alpha()); }, [](T& t, float a) { t.SetAlpha(a); }, end,
            duration);
    } else if constexpr (detail::ColorTarget<T>) {
        return detail::TargetTween<float>(
            target, "DOFade", [](T& t) { return detail::ReadColor(t).a; },
            [](T& t, float a) {
                // The colour is read again on each write, so changes made to r, g or b while the
                // fade runs survive. From (1, 0, 0, 1), a step to 0.5 writes (1, 0, 0, 0.5).
                Color c = detail::ReadColor(t);
                c.a = a;
                t.SetColor(c);
            },
            end, duration);
    } else {
        // Reached when the target has neither alpha nor colour; FadeTarget then guarantees the
        // volume accessors.
        return detail::TargetTween<float>(
            target, "DOFade", [](T& t) { return float(t.Volume()); }, [](T& t, float v) { t.SetVolume(v); }, end,
            duration);
    }
}

// A named colour property (a material's "_Color", for example).
template <class P>
    requires detail::NamedColorTarget<detail::Pointee<P>>
Tween DOColor(const P& target, Color end, std::string property, float duration)
{
    using T = detail::Pointee<P>;
    // Each lambda owns a copy of the name, since the parameter is gone by the time the tween
    // steps.
    return detail::TargetTween<Color>(
        target, "DOColor", [property](T& t) { return Color(t.GetColor(property)); },
        [property](T& t, Color c) { t.SetColor(property, c); }, end, duration);
}

// The fade of a named colour. It has no fallback to Alpha() or Volume(): the name always means a
// colour, of which the alpha is tweened.
template <class P>
    requires detail::NamedColorTarget<detail::Pointee<P>>
Tween DOFade(const P& target, float end, std::string property, float duration)
{
    using T = detail::Pointee<P>;
    return detail::TargetTween<float>(
        target, "DOFade", [property](T& t) { return Color(t.GetColor(property)).a; },
        [property](T& t, float a) {
            // Read, change and write back, as the colour is reachable only as a whole; r, g and b
            // come from the current value and not from the tween's start.
            Color c = t.GetColor(property);
            c.a = a;
            t.SetColor(property, c);
        },
        end, duration);
}

template <class P>
    requires detail::NamedFloatTarget<detail::Pointee<P>>
Tween DOFloat(const P& target, float end, std::string property, float duration)
{
    using T = detail::Pointee<P>;
    // The name is passed on as given; whether the target knows it is not tested here.
    return detail::TargetTween<float>(
        target, "DOFloat", [property](T& t) { return float(t.GetFloat(property)); },
        [property](T& t, float v) { t.SetFloat(property, v); }, end, duration);
}

// ---------------------------------------------------------------- single values

template <class P>
    requires detail::FillTarget<detail::Pointee<P>>
Tween DOFillAmount(const P& target, float end, float duration)
{
    using T = detail::Pointee<P>;
    // The cast makes the getter's result a float even when the accessor returns another type that
    // converts to one. The end value is not limited here to any range.
    return detail::TargetTween<float>(
        target, "DOFillAmount", [](T& t) { return float(t.FillAmount()); },
        [](T& t, float v) { t.SetFillAmount(v); }, end, duration);
}

template <class P>
    requires detail::PitchTarget<detail::Pointee<P>>
Tween DOPitch(const P& target, float end, float duration)
{
    using T = detail::Pointee<P>;
    // Pitch has a shortcut of its own, while volume is reached through DOFade.
    return detail::TargetTween<float>(
        target, "DOPitch", [](T& t) { return float(t.Pitch()); }, [](T& t, float v) { t.SetPitch(v); }, end,
        duration);
}

template <class P>
    requires detail::SliderTarget<detail::Pointee<P>>
Tween DOValue(const P& target, float end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    // Snapping is offered here, unlike for fill and pitch, and goes to the core unchanged; the
    // setter receives what the core computes.
    return detail::TargetTween<float>(
        target, "DOValue", [](T& t) { return float(t.Value()); }, [](T& t, float v) { t.SetValue(v); }, end,
        duration, snapping);
}

template <class P>
    requires detail::OrthoTarget<detail::Pointee<P>>
Tween DOOrthoSize(const P& target, float end, float duration)
{
    using T = detail::Pointee<P>;
    // The end is an orthographic size as the target's own setter takes it; nothing is converted.
    return detail::TargetTween<float>(
        target, "DOOrthoSize", [](T& t) { return float(t.OrthographicSize()); },
        [](T& t, float v) { t.SetOrthographicSize(v); }, end, duration);
}

// ---------------------------------------------------------------- interface rectangles

template <class P>
    requires detail::AnchoredTarget<detail::Pointee<P>>
Tween DOAnchorPos(const P& target, Vector2 end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    // Both axes move in one tween. To give x and y different times or eases, start DOAnchorPosX
    // and DOAnchorPosY side by side.
    return detail::TargetTween<Vector2>(
        target, "DOAnchorPos", [](T& t) { return Vector2(t.AnchoredPosition()); },
        [](T& t, Vector2 v) { t.SetAnchoredPosition(v); }, end, duration, snapping);
}

template <class P>
    requires detail::AnchoredTarget<detail::Pointee<P>>
Tween DOAnchorPosX(const P& target, float end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    return detail::TargetTween<float>(
        target, "DOAnchorPosX", [](T& t) { return Vector2(t.AnchoredPosition()).x; },
        [](T& t, float x) {
            // The position is fetched on each write so that y keeps its current value. With the
            // target at (20, 50), a step to x = 60 writes (60, 50), and a y tween running beside
            // it is not undone.
            Vector2 p = t.AnchoredPosition();
            p.x = x;
            t.SetAnchoredPosition(p);
        },
        end, duration, snapping);
}

template <class P>
    requires detail::AnchoredTarget<detail::Pointee<P>>
Tween DOAnchorPosY(const P& target, float end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    return detail::TargetTween<float>(
        target, "DOAnchorPosY", [](T& t) { return Vector2(t.AnchoredPosition()).y; },
        [](T& t, float y) {
            // The mirror of the x case: x is taken from the current position and y from the tween.
            Vector2 p = t.AnchoredPosition();
            p.y = y;
            t.SetAnchoredPosition(p);
        },
        end, duration, snapping);
}

template <class P>
    requires detail::SizeDeltaTarget<detail::Pointee<P>>
Tween DOSizeDelta(const P& target, Vector2 end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    // The end is a size delta, in the same terms as the target's accessors, and both components
    // are written together.
    return detail::TargetTween<Vector2>(
        target, "DOSizeDelta", [](T& t) { return Vector2(t.SizeDelta()); },
        [](T& t, Vector2 v) { t.SetSizeDelta(v); }, end, duration, snapping);
}

template <class P>
    requires detail::LayoutTarget<detail::Pointee<P>>
Tween DOPreferredSize(const P& target, Vector2 end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    // Joins two separate float properties into one vector, width as x and height as y, so that one
    // tween, with one duration and ease, drives both.
    return detail::TargetTween<Vector2>(
        target, "DOPreferredSize", [](T& t) { return Vector2(t.PreferredWidth(), t.PreferredHeight()); },
        [](T& t, Vector2 v) {
            // Two setter calls per step: for a moment the target has the new width with the old
            // height, which matters if a setter reacts at once.
            t.SetPreferredWidth(v.x);
            t.SetPreferredHeight(v.y);
        },
        end, duration, snapping);
}

template <class P>
    requires detail::LayoutTarget<detail::Pointee<P>>
Tween DOMinSize(const P& target, Vector2 end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    // Reads and writes the minimum pair alone; the preferred and flexible sizes stay as they are.
    return detail::TargetTween<Vector2>(
        target, "DOMinSize", [](T& t) { return Vector2(t.MinWidth(), t.MinHeight()); },
        [](T& t, Vector2 v) {
            t.SetMinWidth(v.x);
            t.SetMinHeight(v.y);
        },
        end, duration, snapping);
}

template <class P>
    requires detail::LayoutTarget<detail::Pointee<P>>
Tween DOFlexibleSize(const P& target, Vector2 end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    return detail::TargetTween<Vector2>(
        target, "DOFlexibleSize", [](T& t) { return Vector2(t.FlexibleWidth(), t.FlexibleHeight()); },
        [](T& t, Vector2 v) {
            // Keep x with width and y with height here and in the getter; swapping one of them
            // would make the tween start from the wrong component.
            t.SetFlexibleWidth(v.x);
            t.SetFlexibleHeight(v.y);
        },
        end, duration, snapping);
}

template <class P>
    requires detail::ScrollTarget<detail::Pointee<P>>
Tween DONormalizedPos(const P& target, Vector2 end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    // Horizontal is x and vertical is y, as in the two single-axis forms below. The end value is
    // not clamped here, so a range has to be kept by the caller or the target.
    return detail::TargetTween<Vector2>(
        target, "DONormalizedPos", [](T& t) { return Vector2(t.NormalizedPosition()); },
        [](T& t, Vector2 v) { t.SetNormalizedPosition(v); }, end, duration, snapping);
}

template <class P>
    requires detail::ScrollTarget<detail::Pointee<P>>
Tween DOHorizontalNormalizedPos(const P& target, float end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    return detail::TargetTween<float>(
        target, "DOHorizontalNormalizedPos", [](T& t) { return Vector2(t.NormalizedPosition()).x; },
        [](T& t, float x) {
            // The vertical position is read afresh, so a user's scroll along the other axis during
            // the tween is kept.
            Vector2 p = t.NormalizedPosition();
            p.x = x;
            t.SetNormalizedPosition(p);
        },
        end, duration, snapping);
}

template <class P>
    requires detail::ScrollTarget<detail::Pointee<P>>
Tween DOVerticalNormalizedPos(const P& target, float end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    return detail::TargetTween<float>(
        target, "DOVerticalNormalizedPos", [](T& t) { return Vector2(t.NormalizedPosition()).y; },
        [](T& t, float y) {
            // As above with the axes exchanged: x is carried over from the current position.
            Vector2 p = t.NormalizedPosition();
            p.y = y;
            t.SetNormalizedPosition(p);
        },
        end, duration, snapping);
}

// ---------------------------------------------------------------- 2D rigid bodies (kinematic moves)

template <class P>
    requires detail::BodyTarget<detail::Pointee<P>>
Tween DOMove(const P& body, Vector2 end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    // Moves through MovePosition, and reads the start from Position(); the position is never
    // assigned directly.
    return detail::TargetTween<Vector2>(
        body, "DOMove", [](T& t) { return Vector2(t.Position()); }, [](T& t, Vector2 v) { t.MovePosition(v); },
        end, duration, snapping);
}

template <class P>
    requires detail::BodyTarget<detail::Pointee<P>>
Tween DOMoveX(const P& body, float end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    return detail::TargetTween<float>(
        body, "DOMoveX", [](T& t) { return Vector2(t.Position()).x; },
        [](T& t, float x) {
            // y comes from what Position() reports at this step, and the tween supplies x alone.
            Vector2 p = t.Position();
            p.x = x;
            t.MovePosition(p);
        },
        end, duration, snapping);
}

template <class P>
    requires detail::BodyTarget<detail::Pointee<P>>
Tween DOMoveY(const P& body, float end, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    return detail::TargetTween<float>(
        body, "DOMoveY", [](T& t) { return Vector2(t.Position()).y; },
        [](T& t, float y) {
            // x comes from what Position() reports at this step, and the tween supplies y alone.
            Vector2 p = t.Position();
            p.y = y;
            t.MovePosition(p);
        },
        end, duration, snapping);
}

template <class P>
    requires detail::BodyRotationTarget<detail::Pointee<P>>
Tween DORotate(const P& body, float end, float duration)
{
    using T = detail::Pointee<P>;
    // The angle is a plain float in the body's own unit. Nothing here wraps it, so the getter and
    // the end value are handed to the core as they are.
    return detail::TargetTween<float>(
        body, "DORotate", [](T& t) { return float(t.Rotation()); }, [](T& t, float a) { t.MoveRotation(a); }, end,
        duration);
}

template <class P>
    requires detail::BodyTarget<detail::Pointee<P>>
Tween DOJump(const P& body, Vector2 end, float power, int jumps, float duration, bool snapping = false)
{
    using T = detail::Pointee<P>;
    // TargetTween cannot be used because it builds a value core, while a jump needs `power` and
    // `jumps` as well. The null test, the hold and the aim follow the same order as there.
    auto* raw = detail::Resolve(body);
    if (!raw) {
        detail::WarnNullTarget("DOJump");
        return {};
    }
    auto hold = detail::HoldTarget(body);
    auto core = std::make_shared<detail::JumpCore>();
    detail::Aim(*core, raw);
    // The jump core works in three dimensions: the body's position goes in with z = 0, and the
    // setter drops z on the way out.
    core->getter = [hold] {
        Vector2 p = static_cast<T&>(*hold).Position();
        return Vector3(p.x, p.y, 0);
    };
    core->setter = [hold](Vector3 v) { static_cast<T&>(*hold).MovePosition(Vector2(v.x, v.y)); };
    core->end = Vector3(end.x, end.y, 0);
    core->power = power;
    // Zero or a negative count becomes one jump.
    core->jumps = std::max(1, jumps);
    core->duration = duration;
    core->snapping = snapping;
    return Tween(detail::Launch(std::move(core)));
}

// ---------------------------------------------------------------- control by target

template <class P>
int DOKill(const P& target, bool complete = false)
{
    // The target is matched by address, so a tween started through a Ref can be killed through a
    // plain pointer to the same object. Unlike the shortcuts that start tweens, these calls pass a
    // null target on without a warning. The result is the count Tweens returns.
    return Tweens::KillTarget(detail::Resolve(target), complete);
}
template <class P>
int DOComplete(const P& target, bool withCallbacks = false)
{
    // The flag goes on unchanged and is off by default, so callbacks have to be asked for.
    return Tweens::CompleteTarget(detail::Resolve(target), withCallbacks);
}
template <class P>
int DOPause(const P& target)
{
    // Addresses the target and not one tween, so use the tween's own handle to pause a single one
    // of several.
    return Tweens::PauseTarget(detail::Resolve(target));
}
template <class P>
int DOPlay(const P& target)
{
    // The counterpart of DOPause, using the same address.
    return Tweens::PlayTarget(detail::Resolve(target));
}
template <class P>
int DORestart(const P& target)
{
    return Tweens::RestartTarget(detail::Resolve(target));
}
template <class P>
int DORewind(const P& target)
{
    // Takes its own path in Tweens, apart from DORestart.
    return Tweens::RewindTarget(detail::Resolve(target));
}

} // namespace engine
