/*
 * Counts idle time, tells the listeners when it is up, and runs the hand gesture they ask for as a
 * routine. Awake leaves the notifier stopped, so nothing is counted until the inherited StartTimer
 * is called. A running gesture holds the count back through isHintActive and ends by zeroing the
 * timer and hiding the hand, which starts the next wait.
 */
#include "GameContents/kits/board_game_kit/IdleHintNotifier.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::BoardGameKit {

engine::Ref<IdleHintNotifier>& IdleHintNotifier::shared()
{
    static engine::Ref<IdleHintNotifier> instance;
    return instance;
}

void IdleHintNotifier::Awake()
{
    auto& live = shared();
    // A second instance removes its whole scene object and returns before it can replace the
    // shared one.
    if (live && live.Get() != this) {
        engine::Object::Destroy(GetSceneObject());
        return;
    }
    live = this;
    isStopped = true;
    timer = 0;
    StopAnimating();
}

void IdleHintNotifier::OnDestroy()
{
    // A second instance that gave way leaves the live one's lists alone.
    if (!clearsOnDestroy || shared().Get() != this) return;
    OnDragHintShouldBeShown.Clear();
    OnTapHintShouldBeShown.Clear();
    shared() = nullptr;
}

void IdleHintNotifier::SetTapHandler(std::function<void()> handler)
{
    OnTapHintShouldBeShown.Clear();
    if (handler) OnTapHintShouldBeShown.Add(std::move(handler));
}

void IdleHintNotifier::SetDragHandler(std::function<void()> handler)
{
    OnDragHintShouldBeShown.Clear();
    if (handler) OnDragHintShouldBeShown.Add(std::move(handler));
}

void IdleHintNotifier::Update()
{
    if (isHintActive || isStopped) return;
    if (timer >= SHOW_HINT_AFTER_TIMER) {
        // Timer and hand are reset before the listeners run, because a listener may start a
        // gesture at once and a later stop would end it. If none does, the next notice comes after
        // another full wait.
        timer = 0;
        StopAnimating();
        OnDragHintShouldBeShown.Raise();
        OnTapHintShouldBeShown.Raise();
    }
    timer += engine::Time::DeltaTime();
}

void IdleHintNotifier::ResetTimer()
{
    timer = 0;
    StopAnimating();
}

void IdleHintNotifier::StopAnimating()
{
    animLoopCounter = 0;
    isHintActive = false;
    if (stopScope == HintStopScope::AllRoutines) StopAllRoutines();
    else if (_cotask) StopRoutine(_cotask);
    if (auto* hand = handAnim.Get()) {
        // The drag's move is a tween on the transform, apart from the routine, so it has to be
        // killed separately or the hand would keep moving.
        engine::DOKill(hand->GetTransform());
        hand->GetSceneObject()->SetActive(false);
    }
}

void IdleHintNotifier::ShowTapHint(engine::Transform* tr)
{
    if (!tr) return;
    Begin(TapGesture(tr->Position()));
}

void IdleHintNotifier::ShowDragHint(engine::Transform* tr1, engine::Transform* tr2)
{
    if (!tr1 || !tr2) return;
    // The start point is read now, but the end is passed as a reference and read when the move
    // begins, so a target that moves during the first tap is still met.
    Begin(DragGesture(tr1->Position(), tr2));
}

void IdleHintNotifier::Begin(engine::Routine gesture)
{
    // A new gesture replaces the one under way.
    StopAnimating();
    if (!handAnim) return;
    _cotask = StartRoutine(std::move(gesture));
}

// Starts one tap and returns its length, which the gestures wait out. Without a hand or a track
// entry the result is 0.
float IdleHintNotifier::PlayTap()
{
    auto* hand = handAnim.Get();
    auto* state = hand ? hand->GetAnimationState() : nullptr;
    auto entry = state ? state->SetAnimation(0, "tap", false) : nullptr;
    return entry ? entry->AnimationEnd() - entry->AnimationStart() : 0.0f;
}

engine::Routine IdleHintNotifier::TapGesture(engine::Vector3 at)
{
    isHintActive = true;
    if (auto* hand = handAnim.Get()) {
        hand->GetSceneObject()->SetActive(true);
        hand->GetTransform()->SetPosition(at);
    }
    // The tap does not loop, so each pass starts it again: the counter goes 0, 1, 2 and the loop
    // ends at 3.
    while (animLoopCounter < TAP_HINT_ANIM_COUNT) {
        co_await engine::WaitForSeconds{PlayTap()};
        ++animLoopCounter;
    }
    timer = 0;
    StopAnimating();
}

engine::Routine IdleHintNotifier::DragGesture(engine::Vector3 from, engine::Ref<engine::Transform> to)
{
    isHintActive = true;
    auto* hand = handAnim.Get();
    if (hand) hand->GetSceneObject()->SetActive(true);
    const float tap = PlayTap();
    if (hand) hand->GetTransform()->SetPosition(from);
    co_await engine::WaitForSeconds{tap};
    // Fetched again because the hand may have been destroyed during the wait.
    hand = handAnim.Get();
    if (hand && to) co_await engine::DOMove(hand->GetTransform(), to->Position(), 1.0f).WaitForCompletion();
    co_await engine::WaitForSeconds{PlayTap()};
    timer = 0;
    StopAnimating();
}

} // namespace GameContents::BoardGameKit
