#pragma once
// The one procedure of every endpoint operation: URL, JSON body or none, the bearer token
// where the endpoint needs one, the verb, and the answer read as the envelope. A failed
// request never throws to the caller: the result's flag is false, with no envelope when none
// was read (an HTTP status of 400 or above, a network failure, an empty or unreadable body).
#include "shell/accounts/ApiResult.h"
#include "shell/accounts/GenericResponse.h"
#include "shell/rest/JsonCodecs.h"
#include "shell/rest/RestLogMasking.h"

#include "httx/Httx.h"
#include "httx/Requests/Verbs/Delete.h"
#include "httx/Requests/Verbs/Post.h"
#include "httx/Requests/Verbs/Put.h"

#include "engine/async/Task.h"
#include "engine/core/Log.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Rest {

enum class Verb { Get, Post, Put, Delete };

// `left` and `right` with one "/" between them (none added when `left` ends with one).
std::string JoinUrl(const std::string& left, std::string_view right);
// An id as one path segment: everything but unreserved characters percent-encoded, so that
// "/", "?", "#" and ".." inside it never change the path; a segment of dots alone is encoded
// whole.
std::string EscapeSegment(std::string_view id);

// What one call sends and logs.
struct Call {
    Call(const char* service, const char* operation, std::string url, Verb verb)
        : service(service), operation(operation), url(std::move(url)), verb(verb)
    {
    }
    const char* service = "";   // the log tag: the service class
    const char* operation = ""; // and its operation
    std::string url;
    Verb verb = Verb::Get;
    std::optional<std::string> bearer; // token endpoints: the token, empty when none is stored
    bool logEnvelope = true;           // the envelope read, at information level
    bool logErrorText = true;          // a non-zero status's `error`, at error level
};

struct NoBody {};

// A call of a token endpoint: the token as it stands now, "" when none is stored (the header
// then says "Bearer " with nothing behind it).
Call TokenCall(const char* service, const char* operation, std::string url, Verb verb,
               const std::optional<std::string>& token);

Httx::RequestPtr WithVerb(const Httx::RequestPtr& node, Verb verb);
void LogEnvelope(const Call& call, const std::string& json);
void LogErrorText(const Call& call, const std::optional<std::string>& error);
void LogFailure(const Call& call, const std::exception& error);
void LogFailure(const Call& call, const std::string& message);

// Sends the call and reads the answer as `TResult`; every failure throws.
template <class TResult, class TBody = NoBody>
engine::Task<TResult> Fetch(Call call, std::optional<TBody> body = std::nullopt)
{
    JsonCodecs::Register<TResult>();
    Httx::RequestPtr node;
    if constexpr (std::is_same_v<TBody, NoBody>) {
        node = Httx::Json(call.url);
    } else {
        JsonCodecs::Register<TBody>();
        if (body) node = Httx::Json(call.url, *body);
        else node = Httx::Json(call.url);
    }
    if (call.bearer) node = node->Bearer(*call.bearer);
    node = WithVerb(node, call.verb);
    auto task = Httx::ToTask(node->template As<TResult>());
    co_return co_await task;
}

// The plain procedure: status 0 gives (true, envelope), another status (false, envelope),
// a failure (false, none).
template <class T, class TBody = NoBody>
engine::Task<ApiResult<T>> Send(Call call, std::optional<TBody> body = std::nullopt)
{
    ApiResult<T> result;
    std::optional<std::string> failure;
    try {
        auto task = Fetch<GenericResponse<T>, TBody>(call, std::move(body));
        result.response = co_await task;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure) {
        LogFailure(call, *failure);
        co_return result;
    }
    if (call.logEnvelope) LogEnvelope(call, Json::Write(*result.response));
    if (result.response->status != 0) {
        if (call.logErrorText) LogErrorText(call, result.response->error);
        co_return result;
    }
    result.success = true;
    co_return result;
}

} // namespace Velmora::Rest
