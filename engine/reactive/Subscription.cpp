#include "engine/reactive/Subscription.h"

#include "engine/core/Object.h"
#include "engine/reactive/CompositeDisposable.h"

#include <memory>
#include <utility>

namespace engine::reactive {

void Subscription::AddTo(CompositeDisposable& group) &&
{
    group.Add(std::move(*this));
}

void Subscription::AddTo(Object* owner) &&
{
    if (!owner || !owner->IsAlive()) {
        Dispose();
        return;
    }
    // The destroy callback must be copyable; the subscription itself is not.
    auto held = std::make_shared<Subscription>(std::move(*this));
    owner->AddDestroyedCallback([held] { held->Dispose(); });
}

} // namespace engine::reactive
