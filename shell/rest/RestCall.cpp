/*
 * Holds the non-template helpers around Send and Fetch: they build URLs and path segments, prepare
 * token calls, choose the verb and write log lines. Logged envelopes and error texts pass through
 * RestLogMasking first.
 */
#include "shell/rest/RestCall.h"

#include "engine/net/WebRequest.h"

namespace Velmora::Rest {

std::string JoinUrl(const std::string& left, std::string_view right)
{
    // Only the end of `left` is looked at, so `right` should come without a leading "/".
    if (!left.empty() && left.back() == '/') return left + std::string(right);
    return left + "/" + std::string(right);
}

std::string EscapeSegment(std::string_view id)
{
    // "." is unreserved, but "." and ".." as a whole segment would be resolved away.
    if (!id.empty() && id.find_first_not_of('.') == std::string_view::npos) {
        std::string out;
        // Each dot gives one "%2E", so ".." becomes "%2E%2E".
        for (size_t i = 0; i < id.size(); ++i) out += "%2E";
        return out;
    }
    // With these arguments "x y/z" becomes "x%20y%2Fz".
    return engine::WebRequest::EscapeURL(id, false);
}

Call TokenCall(const char* service, const char* operation, std::string url, Verb verb,
               const std::optional<std::string>& token)
{
    Call call{service, operation, std::move(url), verb};
    // `bearer` is set even without a token, so Fetch still adds the header; a Call built directly
    // leaves it unset and sends none.
    call.bearer = token.value_or("");
    return call;
}

Httx::RequestPtr WithVerb(const Httx::RequestPtr& node, Verb verb)
{
    switch (verb) {
    case Verb::Post: return node->Post();
    case Verb::Put: return node->Put();
    case Verb::Delete: return node->Delete();
    case Verb::Get: break;
    }
    return node->Get();
}

static std::string RestCallTag(const Call& call) { return std::string("[") + call.service + "] " + call.operation; }

void LogEnvelope(const Call& call, const std::string& json)
{
    engine::Log::Info(RestCallTag(call) + ": " + RestLogMasking::MaskJson(json));
}

void LogErrorText(const Call& call, const std::optional<std::string>& error)
{
    engine::Log::Error(RestCallTag(call) + " error: " + RestLogMasking::MaskText(error.value_or("")));
}

void LogFailure(const Call& call, const std::string& message)
{
    engine::Log::Error(RestCallTag(call) + " failed: " + RestLogMasking::MaskText(message));
}

// The explicit std::string selects the text overload.
void LogFailure(const Call& call, const std::exception& error) { LogFailure(call, std::string(error.what())); }

} // namespace Velmora::Rest
