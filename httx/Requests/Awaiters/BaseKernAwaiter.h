#pragma once
#include "httx/Context.h"
#include "httx/Loggers/LogMasker.h"
#include "httx/Requests/Awaiters/Async/IAsyncOperation.h"
#include "httx/Requests/Awaiters/IAwaiter.h"
#include "httx/Requests/IRequest.h"

#include "engine/async/CancellationToken.h"

#include <any>
#include <memory>
#include <string>

namespace engine {
class WebRequest;
class WebRequestAsyncOperation;
} // namespace engine

namespace Httx::Requests::Awaiters {

// Turns a chain into a result. The first completion check takes the current context, logs
// the request, answers from the memory cache when asked to, or builds and sends the engine
// web request (through the disk cache when asked to). GetResult maps the answer with the
// context's mappers, stores it in the memory cache when asked to, and raises failures:
// HttpException, NotModifiedException, cancellation. One awaiter serves one await.
//
// The memory and disk caches serve GET requests without credentials only: their keys are
// made from the URL alone, so an answer to another verb or another user must not be handed
// out for it. A cache option on any other request is ignored with a log line.
class BaseKernAwaiter : public virtual IAwaiterBase, public std::enable_shared_from_this<BaseKernAwaiter> {
public:
    using AsyncOperationPtr = Async::AsyncOperationPtr;
    using WebRequestPtr = std::shared_ptr<engine::WebRequest>;

    BaseKernAwaiter(RequestPtr request, const Type& resultType);
    ~BaseKernAwaiter() override;

    bool IsCompleted() override;
    void OnCompleted(std::function<void()> continuation) override;
    std::any GetResultObject() override;
    const Type& ResultType() const override { return _resultType; }

    const std::shared_ptr<Httx::Context>& Context() const { return _context; }
    void SetContext(std::shared_ptr<Httx::Context> context) { _context = std::move(context); }
    const AsyncOperationPtr& Operation() const { return _operation; }
    const std::string& RequestId() const { return _requestId; }
    const std::string& CacheKey() const { return _cacheKey; }

protected:
    // Builds the engine web request and starts it, normally through SendCached.
    virtual AsyncOperationPtr Awake(const RequestPtr& request) = 0;
    virtual std::any Map(const RequestPtr& request, const AsyncOperationPtr& completeOperation) = 0;

    // Sends a built web request: before-send hook, real headers, time-out, progress reporter.
    std::shared_ptr<engine::WebRequestAsyncOperation> Send(const WebRequestPtr& request, const HeaderList& headers);
    // The disk road when asked for (and allowed), else a plain send.
    AsyncOperationPtr SendCached(const WebRequestPtr& request, const HeaderList& headers);
    // Lookup, fetch (from the stored file or the network), store: its result is the web request.
    AsyncOperationPtr CreateCacheOperation(const WebRequestPtr& request, const HeaderList& headers);
    std::any MapInternal(const RequestPtr& request, const AsyncOperationPtr& completeOperation);
    void Log(const std::string& message) const;
    // The context logger's masking, or the library's own.
    const Loggers::LogMasker::Rules& MaskRules() const;
    // The release step: progress reporter, web request, operation, cancellation hook.
    void TryDispose();
    // True when the caches may answer this request (GET without credentials).
    bool CacheAllowed(const char* cacheName);

    RequestPtr _inputRequest;
    AsyncOperationPtr _operation;
    std::function<void()> _continuationAction;
    engine::CancellationToken _cancelToken;
    bool _isAwaken = false;
    std::string _requestId;
    bool _isMemoryCacheEnabled = false;
    std::int32_t _cacheItemMaxAge = 0;
    std::string _cacheKey;
    std::any _cachedResult;
    std::shared_ptr<Httx::Context> _context;
    // The request built by Awake: aborted when the token is cancelled during the wait.
    WebRequestPtr _webRequest;

private:
    const Type& _resultType;
    bool _checked = false;
    engine::Delegate<> _continuation;
    int _cancelRegistration = 0;
};

} // namespace Httx::Requests::Awaiters
