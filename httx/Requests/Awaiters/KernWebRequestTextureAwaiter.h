#pragma once
#include "httx/Requests/Awaiters/BaseKernAwaiter.h"

namespace engine {
class Texture2D;
}

namespace Httx::Requests::Awaiters {

// Downloads and decodes a picture; the result is the texture (none when there is none).
class KernWebRequestTextureAwaiter : public BaseKernAwaiter, public IAwaiter<std::shared_ptr<engine::Texture2D>> {
public:
    explicit KernWebRequestTextureAwaiter(const RequestPtr& request);

protected:
    AsyncOperationPtr Awake(const RequestPtr& request) override;
    std::any Map(const RequestPtr& request, const AsyncOperationPtr& completeOperation) override;

    HeaderList _resolvedHeaders;
    bool _isReadable = false;
};

} // namespace Httx::Requests::Awaiters
