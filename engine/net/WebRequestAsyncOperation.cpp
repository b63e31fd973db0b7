/*
 * Answers state and progress queries from the request itself and holds completion callbacks until
 * they run once, when the request ends.
 */
#include "engine/net/WebRequestAsyncOperation.h"

#include "engine/net/WebRequest.h"

namespace engine {

bool WebRequestAsyncOperation::IsDone() const { return _request->IsDone(); }

float WebRequestAsyncOperation::Progress() const { return _request->DownloadProgress(); }

int WebRequestAsyncOperation::OnCompleted(std::function<void(WebRequestAsyncOperation&)> callback)
{
    if (!callback) return 0;
    if (IsDone()) {
        callback(*this);
        // Stored ids start at 1, so 0 means nothing was stored.
        return 0;
    }
    int id = _nextId++;
    _callbacks.emplace_back(id, std::move(callback));
    return id;
}

void WebRequestAsyncOperation::RemoveCompleted(int id)
{
    std::erase_if(_callbacks, [id](const auto& entry) { return entry.first == id; });
}

void WebRequestAsyncOperation::RunCompleted()
{
    // Moved out first, so a callback may add or remove entries while the loop runs.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& [id, callback] : callbacks) callback(*this);
}

} // namespace engine
