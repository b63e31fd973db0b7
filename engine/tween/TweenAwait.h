#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/Tween.h"

namespace engine {

// Awaiting tweens from tasks: co_await AwaitCompletion(DOFade(group, 1, 0.3f), token);
//
// The wait ends when the tween completes or is killed, at once for an empty handle or a tween
// that has already ended. When `token` fires first the wait ends as canceled and the tween is
// handled as `onCancel` says (by default it stops where it is). When the tween dies with its
// target (or with the engine) the wait ends as canceled as well, so that code after it does
// not run on objects that are gone.
Task<> AwaitCompletion(const TweenHandle& tween, CancellationToken token = {},
                       TweenCancelBehaviour onCancel = TweenCancelBehaviour::Kill);

// As AwaitCompletion, but ends only when the tween is killed (an auto-killed tween: right after
// it completes; one kept with SetAutoKill(false) waits for its Kill).
Task<> AwaitKill(const TweenHandle& tween, CancellationToken token = {},
                 TweenCancelBehaviour onCancel = TweenCancelBehaviour::Kill);

} // namespace engine
