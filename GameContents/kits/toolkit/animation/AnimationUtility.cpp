/*
 * Builds tweens and blink routines for scene objects and coordinates them through one shared
 * cancellation source. DoAppear and DoSlide renew the source, and when their tween completes they
 * start a blink routine holding its current token. WrongAnswer cancels that source, which both
 * ends those blinks and marks the shake as running; the end of the shake puts a fresh source in
 * place. Tween callbacks and routines hold Ref handles and check them again after each wait,
 * because the objects may be destroyed in between.
 */
#include "GameContents/kits/toolkit/animation/AnimationUtility.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/glide/GlideExtension.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace GameContents::Toolkit {

AnimationUtility::AnimationUtility(std::weak_ptr<ModuleContext> context, engine::Behaviour* owner)
    : _context(std::move(context)), _owner(owner), _source(std::make_shared<engine::CancellationTokenSource>())
{
}

// Hands a blink routine to whichever object is to run it. The context is locked first because the
// profile decides the place, so an expired context drops the routine even when the owner is still
// alive.
void AnimationUtility::StartBlinks(const Runner& runner, engine::Routine routine)
{
    auto c = runner.context.lock();
    if (!c) return;
    if (c->Profile().helpers.blinksOnOwner) {
        // The owner is gone or switched off: its blinks are over with it.
        if (runner.owner && runner.owner->Enabled() && runner.owner->GetSceneObject()->ActiveInHierarchy())
            runner.owner->StartRoutine(std::move(routine));
        return;
    }
    c->Begin(std::move(routine));
}

// Scales the object from zero to full size, then lets the piece blink. Without a dragger the
// object still appears, but the completion callback returns before any blinking starts.
void AnimationUtility::DoAppear(engine::SceneObject* sceneObject, DraggerWithTarget* dadc, float appearingDuration,
                                float blinksDuration, int timeBetweenBlinks)
{
    if (!sceneObject) return;
    *_source = engine::CancellationTokenSource();
    auto* rect = dynamic_cast<engine::RectTransform*>(sceneObject->GetTransform());
    engine::Transform* t = sceneObject->GetTransform();
    t->SetLocalScale(engine::Vector3::Zero());
    engine::Ref<DraggerWithTarget> piece(dadc);
    engine::Ref<engine::RectTransform> blinking(rect);
    auto source = _source;
    engine::DOScale(t, engine::Vector3::One(), appearingDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([runner = Runner{_context, _owner}, piece, blinking, source, blinksDuration, timeBetweenBlinks] {
            if (!piece || !blinking) return;
            piece->canBlinks = true;
            // The token is taken now, not when the tween was started: if the source has been
            // cancelled meanwhile, BlinkTask ends before its first blink.
            StartBlinks(runner, BlinkTask(blinking.Get(), piece.Get(), blinksDuration, timeBetweenBlinks, source->Token()));
        });
}

void AnimationUtility::DoAppearScale(engine::SceneObject* sceneObject, float appearingDuration)
{
    if (!sceneObject) return;
    engine::Transform* t = sceneObject->GetTransform();
    t->SetLocalScale(engine::Vector3::Zero());
    engine::DOScale(t, engine::Vector3::One(), appearingDuration).SetEase(engine::Ease::OutBack);
}

// Fades from the image's present alpha to 1, or to 0 when `backward` is set. Without an Image
// nothing is started and `callback` is never run, so a caller must not wait for it in that case.
void AnimationUtility::DoAppearColor(engine::SceneObject* sceneObject, float appearingDuration, bool backward,
                                     std::function<void()> callback)
{
    auto* image = sceneObject ? sceneObject->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    engine::DOFade(image, backward ? 0.0f : 1.0f, appearingDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([callback] {
            if (callback) callback();
        });
}

void AnimationUtility::DoSlide(engine::SceneObject* sceneObject, DraggerWithTarget* dadc, float appearingDuration,
                               float blinksDuration, int timeBetweenBlinks, engine::Vector3 endPosition,
                               engine::Vector3 startPosition)
{
    if (!sceneObject) return;
    // Blocked for the length of the slide; the completion callback lifts the block, even when the
    // object has no RectTransform to blink.
    if (dadc) dadc->SetBlocked(true);
    *_source = engine::CancellationTokenSource();
    engine::Transform* t = sceneObject->GetTransform();
    t->SetLocalPosition(startPosition);
    engine::Ref<DraggerWithTarget> piece(dadc);
    engine::Ref<engine::RectTransform> rect(dynamic_cast<engine::RectTransform*>(t));
    auto source = _source;
    engine::DOLocalMove(t, endPosition, appearingDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([runner = Runner{_context, _owner}, piece, rect, source, blinksDuration, timeBetweenBlinks] {
            if (!piece) return;
            piece->SetBlocked(false);
            piece->canBlinks = true;
            if (rect)
                StartBlinks(runner, BlinkTask(rect.Get(), piece.Get(), blinksDuration, timeBetweenBlinks, source->Token()));
        });
}

// Waits before each blink, so the first comes one pause after the start. `canBlinks` is read every
// round: clearing it skips blinks but keeps the routine alive, and setting it again resumes them.
// A cancelled token is noticed only when the current pause ends.
engine::Routine AnimationUtility::BlinkTask(engine::RectTransform* rect, DraggerWithTarget* dadc,
                                            float blinksDuration, int timeBetweenBlinks,
                                            engine::CancellationToken token)
{
    engine::Ref<engine::RectTransform> blinking(rect);
    engine::Ref<DraggerWithTarget> piece(dadc);
    while (!token.IsCancellationRequested() && blinking && piece) {
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(timeBetweenBlinks)};
        if (token.IsCancellationRequested() || !blinking || !piece) co_return;
        // The dragger's variant passes the size factor where the others pass a time.
        if (piece->canBlinks) Blink(blinking.Get(), piece->GetSizeDelta(), blinksDuration, 0.1f);
    }
}

engine::Routine AnimationUtility::BlinkTask(engine::RectTransform* rect, float blinksDuration, int timeBetweenBlinks,
                                            engine::CancellationToken token, float multiplier)
{
    engine::Ref<engine::RectTransform> blinking(rect);
    while (!token.IsCancellationRequested() && blinking) {
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(timeBetweenBlinks)};
        if (token.IsCancellationRequested() || !blinking) co_return;
        // The size is read anew each round and becomes the size to return to. The pause must
        // therefore outlast both halves of the blink, or a half-grown size is taken as the resting
        // one.
        Blink(blinking.Get(), blinking->SizeDelta(), multiplier, blinksDuration);
    }
}

engine::Routine AnimationUtility::BlinkTask(engine::SceneObject* sceneObject, float blinksDuration,
                                            int timeBetweenBlinks, engine::CancellationToken token,
                                            Multiplier multiplier)
{
    engine::Ref<engine::SceneObject> blinking(sceneObject);
    if (!blinking) co_return;
    // Read once, before the loop, so every blink aims at the same two scales and growth cannot add
    // up. With the standard multiplier a scale of 2 goes to 2.2 and back to 2.
    const engine::Vector3 scale = sceneObject->GetTransform()->LocalScale();
    const engine::Vector3 scaleMax = scale * multiplier.Max, scaleMin = scale * multiplier.Min;
    while (!token.IsCancellationRequested() && blinking) {
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(timeBetweenBlinks)};
        if (token.IsCancellationRequested() || !blinking) co_return;
        Blink(blinking.Get(), scaleMax, scaleMin, blinksDuration);
    }
}

