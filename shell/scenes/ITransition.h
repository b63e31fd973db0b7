#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace Velmora {

// A full-screen cover that hides a change and swallows input while it is shown. A move asked
// for while the same kind of move runs waits for the running one instead of starting again.
// A negative duration means the view's own default; 0 means at once.
class ITransition {
public:
    virtual ~ITransition() = default;
    virtual engine::EventAccessor<> OnShowFinished() = 0;
    virtual engine::EventAccessor<> OnHideFinished() = 0;
    virtual bool IsInProgress() const = 0;
    virtual engine::Task<> Show(engine::CancellationToken token, float duration) = 0;
    virtual engine::Task<> Hide(engine::CancellationToken token, float duration) = 0;
};

} // namespace Velmora
