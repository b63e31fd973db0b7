/*
 * Shows a pointing hand when the player has been idle for long enough. Update counts the time and
 * calls the registered chooser at the limit; ShowDragHint and ShowTapHint start the routines that
 * animate the hand. A running hint or a stopped timer suspends the count, and StopAnimating is the
 * common way back to a hidden hand. One controller is shared at a time, and it begins stopped
 * until StartTimer is called.
 */
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/HintController.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::OblasterCompany_coding_3f1286d3 {

namespace {
engine::Ref<HintController>& Shared()
{
    static engine::Ref<HintController> shared;
    return shared;
}
} // namespace

HintController* HintController::shared() { return Shared().Get(); }

void HintController::Awake()
{
    // The first controller to wake claims the shared reference and registers as the idle hint; a
    // later one returns before it touches the timer.
    if (!Shared().Get()) {
        Shared() = this;
        GameControllerKit::IIdleHint::Register(this);
    } else if (Shared().Get() != this) {
        // A second hint controller goes; the scene keeps the first.
        engine::Object::Destroy(GetSceneObject());
        return;
    }
    StopTimer();
}

void HintController::Start() { ShowHand(false); }

void HintController::OnDestroy()
{
    OnDragHintShouldBeShown = nullptr;
    OnTapHintShouldBeShown = nullptr;
    // A surplus controller must not clear the reference held by the one in use.
    if (Shared().Get() == this) Shared() = nullptr;
    GameControllerKit::IIdleHint::Unregister(this);
}

void HintController::Update()
{
    if (isHintActive || isStopped) return;
    // Without a chooser the time keeps growing past the limit, so one that is set late is called
    // on the next unsuspended Update.
    if (timer >= SHOW_HINT_AFTER_TIMER && OnDragHintShouldBeShown) {
        timer = 0;
        StopAnimating();
        // Copied: the chooser may replace the list while it runs.
        auto chooser = OnDragHintShouldBeShown;
        chooser();
    }
    timer += engine::Time::DeltaTime();
}

// Leaves isStopped as it is: a touch while the task voice plays hides the hand but does not set
// the count going.
void HintController::ResetTimer()
{
    timer = 0;
    StopAnimating();
}

void HintController::StopTimer()
{
    isStopped = true;
    timer = 0;
    StopAnimating();
}

void HintController::StartTimer()
{
    timer = 0;
    StopAnimating();
    isStopped = false;
}

engine::SceneObject* HintController::Hand() const { return handAnim ? handAnim->GetSceneObject() : nullptr; }

void HintController::ShowHand(bool shown)
{
    if (auto* hand = Hand()) hand->SetActive(shown);
}

void HintController::StopAnimating()
{
    animLoopCounter = 0;
    isHintActive = false;
    // This also stops the hint routine that may be calling, so both routines make StopAnimating
    // their last step.
    StopAllRoutines();
    // False kills the tween without completing it, so the hand does not jump to its goal.
    if (auto* hand = Hand()) engine::DOKill(hand->GetTransform(), false);
    ShowHand(false);
}

float HintController::PlayTap()
{
    auto* hand = handAnim.Get();
    auto* state = hand ? hand->GetAnimationState() : nullptr;
    // Zero stands for a missing skeleton or animation, so the caller's wait shrinks to nothing and
    // the hint carries on.
    if (!state) return 0;
    auto entry = state->SetAnimation(0, "tap", false);
    return entry && entry->Animation() ? entry->Animation()->Duration() : 0.0f;
}

void HintController::ShowDragHint(engine::Transform* tr1, engine::Transform* tr2)
{
    if (tr1 && tr2) StartRoutine(ShowDragHintCotask(tr1, tr2));
}

void HintController::ShowTapHint(engine::Transform* tr)
{
    if (tr) StartRoutine(ShowTapHintCotask(tr));
}

// Takes Refs because either object may vanish during the waits. If tr2 is gone after the first
// tap, the move is skipped and the second tap plays on the spot.
engine::Routine HintController::ShowDragHintCotask(engine::Ref<engine::Transform> tr1, engine::Ref<engine::Transform> tr2)
{
    isHintActive = true;
    ShowHand(true);
    auto* hand = Hand();
    if (hand && tr1) hand->GetTransform()->SetPosition(tr1->Position());
    // Waits for the tap to finish before moving. With a tap of 0.5 s the whole hint lasts 0.5 + 1
    // + 0.5 = 2 s.
    co_await engine::WaitForSeconds{PlayTap()};
    if (hand && tr2) {
        auto move = engine::DOMove(hand->GetTransform(), tr2->Position(), 1.0f);
        co_await move.WaitForCompletion();
    }
    co_await engine::WaitForSeconds{PlayTap()};
    // Starts the count afresh, so the next hint comes only after the full idle time.
    timer = 0;
    StopAnimating();
}

engine::Routine HintController::ShowTapHintCotask(engine::Ref<engine::Transform> tr)
{
    isHintActive = true;
    ShowHand(true);
    if (auto* hand = Hand(); hand && tr) hand->GetTransform()->SetPosition(tr->Position());
    for (int i = 0; i < TAP_HINT_ANIM_COUNT; ++i) {
        auto* graphic = handAnim.Get();
        auto* state = graphic ? graphic->GetAnimationState() : nullptr;
        // Leaves the loop and not the routine, so the clean-up below still runs; otherwise
        // isHintActive would stay true and Update would stop counting.
        if (!state) break;
        auto entry = state->SetAnimation(0, "tap", false);
        if (!entry) break;
        // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
        engine::WaitUntil awaited{[entry] { return entry->IsComplete(); }};
        co_await awaited;
    }
    timer = 0;
    StopAnimating();
}

} // namespace GameContents::OblasterCompany_coding_3f1286d3