void AnimationUtility::Blink(engine::SceneObject* sceneObject, float blinksDuration)
{
    if (!sceneObject) return;
    const engine::Vector3 scale = sceneObject->GetTransform()->LocalScale();
    const Multiplier m = Multiplier::Standard();
    Blink(sceneObject, scale * m.Max, scale * m.Min, blinksDuration);
}

// Two tweens in a row, each `blinksDuration` long, so a whole blink takes twice that time. The
// object is left at `scaleMin`, not at the scale it had before the call.
void AnimationUtility::Blink(engine::SceneObject* sceneObject, engine::Vector3 scaleMax, engine::Vector3 scaleMin,
                             float blinksDuration)
{
    if (!sceneObject) return;
    engine::Ref<engine::Transform> t(sceneObject->GetTransform());
    engine::DOScale(t.Get(), scaleMax, blinksDuration).OnComplete([t, scaleMin, blinksDuration] {
        if (t) engine::DOScale(t.Get(), scaleMin, blinksDuration);
    });
}

void AnimationUtility::Blink(engine::RectTransform* rect, engine::Vector2 scale, float multiplier, float blinksDuration)
{
    if (!rect) return;
    engine::Ref<engine::RectTransform> r(rect);
    engine::DOSizeDelta(rect, scale * multiplier, blinksDuration).OnComplete([r, scale, blinksDuration] {
        if (r) engine::DOSizeDelta(r.Get(), scale, blinksDuration);
    });
}

// Starts a shake unless the source is already cancelled, which is how a running shake is
// recognised. A plain Cancel() sets the same mark, so shakes are refused after it until DoAppear
// or DoSlide renews the source. `None` moves nothing, but still ends the blinks and runs the
// callback at once.
std::optional<engine::Sequence> AnimationUtility::WrongAnswer(TypeOfWrongAnswer type, engine::SceneObject* target,
                                                              float val, float duration, int times,
                                                              std::function<void()> callback)
{
    if (_source->IsCancellationRequested()) return std::nullopt;
    _source->Cancel();
    switch (type) {
    case TypeOfWrongAnswer::Rotate: return WrongAnswerRotation(target, val, duration, times, std::move(callback));
    case TypeOfWrongAnswer::Slide: return WrongAnswerSlide(target, val, duration, times, std::move(callback));
    case TypeOfWrongAnswer::None: break;
    }
    *_source = engine::CancellationTokenSource();
    if (callback) callback();
    return std::nullopt;
}

