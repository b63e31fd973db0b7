/*
 * Builds the attribution record from a token, posts it as JSON and reports the outcome through two
 * static events. PostAdAttribution first rules out other platforms and an empty token, then logs a
 * masked copy, posts the real record and sorts the answer by its response code. Listeners must be
 * added before the post, as the outcome is announced only through the events and the task returns
 * no value.
 */
#include "apptoolkit/mmp/AdAttributionSender.h"

#include "apptoolkit/platform/JsonPost.h"
#include "apptoolkit/platform/ServiceAddresses.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace MMP::Analytics {

namespace {
// The token is a credential of the install: the log shows its length only.
std::string Described(const std::string& token) { return "<token of " + std::to_string(token.size()) + " characters>"; }
} // namespace

std::string AdAttributionRequest::ToJson() const
{
    nlohmann::ordered_json document = {
        {"attributionToken", attributionToken}, {"vendorID", vendorID}, {"bundleID", bundleID}};
    // Writes compact text. The replace handler puts a substitute character in place of invalid
    // UTF-8, where the default handler would throw.
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<AdAttributionRequest> AdAttributionSender::GetRequest(const std::string& token)
{
    if (token.empty()) return std::nullopt;
    AdAttributionRequest request;
    request.attributionToken = token;
    const std::string& bundle = engine::Application::Identifier();
    // vendorID keeps its default from the struct, so just the token and the bundle are filled in
    // here.
    request.bundleID = bundle.empty() ? "no_bundle_id" : bundle;
    return request;
}

// The token is taken by value because it is still read after the await, when a caller's string
// might be gone.
engine::Task<> AdAttributionSender::PostAdAttribution(std::string token)
{
    engine::Log::Info("[MMP] handle PostAdAttribution request");
    if (engine::Application::Platform() != engine::RuntimePlatform::IPhonePlayer) {
        engine::Log::Info("[MMP] attribution only for iOS platform");
        OnSentFailed.Raise();
        co_return;
    }
    // An empty token ends the task here with a log line and neither event.
    std::optional<AdAttributionRequest> request = GetRequest(token);
    if (!request) {
        engine::Log::Info("[MMP] AdAttributionRequest is null");
        co_return;
    }
    // The masking is done on a copy, so that the request posted below keeps the real token.
    AdAttributionRequest shown = *request;
    shown.attributionToken = Described(token);
    engine::Log::Info("[MMP] GetRequest: " + shown.ToJson());
    PelloMi::JsonPostAnswer answer = co_await PelloMi::PostJson(PelloMi::ServiceAddresses::AdAttribution(), request->ToJson());
    engine::Log::Info("[MMP] " + answer.text);
    // Only a real 200 counts: with no answer at all (code 0) the token is kept for the next start.
    if (answer.responseCode == 200) {
        OnSentSuccesfully.Raise();
        engine::Log::Info("[MMP] Request sent successfully");
    } else if (answer.responseCode == 400) {
        engine::Log::Info(token.empty() ? std::string("[MMP] Attribution token not found")
                                        : "[MMP] Attribution token not valid " + Described(token));
        // The return keeps the general check at the end from announcing the same failure a second
        // time.
        OnSentFailed.Raise();
        co_return;
    } else if (answer.responseCode == 422) {
        OnSentFailed.Raise();
        engine::Log::Info("[MMP] Validation error");
    }
    // Catches the failures without a branch of their own, such as a lost connection or a server
    // error.
    if (answer.result != engine::WebRequestResult::Success) {
        OnSentFailed.Raise();
        engine::Log::Error(answer.error);
    }
}

} // namespace MMP::Analytics
