/*
 * Flattens a request chain into the values needed to send it. LeftToRight lists the nodes from the
 * given one inwards, and the resolvers scan that list: verb, URL and body keep the last usable
 * value, headers are joined in order, and options are read from the joined headers, where the
 * first match wins. The Make functions match node kinds against the context's registrations, then
 * check that the built object has the requested type. Each call walks the chain afresh.
 */
#include "httx/Requests/Extensions/RequestExtensions.h"

#include "httx/Loggers/LogMasker.h"
#include "httx/Mappers/Utf8.h"
#include "httx/Requests/Extensions/UrlExtensions.h"
#include "httx/Utils/ObjectText.h"

#include <nlohmann/json.hpp>

namespace Httx::Requests::Extensions {

using Awaiters::IAwaiterBase;

// A null request gives an empty list, which the verb and URL resolvers then turn into an
// exception.
std::vector<RequestPtr> RequestExtensions::LeftToRight(const RequestPtr& request)
{
    std::vector<RequestPtr> nodes;
    for (RequestPtr node = request; node; node = node->Next()) nodes.push_back(node);
    return nodes;
}

std::vector<Kind> RequestExtensions::KindsOf(const RequestPtr& request)
{
    std::vector<Kind> kinds;
    for (auto& node : LeftToRight(request)) kinds.push_back(node->RequestKind());
    return kinds;
}

std::string RequestExtensions::ResolveVerb(const RequestPtr& request)
{
    std::string verb;
    // Later nodes overwrite earlier ones and empty text is skipped: nodes yielding "PUT", "GET"
    // and "" resolve to "GET".
    for (auto& node : LeftToRight(request))
        if (auto v = node->Verb(); !v.empty()) verb = std::move(v);
    if (verb.empty()) throw InvalidOperationException("Sequence contains no matching element");
    return verb;
}

std::string RequestExtensions::ResolveUrl(const RequestPtr& request)
{
    std::string url;
    for (auto& node : LeftToRight(request))
        if (auto u = node->Url(); !u.empty()) url = std::move(u);
    if (url.empty()) throw InvalidOperationException("Sequence contains no matching element");
    // The rewrite runs on the chosen URL only; the values of outer nodes that lost are never
    // normalized.
    return UrlExtensions::NormalizeStreamingAssetsUrl(url);
}

ByteArray RequestExtensions::ResolveBody(const RequestPtr& request)
{
    ByteArray body;
    // An empty array counts as no body, so it cannot displace bytes found further out.
    for (auto& node : LeftToRight(request))
        if (auto b = node->Body(); b && !b->empty()) body = std::move(b);
    return body;
}

HeaderList RequestExtensions::ResolveHeaders(const RequestPtr& request)
{
    HeaderList headers;
    for (auto& node : LeftToRight(request)) {
        // A BaseRequest without headers of its own returns those of the node it wraps, so the same
        // pair can appear more than once in the joined list. Readers must cope with repeats.
        auto own = node->Headers();
        headers.insert(headers.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    }
    return headers;
}

bool RequestExtensions::IsMemoryCacheEnabled(const RequestPtr& request)
{
    // FetchHeader stops at the first match, so the outermost node setting this option overrides
    // the inner ones.
    return FetchHeader<bool>(ResolveHeaders(request), InternalHeaders::MemoryCacheEnabled, false);
}

std::int32_t RequestExtensions::FetchCacheItemMaxAge(const RequestPtr& request)
{
    return FetchHeader<std::int32_t>(ResolveHeaders(request), InternalHeaders::CacheItemMaxAge, 0);
}

engine::CancellationToken RequestExtensions::FetchCancelToken(const RequestPtr& request)
{
    return FetchHeader<engine::CancellationToken>(ResolveHeaders(request), InternalHeaders::CancelToken, {});
}

std::shared_ptr<const Decorators::Condition> RequestExtensions::FetchConditionObject(const RequestPtr& request)
{
    return FetchHeader<std::shared_ptr<const Decorators::Condition>>(ResolveHeaders(request), InternalHeaders::ConditionObject,
                                                                     nullptr);
}

void RequestExtensions::CallOnBeforeRequestSent(const RequestPtr& request, const WebRequestPtr& webRequest)
{
    // One hook runs at most, the outermost. The stored value must unbox to this exact pointer
    // type, otherwise FetchHeader raises an invalid-cast error instead of skipping the hook.
    auto hook = FetchHeader<std::shared_ptr<WebRequestCallback>>(ResolveHeaders(request), InternalHeaders::HookObject, nullptr);
    if (hook && hook->OnBeforeRequestSent) hook->OnBeforeRequestSent(webRequest);
}

void RequestExtensions::CallOnOnResponseReceived(const RequestPtr& request, const WebRequestPtr& webRequest)
{
    auto hook = FetchHeader<std::shared_ptr<WebRequestCallback>>(ResolveHeaders(request), InternalHeaders::HookObject, nullptr);
    if (hook && hook->OnResponseReceived) hook->OnResponseReceived(webRequest);
}

std::shared_ptr<IAwaiterBase> RequestExtensions::MakeAwaiter(const RequestPtr& request, const Context* ctx,
                                                             const Type& resultType)
{
    if (!ctx) throw InvalidOperationException("request context is not set, instantiate default context before usage");
    const Awaiters::AwaiterKind* kind = nullptr;
    // The assignment inside the condition leaves kind null when no node matches, which the check
    // below relies on.
    for (auto& node : LeftToRight(request))
        if ((kind = ctx->ResolveAwaiter(node->RequestKind()))) break;
    if (!kind) throw InvalidOperationException("[resolve awaiter]: awaiter not found");
    auto awaiter = kind->Make(request, {&resultType});
    // A registered awaiter may ignore the type argument it was given, so the result type is
    // compared before callers rely on it.
    if (!awaiter || !(awaiter->ResultType() == resultType))
        throw InvalidCastException("awaiter " + kind->GetKind().Name() + " does not give " + resultType.Name());
    return awaiter;
}

std::shared_ptr<Mappers::IBodyMapperBase> RequestExtensions::MakeBodyMapper(const std::vector<Kind>& kinds,
                                                                            const Context* ctx, const Type& bodyType)
{
    if (!ctx) throw InvalidOperationException("request context is not set, instantiate default context before usage");
    const Mappers::MapperKind* kind = nullptr;
    // No break here, unlike in MakeResultMapper: with mappers registered for the first and third
    // kinds, the third is used.
    for (auto& k : kinds)
        if (auto* found = ctx->ResolveMapper(k)) kind = found; // the innermost decides
    if (!kind) throw InvalidOperationException("[resolve body mapper]: mapper of not found");
    Mappers::MapperKind::TypeArgs args;
    // The body type fills the first parameter and Object the rest: arity 2 gives {body, Object}.
    // Arity 0 gives no arguments, so the mapper's own fixed body type has to equal bodyType to
    // pass the check below.
    for (int i = 0; i < kind->Arity(); ++i) args.push_back(i == 0 ? &bodyType : &Type::Object());
    auto mapper = std::dynamic_pointer_cast<Mappers::IBodyMapperBase>(kind->Make(args));
    if (!mapper || !(mapper->BodyType() == bodyType))
        throw InvalidCastException("mapper " + kind->GetKind().Name() + " is not a body mapper of " + bodyType.Name());
    return mapper;
}

std::shared_ptr<Mappers::IResultMapperBase> RequestExtensions::MakeResultMapper(const std::vector<Kind>& kinds,
                                                                                const Context* ctx, const Type& resultType)
{
    if (!ctx) throw InvalidOperationException("request context is not set, instantiate default context before usage");
    const Mappers::MapperKind* kind = nullptr;
    for (auto& k : kinds)
        if ((kind = ctx->ResolveMapper(k))) break; // the outermost decides
    if (!kind) throw InvalidOperationException("[resolve result mapper]: result of not found");
    Mappers::MapperKind::TypeArgs args;
    // Mirror image of the body mapper: the result type fills the last parameter, so arity 2 gives
    // {Object, result}. With arity 1 the single parameter is the result type.
    for (int i = 0; i < kind->Arity(); ++i) args.push_back(i == kind->Arity() - 1 ? &resultType : &Type::Object());
    auto mapper = std::dynamic_pointer_cast<Mappers::IResultMapperBase>(kind->Make(args));
    if (!mapper || !(mapper->ResultType() == resultType))
        throw InvalidCastException("mapper " + kind->GetKind().Name() + " is not a result mapper of " + resultType.Name());
    return mapper;
}

std::string RequestExtensions::AsJson(const RequestPtr& request, int bodySize, const Loggers::LogMasker::Rules& rules)
{
    nlohmann::ordered_json json;
    // Throws for a chain without a verb or a URL, so such a request cannot be turned into log
    // text.
    json["verb"] = ResolveVerb(request);
    json["url"] = Loggers::LogMasker::MaskUrl(ResolveUrl(request), rules);
    // ordered_json keeps its members in a vector, so adding another key to json may move them.
    // This reference must not be used after the next key is added.
    auto& nodes = json["request"] = nlohmann::ordered_json::array();
    for (auto& node : LeftToRight(request)) nodes.push_back(node->ClassName());
    if (auto body = ResolveBody(request); body && !body->empty())
        json["body"] = Loggers::LogMasker::MaskBody(AsTextView(*body), bodySize, rules);
    auto headers = ResolveHeaders(request);
    if (!headers.empty()) {
        auto& object = json["headers"] = nlohmann::ordered_json::object();
        for (auto& [name, value] : headers) {
            // The name is tested before the value is looked at, so a sensitive value is never
            // turned into text. A repeated name keeps the value of its last pair.
            if (Loggers::LogMasker::IsSensitiveHeader(name)) object[name] = rules.mask;
            else if (auto* b = std::any_cast<bool>(&value)) object[name] = *b;
            else if (auto* i = std::any_cast<std::int32_t>(&value)) object[name] = *i;
            else if (auto* u = std::any_cast<std::uint32_t>(&value)) object[name] = *u;
            else object[name] = Utils::ObjectText(value);
        }
    }
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw, and a body may
    // hold arbitrary bytes.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Httx::Requests::Extensions
