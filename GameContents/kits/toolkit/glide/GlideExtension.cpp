/*
 * Builds tweens that recolour, fade, scale and move scene objects along an arc, and adds listeners
 * to event triggers. Colour and alpha share two templates that take a read and a write function,
 * so each kind of target supplies just that pair. The arc calls, world or local, for a transform
 * or a scene object, all end in one helper that computes a middle point and follows a curved path.
 * Apart from the slot fade, which relies on its caller, the tweens and loops here cope with a
 * target that is null or gone.
 */
#include "GameContents/kits/toolkit/glide/GlideExtension.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace GameContents::Toolkit {

namespace {
// A colour tween of any target with Color()/SetColor(), guarded by the target's life.
template <class T, class Read, class Write>
engine::Tween ColorTween(T* target, Read read, Write write, engine::Color end, float duration)
{
    // Both lambdas hold this Ref instead of the raw pointer: once the target is destroyed, reading
    // gives a default colour and writing does nothing.
    engine::Ref<T> ref(target);
    auto tween = engine::Tweens::To(
        [ref, read]() -> engine::Color { return ref ? read(*ref.Get()) : engine::Color(); },
        [ref, write](engine::Color c) {
            if (ref) write(*ref.Get(), c);
        },
        end, duration);
    // Registers the target with the tween, so that calls which look tweens up by target can find
    // or kill it.
    tween.SetTarget(target);
    return tween;
}
// Animates alpha alone through the same read and write functions as ColorTween, so a new kind of
// target needs no separate fade code.
template <class T, class Read, class Write>
engine::Tween AlphaTween(T* target, Read read, Write write, float end, float duration)
{
    engine::Ref<T> ref(target);
    auto tween = engine::Tweens::To(
        [ref, read]() -> float { return ref ? read(*ref.Get()).a : 0.0f; },
        [ref, read, write](float a) {
            if (!ref) return;
            // The colour is read afresh at each step and only its alpha replaced. If other code
            // turns the target red during a fade, the red stays and the fade goes on.
            engine::Color c = read(*ref.Get());
            c.a = a;
            write(*ref.Get(), c);
        },
        end, duration);
    tween.SetTarget(target);
    return tween;
}

// A renderer may have no material; reading then gives a default colour, and the setter below skips
// the write.
engine::Color MaterialColor(engine::Renderer& r) { return r.GetMaterial() ? r.GetMaterial()->GetColor() : engine::Color(); }
void SetMaterialColor(engine::Renderer& r, engine::Color c)
{
    if (auto* m = r.GetMaterial()) m->SetColor(c);
}
// The skeleton is fetched on each call rather than kept, so the tween goes on with whichever one
// the component currently has, or does nothing without one.
engine::Color SkeletonColor(engine::SkeletonAnimation& s) { return s.GetSkeleton() ? s.GetSkeleton()->Color() : engine::Color(); }
void SetSkeletonColor(engine::SkeletonAnimation& s, engine::Color c)
{
    if (auto* skeleton = s.GetSkeleton()) skeleton->SetColor(c);
}
engine::Color ShadowColor(engine::Shadow& s) { return s.EffectColor(); }
void SetShadowColor(engine::Shadow& s, engine::Color c) { s.SetEffectColor(c); }

void Arc(engine::Transform* t, engine::Vector3 endPoint, float height, float duration, float arcPosT, int resolution,
         engine::Ease ease, std::function<void()> callback, bool local)
{
    // A null target ends here without calling the callback, so a caller must not count on it to
    // carry on a sequence.
    if (!t) return;
    // The local flag picks both the position read here and the kind of path tween below, so
    // endPoint has to be given in that same space.
    const engine::Vector3 start = local ? t->LocalPosition() : t->Position();
    // A Catmull-Rom curve passes through its points, so the target really reaches the middle point
    // instead of just bending toward it.
    std::vector<engine::Vector3> path{GlideExtension::ArcMiddle(start, endPoint, height, arcPosT), endPoint};
    auto tween = local ? engine::DOLocalPath(t, path, duration, engine::PathType::CatmullRom,
                                             engine::PathMode::Sidescroller2D, resolution)
                       : engine::DOPath(t, path, duration, engine::PathType::CatmullRom,
                                        engine::PathMode::Sidescroller2D, resolution);
    tween.SetEase(ease).OnComplete([callback] {
        if (callback) callback();
    });
}
} // namespace

