/*
 * Drives one request from the first completion check to its mapped result. IsCompleted prepares
 * the state once and starts the operation through Awake, which can come back here through
 * SendCached and Send. OnCompleted subscribes the waiter to that operation, and GetResultObject
 * raises the failure or maps the answer through MapInternal, then releases the request. The check
 * has to come first, since it sets the context, token, request id and operation that the other two
 * read.
 */
#include "httx/Requests/Awaiters/BaseKernAwaiter.h"

#include "httx/Caches/Disk/DiskCache.h"
#include "httx/Caches/Memory/MemoryCache.h"
#include "httx/Loggers/ILogger.h"
#include "httx/Loggers/LogMasker.h"
#include "httx/Requests/Awaiters/Async/AsyncExtensions.h"
#include "httx/Requests/Awaiters/Async/AsyncOperationQueue.h"
#include "httx/Requests/Awaiters/Async/CompleteAsyncOperation.h"
#include "httx/Requests/Awaiters/Async/KernAsyncOperation.h"
#include "httx/Requests/Exceptions/NotModifiedException.h"
#include "httx/Requests/Extensions/HttpExceptionExtensions.h"
#include "httx/Requests/Extensions/KernWebRequestExtensions.h"
#include "httx/Requests/Extensions/KernWebRequestReporter.h"
#include "httx/Requests/Extensions/RequestExtensions.h"
#include "httx/Utils/Crypto.h"

#include "engine/core/Guid.h"
#include "engine/net/WebRequest.h"

