/*
 * Hands a finished load to its callbacks, at once if it is already done, otherwise when Complete
 * first runs.
 */
#include "engine/net/AssetBundleRequest.h"

namespace engine {

void AssetBundleRequest::OnCompleted(std::function<void(AssetBundleRequest&)> callback)
{
    if (!callback) return;
    if (_done) callback(*this);
    else _callbacks.push_back(std::move(callback));
}

void AssetBundleRequest::Complete(std::shared_ptr<void> asset)
{
    if (_done) return;
    _done = true;
    _asset = std::move(asset);
    // Moved out first, so a callback may register another during the loop; with _done set, that
    // one runs immediately.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& c : callbacks) c(*this);
}

} // namespace engine