// Swings to `first`, across to `second` and back to `rest`. The outer steps take half of
// `duration` because they cover half the way, so one round lasts twice `duration`: 0.2 seconds and
// 3 rounds make 1.2 seconds.
engine::Sequence AnimationUtility::ShakeSequence(engine::SceneObject* sceneObject, engine::Vector3 first,
                                                 engine::Vector3 second, engine::Vector3 rest, bool rotation,
                                                 float duration, int times, std::function<void()> callback)
{
    auto sequence = engine::Tweens::Sequence();
    auto source = _source;
    auto done = [source, callback] {
        *source = engine::CancellationTokenSource();
        if (callback) callback();
    };
    // With nothing to shake, the end is reported at once and an empty sequence returned; otherwise
    // the source would stay cancelled and block later shakes.
    if (!sceneObject) {
        done();
        return sequence;
    }
    engine::Transform* t = sceneObject->GetTransform();
    auto step = [&](engine::Vector3 to, float time) -> engine::Tween {
        return rotation ? engine::DOLocalRotate(t, to, time) : engine::DOLocalMove(t, to, time);
    };
    sequence.Append(step(first, duration / 2)).Append(step(second, duration)).Append(step(rest, duration / 2));
    // Zero or negative `times` still gives one round.
    sequence.SetLoops(std::max(1, times)).OnComplete(done);
    return sequence;
}

engine::Sequence AnimationUtility::WrongAnswerRotation(engine::SceneObject* sceneObject, float angle, float duration,
                                                       int times, std::function<void()> callback)
{
    // Rest is zero rotation, whatever the object's rotation was before the shake.
    return ShakeSequence(sceneObject, {0, 0, -angle}, {0, 0, angle}, {0, 0, 0}, true, duration, times,
                         std::move(callback));
}

engine::Sequence AnimationUtility::WrongAnswerSlide(engine::SceneObject* sceneObject, float x, float duration,
                                                    int times, std::function<void()> callback)
{
    // The present position is both centre and rest: at x 100 with an offset of 20 the object goes
    // to 80, then 120, then back to 100.
    const engine::Vector3 p = sceneObject ? sceneObject->GetTransform()->LocalPosition() : engine::Vector3::Zero();
    return ShakeSequence(sceneObject, {p.x - x, p.y, p.z}, {p.x + x, p.y, p.z}, p, false, duration, times,
                         std::move(callback));
}


void AnimationUtility::ArcMovementLocal(engine::SceneObject* sceneObject, engine::Vector3 endPoint, float height,
                                        float duration, float arcPosT, int resolution, engine::Ease ease,
                                        std::function<void()> callback)
{
    if (!sceneObject) return;
    const engine::Vector3 m =
        GlideExtension::ArcMiddle(sceneObject->GetTransform()->LocalPosition(), endPoint, height, arcPosT);
    // The middle point is worked out here only for the log; the movement gets the original
    // arguments.
    engine::Log::Info("(" + std::to_string(m.x) + ", " + std::to_string(m.y) + ", " + std::to_string(m.z) + ")");
    GlideExtension::DOLocalArcMovement(sceneObject, endPoint, height, duration, arcPosT, resolution, ease,
                                       std::move(callback));
}

// Steps the track time down from the animation's end, one frame at a time. With an end of 1, a
// speed of 2 and frames of 0.125 seconds it shows 1, 0.75, 0.5 and 0.25, then 0. `speed` must be
// positive, or the time never reaches zero. If the skeleton disappears, the routine ends without
// the callback.
engine::Routine AnimationUtility::BackwardRigboneAnimation(engine::TrackEntryPtr entry,
                                                           engine::SkeletonGraphic* graphic, float speed,
                                                           std::function<void()> callback)
{
    engine::Ref<engine::SkeletonGraphic> skeleton(graphic);
    if (!entry || !skeleton) co_return;
    float targetTime = entry->AnimationEnd();
    while (targetTime > 0) {
        if (!skeleton) co_return;
        // Stops the entry from advancing by itself, so that only the time set below moves it.
        entry->SetTimeScale(0);
        entry->SetAnimationLast(0);
        entry->SetTrackTime(targetTime);
        skeleton->ApplyState();
        targetTime -= engine::Time::DeltaTime() * speed;
        co_await engine::WaitForEndOfFrame{};
    }
    if (!skeleton) co_return;
    // The loop ends without showing time zero, so the first pose is applied here.
    entry->SetTrackTime(0);
    skeleton->ApplyState();
    if (callback) callback();
}

} // namespace GameContents::Toolkit
