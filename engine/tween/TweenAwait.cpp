/*
 * Turns the end of a tween into a task. A listener on the tween and a callback on the token
 * compete to finish one shared state, and whichever comes first unhooks the other.
 */
#include "engine/tween/TweenAwait.h"

#include <memory>

namespace engine {
namespace {

// The tween's listener owns this state; the state and the token callback point back weakly, so no
// ownership cycle forms.
struct AwaitState {
    TaskCompletionSource<> source;
    std::weak_ptr<detail::TweenCore> core;
    CancellationToken token;
    int listener = 0;
    int registration = 0;
};

void Cancel(detail::TweenCore& core, TweenCancelBehaviour behaviour)
{
    switch (behaviour) {
    case TweenCancelBehaviour::Kill: core.Kill(false); break;
    case TweenCancelBehaviour::Complete: core.Complete(false); break;
    case TweenCancelBehaviour::CancelAwait: break;
    }
}

Task<> Await(const TweenHandle& tween, CancellationToken token, TweenCancelBehaviour onCancel, bool untilKilled)
{
    std::shared_ptr<detail::TweenCore> core = tween.Core();
    // A completed tween that is still alive ends a completion wait at once, but not a kill wait.
    if (!core || !core->alive || (!untilKilled && core->complete)) return CompletedTask();
    if (token.IsCancellationRequested()) {
        Cancel(*core, onCancel);
        return Task<>::FromCanceled();
    }

    auto state = std::make_shared<AwaitState>();
    state->core = core;
    state->token = token;
    Task<> task = state->source.GetTask();
    // Returning true ends the listening, false keeps it.
    state->listener = core->AddEndListener([state, untilKilled](detail::TweenEnd end) {
        if (untilKilled && end == detail::TweenEnd::Completed) return false; // keep waiting for the kill
        state->token.Unregister(state->registration);
        state->registration = 0;
        if (end == detail::TweenEnd::Abandoned) state->source.TrySetCanceled();
        else state->source.TrySetResult();
        return true;
    });
    // Registered after the listener, so `listener` is already set when cancellation reads it.
    state->registration = token.Register([weak = std::weak_ptr<AwaitState>(state), onCancel] {
        // This strong reference keeps the state alive once the listener that owned it is removed.
        auto s = weak.lock();
        if (!s) return;
        if (auto c = s->core.lock()) {
            // The wait ends as canceled, not as a normal end of the tween.
            c->RemoveEndListener(s->listener);
            Cancel(*c, onCancel);
        }
        s->source.TrySetCanceled();
    });
    return task;
}

} // namespace

Task<> AwaitCompletion(const TweenHandle& tween, CancellationToken token, TweenCancelBehaviour onCancel)
{
    return Await(tween, std::move(token), onCancel, false);
}

Task<> AwaitKill(const TweenHandle& tween, CancellationToken token, TweenCancelBehaviour onCancel)
{
    return Await(tween, std::move(token), onCancel, true);
}

} // namespace engine