engine::Tween GlideExtension::DOColor(engine::Renderer* target, engine::Color endValue, float duration)
{
    return ColorTween(target, MaterialColor, SetMaterialColor, endValue, duration);
}
engine::Tween GlideExtension::DOFade(engine::Renderer* target, float endValue, float duration)
{
    return AlphaTween(target, MaterialColor, SetMaterialColor, endValue, duration);
}
engine::Tween GlideExtension::DOColor(engine::SkeletonAnimation* target, engine::Color endValue, float duration)
{
    return ColorTween(target, SkeletonColor, SetSkeletonColor, endValue, duration);
}
engine::Tween GlideExtension::DOFade(engine::SkeletonAnimation* target, float endValue, float duration)
{
    return AlphaTween(target, SkeletonColor, SetSkeletonColor, endValue, duration);
}
engine::Tween GlideExtension::DOColor(engine::Shadow* target, engine::Color endValue, float duration)
{
    return ColorTween(target, ShadowColor, SetShadowColor, endValue, duration);
}
engine::Tween GlideExtension::DOFade(engine::Shadow* target, float endValue, float duration)
{
    return AlphaTween(target, ShadowColor, SetShadowColor, endValue, duration);
}

// Captures the raw pointer and sets no target on the tween, so the returned tween is the caller's
// handle for stopping the fade before the slot goes away.
engine::Tween GlideExtension::DOFade(engine::Slot* slot, float value, float duration)
{
    // A slot belongs to its skeleton, which a rebuild may replace: the caller keeps it alive.
    return engine::Tweens::To([slot] { return slot->Color().a; },
                              [slot](float a) {
                                  engine::Color c = slot->Color();
                                  c.a = a;
                                  slot->SetColor(c);
                              },
                              value, duration);
}

// Takes the point at share arcPosT of the straight line and lifts it by height. From (0, 0, 0) to
// (4, 2, 0) with height 3 and share 0.5, that is (2, 1, 0) raised to (2, 4, 0). Height is thus
// measured from the line, not from the higher end, and a negative value bends the arc downward.
engine::Vector3 GlideExtension::ArcMiddle(engine::Vector3 start, engine::Vector3 endPoint, float height, float arcPosT)
{
    // Keeps the middle between the two ends: a share of 1.5 counts as 1 and puts it straight above
    // the end point.
    const float t = std::clamp(arcPosT, 0.0f, 1.0f);
    return start + (endPoint - start) * t + engine::Vector3(0, height, 0);
}

void GlideExtension::DOArcMovement(engine::Transform* target, engine::Vector3 endPoint, float height, float duration,
                                   float arcPosT, int resolution, engine::Ease ease, std::function<void()> callback)
{
    Arc(target, endPoint, height, duration, arcPosT, resolution, ease, std::move(callback), false);
}
void GlideExtension::DOArcMovement(engine::SceneObject* target, engine::Vector3 endPoint, float height, float duration,
                                   float arcPosT, int resolution, engine::Ease ease, std::function<void()> callback)
{
    // A null object is passed on as a null transform, which Arc turns into no movement and no
    // callback.
    DOArcMovement(target ? target->GetTransform() : nullptr, endPoint, height, duration, arcPosT, resolution, ease,
                  std::move(callback));
}
void GlideExtension::DOLocalArcMovement(engine::Transform* target, engine::Vector3 endPoint, float height,
                                        float duration, float arcPosT, int resolution, engine::Ease ease,
                                        std::function<void()> callback)
{
    Arc(target, endPoint, height, duration, arcPosT, resolution, ease, std::move(callback), true);
}
void GlideExtension::DOLocalArcMovement(engine::SceneObject* target, engine::Vector3 endPoint, float height,
                                        float duration, float arcPosT, int resolution, engine::Ease ease,
                                        std::function<void()> callback)
{
    DOLocalArcMovement(target ? target->GetTransform() : nullptr, endPoint, height, duration, arcPosT, resolution,
                       ease, std::move(callback));
}

// Starts the scales one after another, with a pause between starts that does not depend on
// timeForElement: with a pause of 250 and a duration of 1 second, several elements grow at once.
// The list is taken by value, so the coroutine keeps its own copy while it is suspended.
engine::Routine GlideExtension::DOScaleForEach(std::vector<engine::Ref<engine::Transform>> array, float endValue,
                                               float timeForElement, int millisecondsBetweenAnimation,
                                               std::function<void(engine::Transform*)> action, engine::Ease ease)
{
    for (auto& element : array) {
        if (!element) continue;
        engine::DOScale(element.Get(), engine::Vector3(endValue, endValue, endValue), timeForElement).SetEase(ease);
        // Without a pause all scales start in the same pass and action is not called.
        if (millisecondsBetweenAnimation == 0) continue;
        if (action) action(element.Get());
        // Milliseconds become seconds, 250 giving 0.25. The wait also follows the last element, so
        // the routine ends one pause after the last start.
        co_await engine::WaitForSeconds{float(millisecondsBetweenAnimation) / 1000.0f};
    }
}

// Each call appends an entry of its own, so two calls with the same event type leave both
// callbacks registered. A null trigger or an empty callback adds nothing.
void GlideExtension::AddListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType,
                                 std::function<void(engine::BaseEventData&)> callback)
{
    if (!trigger || !callback) return;
    auto entry = std::make_shared<engine::EventTrigger::Entry>();
    entry->eventID = eventType;
    entry->callback.AddListener(std::move(callback));
    trigger->Triggers().push_back(std::move(entry));
}

} // namespace GameContents::Toolkit
