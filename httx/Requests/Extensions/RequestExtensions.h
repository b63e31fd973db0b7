#pragma once
#include "httx/Context.h"
#include "httx/Loggers/LogMasker.h"
#include "httx/Mappers/IMapper.h"
#include "httx/Requests/Awaiters/IAwaiter.h"
#include "httx/Requests/Decorators/Callback.h"
#include "httx/Requests/Decorators/Condition.h"
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"
#include "httx/Utils/Errors.h"
#include "httx/Utils/Type.h"

#include <memory>
#include <string>
#include <vector>

namespace Httx::Requests::Extensions {

// Turns a chain into what an awaiter sends: one verb, URL, body, header list and the values
// of the options, and the awaiter and mappers the context registers for the chain's nodes.
// Every rule walks the nodes from the one given (normally the executor) inwards and takes the
// first or the last match. Nothing is cached between calls.
struct RequestExtensions {
    using WebRequestPtr = std::shared_ptr<engine::WebRequest>;
    // The form of a hook the awaiters call: both callbacks over the engine's web request.
    using WebRequestCallback = Decorators::Callback<WebRequestPtr, WebRequestPtr>;

    static std::vector<RequestPtr> LeftToRight(const RequestPtr& request);
    // The verb of the verb node nearest the request type; none anywhere is an invalid-operation error.
    static std::string ResolveVerb(const RequestPtr& request);
    // The same for the URL, after the "assets://" rewrite.
    static std::string ResolveUrl(const RequestPtr& request);
    // The innermost body holding at least one byte, or none.
    static ByteArray ResolveBody(const RequestPtr& request);
    // All headers, outermost node first.
    static HeaderList ResolveHeaders(const RequestPtr& request);

    // The first pair named `key` (exact match) as a T; a value of another type is an
    // invalid-cast error; no pair, or one without a value, gives `defaultValue`.
    template <class T>
    static T FetchHeader(const HeaderList& headers, const std::string& key, T defaultValue)
    {
        for (const auto& [name, value] : headers) {
            if (name != key) continue;
            if (!value.has_value()) return defaultValue;
            return Type::Unbox<T>(value);
        }
        return defaultValue;
    }

    static bool IsMemoryCacheEnabled(const RequestPtr& request);
    static std::int32_t FetchCacheItemMaxAge(const RequestPtr& request);
    static engine::CancellationToken FetchCancelToken(const RequestPtr& request);
    static std::shared_ptr<const Decorators::Condition> FetchConditionObject(const RequestPtr& request);

    static void CallOnBeforeRequestSent(const RequestPtr& request, const WebRequestPtr& webRequest);
    static void CallOnOnResponseReceived(const RequestPtr& request, const WebRequestPtr& webRequest);

    // The awaiter of the outermost registered node, completed with TResult and made with the
    // whole chain.
    template <class TResult>
    static std::shared_ptr<Awaiters::IAwaiter<TResult>> ResolveAwaiter(const RequestPtr& request, const Context* ctx)
    {
        auto awaiter = MakeAwaiter(request, ctx, Type::Of<TResult>());
        if (auto typed = std::dynamic_pointer_cast<Awaiters::IAwaiter<TResult>>(awaiter)) return typed;
        return std::make_shared<Awaiters::TypedAwaiter<TResult>>(std::move(awaiter));
    }
    // The body mapper of the innermost registered node, completed as <TBody, any>.
    template <class TBody>
    static std::shared_ptr<Mappers::IBodyMapperBase> ResolveBodyMapper(const std::vector<Kind>& kinds, const Context* ctx)
    {
        return MakeBodyMapper(kinds, ctx, Type::Of<TBody>());
    }
    template <class TBody>
    static std::shared_ptr<Mappers::IBodyMapperBase> ResolveBodyMapper(const RequestPtr& request, const Context* ctx)
    {
        return MakeBodyMapper(KindsOf(request), ctx, Type::Of<TBody>());
    }
    // The result mapper of the outermost registered node, completed as <any, TResult>.
    template <class TResult>
    static std::shared_ptr<Mappers::IResultMapperBase> ResolveResultMapper(const RequestPtr& request, const Context* ctx)
    {
        return MakeResultMapper(KindsOf(request), ctx, Type::Of<TResult>());
    }

    // The untyped forms of the three above.
    static std::shared_ptr<Awaiters::IAwaiterBase> MakeAwaiter(const RequestPtr& request, const Context* ctx,
                                                               const Type& resultType);
    static std::shared_ptr<Mappers::IBodyMapperBase> MakeBodyMapper(const std::vector<Kind>& kinds, const Context* ctx,
                                                                    const Type& bodyType);
    static std::shared_ptr<Mappers::IResultMapperBase> MakeResultMapper(const std::vector<Kind>& kinds, const Context* ctx,
                                                                        const Type& resultType);
    static std::vector<Kind> KindsOf(const RequestPtr& request);

    // The request as a JSON object for the log: verb, URL, node classes, the start of the body
    // and the headers. Credentials, tokens, passwords and codes are masked.
    static std::string AsJson(const RequestPtr& request, int bodySize = 256,
                              const Loggers::LogMasker::Rules& rules = Loggers::LogMasker::DefaultRules());
};

} // namespace Httx::Requests::Extensions
