/*
 * Hands a load's result to each callback once, on completion or immediately if that has already
 * happened.
 */
#include "engine/core/LoadRequest.h"

namespace engine {

void LoadRequest::OnCompleted(std::function<void(LoadRequest&)> callback)
{
    if (!callback) return;
    if (_done) callback(*this);
    else _callbacks.push_back(std::move(callback));
}

void LoadRequest::Complete(std::shared_ptr<void> asset)
{
    if (_done) return;
    _done = true;
    _asset = std::move(asset);
    // Moved to a local, so a callback that registers another does not change the list being
    // walked.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& c : callbacks) c(*this);
}

} // namespace engine