namespace Httx::Requests::Awaiters {

using namespace Extensions;
using Async::AsyncExtensions;
using Async::AsyncOperationQueue;
using Async::CompleteAsyncOperation;
using Async::KernAsyncOperation;

namespace {

// HTTP header names ignore case, so the name is lowered first: "Cookie" and "COOKIE" both match
// "cookie".
bool IsCredentialHeader(const std::string& name)
{
    std::string n;
    // The cast keeps bytes above 127 from reaching tolower as negative values, which it does not
    // accept.
    for (char c : name) n.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    return n == "authorization" || n == "proxy-authorization" || n == "cookie";
}

std::shared_ptr<engine::WebRequest> WebRequestOf(const Async::AsyncOperationPtr& operation)
{
    return AsyncExtensions::UnsafeResult<std::shared_ptr<engine::WebRequest>>(operation);
}

} // namespace

// The result type is kept by reference, so the Type passed in must outlive the awaiter.
BaseKernAwaiter::BaseKernAwaiter(RequestPtr request, const Type& resultType)
    : _inputRequest(std::move(request)), _resultType(resultType)
{
}

// Needed for an awaiter dropped before its result is taken, when TryDispose has not run.
// TryDispose sets the registration to 0, so a removed one is not unregistered again.
BaseKernAwaiter::~BaseKernAwaiter()
{
    if (_cancelRegistration) _cancelToken.Unregister(_cancelRegistration);
    if (!_requestId.empty()) KernWebRequestReporter::RemoveReporterRef(_requestId);
}

void BaseKernAwaiter::Log(const std::string& message) const
{
    if (_context && _context->Logger()) _context->Logger()->Log(message);
}

const Loggers::LogMasker::Rules& BaseKernAwaiter::MaskRules() const
{
    return _context && _context->Logger() ? _context->Logger()->MaskRules() : Loggers::LogMasker::DefaultRules();
}

// Internal headers are passed over; the others are checked for credentials. A POST is refused
// before its headers are looked at, a GET with an Authorization header by the loop. The caller
// then goes on without the cache.
bool BaseKernAwaiter::CacheAllowed(const char* cacheName)
{
    std::string verb = RequestExtensions::ResolveVerb(_inputRequest);
    bool allowed = verb == engine::WebRequest::kHttpVerbGET;
    if (allowed)
        for (auto& header : RequestExtensions::ResolveHeaders(_inputRequest))
            if (!InternalHeaders::IsInternalHeader(header) && IsCredentialHeader(header.first)) allowed = false;
    if (!allowed)
        Log(std::string(cacheName) + " cache is not used for " + verb + " " +
            Loggers::LogMasker::MaskUrl(RequestExtensions::ResolveUrl(_inputRequest), MaskRules()) +
            ": only answers to GET requests without credentials are cached");
    return allowed;
}

// The first call does the set-up and may throw; later calls only look at the state it left.
// _checked is set before the work, so the set-up is not started twice even when it throws.
bool BaseKernAwaiter::IsCompleted()
{
    if (!_checked) {
        _checked = true;
        // Kept for the whole await, so a later change of the current context does not switch
        // caches or logger midway. It replaces a context given through SetContext before the first
        // check.
        _context = Httx::Context::Instance();
        if (!_context) throw InvalidOperationException("request context is not set, instantiate default context before usage");
        Log(RequestExtensions::AsJson(_inputRequest, 256, MaskRules()));
        _requestId = engine::Guid::NewV4();
        _cancelToken = RequestExtensions::FetchCancelToken(_inputRequest);
        _isMemoryCacheEnabled = RequestExtensions::IsMemoryCacheEnabled(_inputRequest);
        if (_isMemoryCacheEnabled) {
            // A missing cache is an error even for a request that CacheAllowed would refuse, such
            // as a POST.
            if (!_context->MemoryCache())
                throw InvalidOperationException("memory cache operation requested, but cache is not initialized");
            _isMemoryCacheEnabled = CacheAllowed("memory");
        }
        if (_isMemoryCacheEnabled) {
            _cacheItemMaxAge = RequestExtensions::FetchCacheItemMaxAge(_inputRequest);
            _cacheKey = Utils::Crypto::Sha256(RequestExtensions::ResolveUrl(_inputRequest));
            _cachedResult = _context->MemoryCache()->Get(_cacheKey);
            // A stored none is a miss: the request goes to the network again.
            if (_resultType.IsNone(_cachedResult)) _cachedResult.reset();
            // A hit returns before Awake, so _operation stays empty: OnCompleted then runs its
            // continuation at once and GetResultObject hands out the stored value.
            if (_cachedResult.has_value()) return true;
        }
        // Checked before Awake, so a request cancelled by now is neither built nor sent.
        if (_cancelToken.IsCancellationRequested()) throw engine::OperationCanceledException();
        _operation = Awake(_inputRequest);
        _isAwaken = true;
        return _operation->Done();
    }
    if (_cancelToken.CanBeCanceled() && _cancelToken.IsCancellationRequested()) throw engine::OperationCanceledException();
    if (_cachedResult.has_value()) return true;
    return !_operation || _operation->Done();
}

// Runs the continuation inside this call when there is nothing left to wait for, otherwise from
// the operation's completion event. A token cancelled by now releases the request and throws, and
// the continuation is not kept.
void BaseKernAwaiter::OnCompleted(std::function<void()> continuation)
{
    if (_cancelToken.IsCancellationRequested()) {
        TryDispose();
        throw engine::OperationCanceledException();
    }
    _continuationAction = std::move(continuation);
    if (!_operation || _operation->Done()) {
        auto action = _continuationAction;
        if (action) action();
        return;
    }
    std::weak_ptr<BaseKernAwaiter> weak = weak_from_this();
    // The action is copied before the call because taking the result inside it clears
    // _continuationAction, which would destroy the function while it runs. The lock keeps the
    // awaiter alive during the call.
    _continuation = engine::Delegate<>([weak] {
        if (auto self = weak.lock())
            if (auto action = self->_continuationAction) action();
    });
    _operation->OnComplete().Add(_continuation);
    // A cancelled token ends the wait at once: the request is aborted and the result raises.
    if (_cancelToken.CanBeCanceled() && !_cancelRegistration) {
        // The hook aborts the request stored in _webRequest, so an Awake that leaves that member
        // empty gets no abort from here. A second OnCompleted call does not register again.
        _cancelRegistration = _cancelToken.Register([weak] {
            if (auto self = weak.lock())
                if (self->_webRequest) self->_webRequest->Abort();
        });
    }
}

// The order of the checks decides what the caller sees: cancellation comes before a cached value,
// and failures come before mapping. A request that finished well but whose token is cancelled by
// now still raises the cancellation.
std::any BaseKernAwaiter::GetResultObject()
{
    if (_cancelToken.IsCancellationRequested()) {
        TryDispose();
        throw engine::OperationCanceledException();
    }
    // Nothing was sent for a cached value, so there is nothing to release. The type is checked
    // because the key is made from the URL alone: a value stored by an await for text can be met
    // by one for another type.
    if (_cachedResult.has_value()) {
        if (!_resultType.Accepts(_cachedResult))
            throw InvalidCastException("can't cast " + ShortTypeName(_cachedResult.type()) + " to " + _resultType.Name());
        return _cachedResult;
    }
    // Releases on every way out below, by return or by throw. It runs after the return value is
    // built, so mapping still has a live request to read.
    struct Release {
        BaseKernAwaiter* self;
        ~Release() { self->TryDispose(); }
    } release{this};

    // An operation the engine let go unfinished (it went away meanwhile) ends the await canceled.
    if (_operation && engine::IsCancellation(_operation->Error())) std::rethrow_exception(_operation->Error());
    auto webRequest = WebRequestOf(_operation);
    auto error = KernWebRequestExtensions::AsException(webRequest);
    // The hook is called before the error is thrown, so it is told of failed answers too.
    RequestExtensions::CallOnOnResponseReceived(_inputRequest, webRequest);
    if (error) {
        Log(HttpExceptionExtensions::AsJson(*error, MaskRules()));
        throw *error;
    }
    // An error held by the operation itself is raised only when the web request showed none, so an
    // HTTP failure keeps its own exception.
    if (_operation && _operation->Error()) std::rethrow_exception(_operation->Error());
    // A set delegate means OnCompleted subscribed. Clearing it and the action drops what the
    // continuation captured, which could otherwise hold this awaiter in a cycle.
    if (_continuation) {
        if (_operation) _operation->OnComplete().Remove(_continuation);
        _continuation = nullptr;
        _continuationAction = nullptr;
    } else if (webRequest) {
        Log(KernWebRequestExtensions::AsJson(webRequest, 256, MaskRules()));
    }
    return MapInternal(_inputRequest, _operation);
}

// Checks the answer against the request's condition, maps it and stores the mapped value. A 304
// throws before mapping, so it leaves the memory cache as it was; a Map that throws stores nothing
// either.
std::any BaseKernAwaiter::MapInternal(const RequestPtr& request, const AsyncOperationPtr& completeOperation)
{
    auto condition = RequestExtensions::FetchConditionObject(request);
    if (auto webRequest = WebRequestOf(completeOperation); condition && webRequest) {
        if (webRequest->ResponseCode() == 304)
            throw Exceptions::NotModifiedException(webRequest->Url(), "content with given tag was not modified.",
                                                   webRequest->ResponseHeaders());
        std::optional<std::string> etag;
        for (auto& [name, value] : webRequest->ResponseHeaders())
            if (name.size() == 4 && std::equal(name.begin(), name.end(), "etag", [](char a, char b) {
                    // Only the header's side is lowered, as the literal is lower case already. The
                    // size check before it keeps the comparison within the literal's four
                    // characters.
                    return std::tolower(static_cast<unsigned char>(a)) == b;
                }))
                etag = value;
        // With a condition of "a", an answer tagged "a" calls nothing, one tagged "b" passes "b",
        // and one without the header passes an empty string. The optional keeps a missing tag
        // different from an empty one.
        if (etag != std::optional<std::string>(condition->Value()) && condition->OnValueChanged())
            condition->OnValueChanged()(etag.value_or(std::string()));
    }
    std::any result = Map(request, completeOperation);
    if (_isMemoryCacheEnabled && !_cacheKey.empty()) {
        // An age of 0 uses the Put without an age, leaving the lifetime to the cache.
        if (_cacheItemMaxAge != 0) _context->MemoryCache()->Put(_cacheKey, result, _cacheItemMaxAge);
        else _context->MemoryCache()->Put(_cacheKey, result);
    }
    return result;
}

std::shared_ptr<engine::WebRequestAsyncOperation> BaseKernAwaiter::Send(const WebRequestPtr& request, const HeaderList& headers)
{
    HeaderList list = headers;
    auto progress = RequestExtensions::FetchHeader<ProgressRef>(list, InternalHeaders::ProgressObject, ProgressRef());
    // The hook comes before the chain's headers and the time-out choice, so that choice can see
    // what the hook set. With 30 seconds in the context, a request left at its defaults gets 30,
    // while one whose hook set 5 keeps 5.
    RequestExtensions::CallOnBeforeRequestSent(_inputRequest, request);
    KernWebRequestExtensions::AppendHeaders(request, &list);
    // Every request ends: one that set no time-out of its own (a hook may have) gets the context's.
    // A download that reports progress may take long on a slow link: only the idle time-out
    // ends it then.
    if (!progress.expired()) request->SetTotalTimeoutEnabled(false);
    else if (_context && _context->RequestTimeoutSeconds() > 0 && request->Timeout() == 0 &&
             request->EffectiveTimeoutSeconds() == engine::WebRequest::DefaultTimeoutSeconds)
        request->SetTimeoutSeconds(_context->RequestTimeoutSeconds());
    // Registered before the send, so progress can be followed from the start. The request id is
    // the key by which TryDispose and the destructor remove it.
    if (!progress.expired())
        KernWebRequestReporter::AddReporterRef(_requestId,
                                               std::make_shared<KernWebRequestReporter::ReporterWrapper>(progress, request));
    auto operation = request->SendWebRequest();
    // OnCompleted has not registered its abort yet during the first check, so a cancellation made
    // meanwhile, for instance by the hook, is acted on here.
    if (_cancelToken.IsCancellationRequested()) request->Abort();
    return operation;
}

BaseKernAwaiter::AsyncOperationPtr BaseKernAwaiter::SendCached(const WebRequestPtr& request, const HeaderList& headers)
{
    HeaderList list = headers;
    if (RequestExtensions::FetchHeader<bool>(list, InternalHeaders::DiskCacheEnabled, false) && CacheAllowed("disk"))
        return CreateCacheOperation(request, list);
    // The lambda holds the local list by reference and this as a bare pointer, so it relies on
    // Create calling it before returning.
    return KernAsyncOperation::Create([this, request, &list] { return Send(request, list); });
}

// Builds three steps, each given the operation before it. With a non-empty condition the stored
// file is ignored and the network is asked, so that the server can answer 304.
BaseKernAwaiter::AsyncOperationPtr BaseKernAwaiter::CreateCacheOperation(const WebRequestPtr& request, const HeaderList& headers)
{
    auto condition = RequestExtensions::FetchHeader<std::shared_ptr<const Decorators::Condition>>(
        headers, InternalHeaders::ConditionObject, nullptr);
    bool hasCondition = condition && !condition->Value().empty();
    std::string url = request->Url();
    auto diskCache = _context ? _context->DiskCache() : nullptr;
    if (!diskCache) throw InvalidOperationException("disk cache operation requested, but cache is not initialized");
    // The awaiter keeps the queue in _operation, so a strong reference in a step would make the
    // two hold each other.
    std::weak_ptr<BaseKernAwaiter> weak = weak_from_this();
    return AsyncOperationQueue::Create({
        [diskCache, url](const AsyncOperationPtr&) { return diskCache->Get(url); },
        [weak, request, headers, hasCondition](const AsyncOperationPtr& previous) -> AsyncOperationPtr {
            auto self = weak.lock();
            // With the awaiter gone nothing is sent; the unsent request is passed on as the
            // result.
            if (!self) return std::make_shared<CompleteAsyncOperation>(std::any(request));
            std::string fileUrl = hasCondition ? std::string() : AsyncExtensions::UnsafeResult<std::string>(previous);
            // A stored answer: the engine reads the file instead of the network.
            if (!fileUrl.empty()) request->SetUrl(fileUrl);
            return KernAsyncOperation::Create([&] { return self->Send(request, headers); });
        },
        [diskCache](const AsyncOperationPtr& previous) -> AsyncOperationPtr {
            auto done = WebRequestOf(previous);
            // Local or cached answers, redirects and failures are not stored. The request itself
            // is still handed on, so GetResultObject can read its status and error.
            if (!done || KernWebRequestExtensions::LocalOrCached(done) || KernWebRequestExtensions::Redirect(*done) ||
                !KernWebRequestExtensions::Success(*done))
                return std::make_shared<CompleteAsyncOperation>(std::any(done));
            return diskCache->Put(done);
        },
    });
}

void BaseKernAwaiter::TryDispose()
{
    // The hook is removed before the request is disposed, so a later cancellation does not abort a
    // released request. Setting 0 lets OnCompleted and the destructor see that none is registered.
    if (_cancelRegistration) {
        _cancelToken.Unregister(_cancelRegistration);
        _cancelRegistration = 0;
    }
    if (!_requestId.empty()) KernWebRequestReporter::RemoveReporterRef(_requestId);
    if (auto webRequest = WebRequestOf(_operation)) webRequest->Dispose();
    // Released separately because the operation's result need not be the web request: a manifest
    // load ends with the asset instead.
    if (_webRequest) _webRequest->Dispose();
    _operation.reset();
}

} // namespace Httx::Requests::Awaiters
