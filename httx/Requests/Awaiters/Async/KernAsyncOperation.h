#pragma once
#include "httx/Requests/Awaiters/Async/IAsyncOperation.h"

#include <functional>
#include <memory>

namespace engine {
class LoadRequest;
using AssetBundleRequest = LoadRequest;
class WebRequest;
class WebRequestAsyncOperation;
} // namespace engine

namespace Httx::Requests::Awaiters::Async {

// One engine operation: a web request being sent, or an asset loading from a bundle. The
// engine operation is started at once; its completion calls this operation's callbacks. One
// the engine lets go unfinished (it went away while the request ran) is done as well, with a
// cancellation as its error, so whatever waits for it ends instead of waiting for ever.
class KernAsyncOperation : public IAsyncOperation, public std::enable_shared_from_this<KernAsyncOperation> {
public:
    using WebRequestFactory = std::function<std::shared_ptr<engine::WebRequestAsyncOperation>()>;
    using AssetFactory = std::function<std::shared_ptr<engine::AssetBundleRequest>()>;
    // The loaded asset as an object of its real type.
    using AssetResult = std::function<std::any(const std::shared_ptr<void>&)>;

    static std::shared_ptr<KernAsyncOperation> Create(const WebRequestFactory& operationFunc);
    static std::shared_ptr<KernAsyncOperation> Create(const AssetFactory& operationFunc, AssetResult asResult);
    // An asset of type T.
    template <class T>
    static std::shared_ptr<KernAsyncOperation> CreateFor(const AssetFactory& operationFunc)
    {
        return Create(operationFunc, [](const std::shared_ptr<void>& asset) {
            return asset ? std::any(std::static_pointer_cast<T>(asset)) : std::any();
        });
    }

    engine::EventAccessor<> OnComplete() override { return engine::EventAccessor<>(_onComplete); }
    // The web request of a web-request operation, the loaded asset of an asset load.
    std::any Result() const override;
    bool Done() const override;
    float Progress() const override;
    std::exception_ptr Error() const override { return _abandoned; }
    // The web request, or none for an asset load.
    std::shared_ptr<engine::WebRequest> Request() const;

    KernAsyncOperation() = default;

private:
    struct Completion;
    void Abandon();

    std::shared_ptr<engine::WebRequestAsyncOperation> _webOperation;
    std::shared_ptr<engine::AssetBundleRequest> _assetOperation;
    AssetResult _asResult;
    engine::Event<> _onComplete;
    std::exception_ptr _abandoned;
};

} // namespace Httx::Requests::Awaiters::Async
