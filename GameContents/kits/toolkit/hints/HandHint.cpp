/*
 * Runs the hint hand as a loop: wait for a pair, sit out the idle delay, play the gesture, start
 * over when the gesture ends. Pausing cancels the token the running loop carries; resuming cancels
 * it as well and starts a fresh loop. The registry of pairs belongs to the module, so its contents
 * can change during any wait and are looked at again afterwards.
 */
#include "GameContents/kits/toolkit/hints/HandHint.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::Toolkit {

void HandHint::OnEnable()
{
    Restart();
    auto& hints = Context().hints;
    hints.DisableHint.Add(this, &HandHint::Disable);
    hints.EnableHint.Add(this, &HandHint::Enable);
}

void HandHint::OnDisable()
{
    auto& hints = Context().hints;
    hints.DisableHint.Remove(this, &HandHint::Disable);
    hints.EnableHint.Remove(this, &HandHint::Enable);
    // Empties the module's registry, not just the pair on show, so pairs must be registered again
    // before a hint can appear.
    hints.ClearTargetsQueue();
    _cancellationTokenSource.Cancel();
}

void HandHint::ResetTime() { Context().hints.ResetTime(); }

void HandHint::Disable()
{
    _cancellationTokenSource.Cancel();
    if (rigVisual) engine::DOFade(rigVisual.Get(), 0.0f, 0.1f);
}

void HandHint::Enable()
{
    // Ends a loop still in its idle delay; without this, two loops would run side by side.
    _cancellationTokenSource.Cancel();
    Restart();
}

void HandHint::Restart()
{
    // A cancelled token stays cancelled, so the new loop needs a new source; the old loop keeps
    // its own copy.
    _cancellationTokenSource = engine::CancellationTokenSource();
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(Routine(_cancellationTokenSource.Token()));
}

engine::Routine HandHint::Routine(engine::CancellationToken token)
{
    HintTarget& hints = Context().hints;
    if (token.IsCancellationRequested()) co_return;
    co_await engine::WaitUntil{[&hints] { return hints.HasPairToShow(); }};
    float waited = 0;
    const float idle = VectorExtension::ToSeconds(delayHint);
    if (Context().Profile().hints.uncancellableDelay) {
        // One timed wait that does not look at the cancellation.
        co_await engine::WaitForSeconds{idle};
    } else {
        // At least one frame passes, even with no delay. At 0.02 s a frame, a delay of 0.05 s
        // takes three frames.
        do {
            if (token.IsCancellationRequested()) co_return;
            waited += engine::Time::DeltaTime();
            co_await engine::WaitForEndOfFrame{};
        } while (waited < idle);
    }
    if (token.IsCancellationRequested()) co_return;
    // The pair may have been removed, or the hints paused, during the delay; front() needs a
    // non-empty list.
    co_await engine::WaitUntil{[&hints] { return hints.HasPairToShow(); }};
    if (token.IsCancellationRequested()) co_return;
    const HintTarget::Pair pair = hints.Targets().front();
    if (!pair.from || !pair.to) {
        // A registered piece is gone: try again after the next idle delay.
        StartRoutine(Routine(token));
        co_return;
    }
    Show(pair, token);
}

void HandHint::Show(const HintTarget::Pair& pair, engine::CancellationToken token)
{
    ++_showings;
    engine::Transform* hand = GetTransform();
    _sequence = engine::Tweens::Sequence();
    engine::DOMove(hand, pair.from->Position(), 0);
    SetAnimationWithTrack(tap, 0, false);
    engine::Graphic* graphic = rigVisual.Get();
    if (graphic) _sequence.Append(engine::DOFade(graphic, 1.0f, 0.2f));
    _sequence.Append(engine::DOScale(hand, 0.8f, 0.2f));
    _sequence.Append(engine::DOMove(hand, pair.to->Position(), animationDuration));
    _sequence.Append(engine::DOScale(hand, 1.0f, 0.2f));
    if (graphic) _sequence.Append(engine::DOFade(graphic, 0.0f, 0.2f));
    engine::Ref<HandHint> self(this);
    // The same token goes on into the next loop, so a pause during the gesture stops the
    // repetition.
    _sequence.OnComplete([self, token] {
        if (!self) return;
        self->SetAnimationWithTrack(self->release, 0, false);
        if (!token.IsCancellationRequested() && self->GetSceneObject()->ActiveInHierarchy())
            self->StartRoutine(self->Routine(token));
    });
    hand->SetPosition(engine::Vector3(0, 300, 0));
}

} // namespace GameContents::Toolkit
