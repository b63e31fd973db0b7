#pragma once
#include "engine/core/Resources.h"

#include <coroutine>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// A load of a packed resource; completes on the frame thread.
class ResourceRequest {
public:
    ResourceRequest() = default;
    ResourceRequest(const ResourceRequest&) = delete;
    ResourceRequest& operator=(const ResourceRequest&) = delete;

    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : 0.0f; }
    template <class T>
    std::shared_ptr<T> GetAsset() const
    {
        return std::static_pointer_cast<T>(_asset);
    }
    const std::shared_ptr<void>& Asset() const { return _asset; }
    void OnCompleted(std::function<void(ResourceRequest&)> callback);
    void Complete(std::shared_ptr<void> asset);

    struct Awaiter {
        ResourceRequest* request;
        bool await_ready() const noexcept { return request->_done; }
        void await_suspend(std::coroutine_handle<> h) const
        {
            request->OnCompleted([h](ResourceRequest&) { h.resume(); });
        }
        std::shared_ptr<void> await_resume() const noexcept { return request->_asset; }
    };
    Awaiter operator co_await() { return Awaiter{this}; }

private:
    bool _done = false;
    std::shared_ptr<void> _asset;
    std::vector<std::function<void(ResourceRequest&)>> _callbacks;
};

// Resources packed with the app, by path without extension under one folder: "games" finds
// "games.json". A text asset is any file; prefabs are "<path>.prefab.json", data assets
// "<path>.asset.json", scene documents "<path>.kern" or "<path>.scene.json", other types
// whatever their decoder reads (pictures, sounds). Paths cannot leave the folder.
// The packed-resource members of engine::Resources (engine/core/Resources.h) are defined here.


} // namespace engine
