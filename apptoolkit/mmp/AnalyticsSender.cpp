/*
 * Sends analytics events as JSON posts and retries the ones that fail. A track method sets the
 * type and payload, StartSend attaches the cancellation token, and Send fills in the remaining
 * members and posts. A failed event goes to AnalyticsStorage, from which the resend loop takes it
 * and passes it through StartSend again. The cancellation source ties this together: it exists
 * from Initialize to Dispose, and cancelling it stops both the loop and the running posts.
 */
#include "apptoolkit/mmp/AnalyticsSender.h"

#include "apptoolkit/mmp/AnalyticsStorage.h"
#include "apptoolkit/platform/Context.h"
#include "apptoolkit/platform/JsonPost.h"
#include "apptoolkit/platform/ServiceAddresses.h"
#include "apptoolkit/screen/ScreenUtils.h"
#include "engine/async/Delay.h"
#include "engine/core/Application.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace MMP::Analytics {

using Json = nlohmann::ordered_json;

AnalyticsSender::AnalyticsSender(bool enableEventsOnAndroid) : _enableEventsOnAndroid(enableEventsOnAndroid)
{
    Initialize();
}

AnalyticsSender::~AnalyticsSender() { Dispose(); }

std::string AnalyticsSender::GUID() { return engine::Preferences::GetString(GuidKey, ""); }

void AnalyticsSender::SetGUID(const std::string& guid) { engine::Preferences::SetString(GuidKey, guid); }

void AnalyticsSender::Initialize()
{
    // The identifier is created once and then kept in the preferences. It must exist before the
    // loop starts, since posts carry it as vendor_id.
    if (GUID().empty()) SetGUID(engine::Guid::NewV4());
    // Read once, so shelf metadata stored later in this run does not change the answer.
    _firstInstall = !HasShelfHash();
    _cts.emplace();
    ResendLoop(_cts->Token()).Forget();
}

void AnalyticsSender::Dispose()
{
    if (!_cts) return;
    // Cancelling comes before the reset, so that the loop and the posts holding tokens learn of
    // the end. The empty _cts then marks the sender as disposed for StartSend and for a repeated
    // Dispose.
    if (!_cts->IsCancellationRequested()) _cts->Cancel();
    _cts.reset();
}

std::string AnalyticsSender::GetCurrentPlatform()
{
    using PelloMi::Utils::Environment::Context;
    using PelloMi::Utils::Environment::Store;
    // Every platform other than Android is reported as "ios", the editor included.
    if (engine::Application::Platform() != engine::RuntimePlatform::Android) return "ios";
    return Context::TargetStore == Store::STORE_AMAZON ? "amazon" : "android";
}

int64_t AnalyticsSender::GetUnixTimestamp()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

bool AnalyticsSender::HasShelfHash() { return engine::Preferences::HasKey(ShelfHashKey); }

std::string AnalyticsSender::ToJson(const AnalyticsEvent& e)
{
    Json document = {{"bundle_id", e.bundle_id}, {"platform", e.platform}, {"device", e.device},
                     {"vendor_id", e.vendor_id}, {"event_type", e.event_type}, {"timestamp", e.timestamp}};
    // The payload is held as text and parsed here so that it is nested as a value, not as a quoted
    // string: {"installed":true} becomes "payload":{"installed":true}. With exceptions turned off,
    // text that cannot be parsed, an empty one included, comes back as discarded and is replaced
    // by null below.
    document["payload"] = Json::parse(e.payload, nullptr, false);
    if (document["payload"].is_discarded()) document["payload"] = nullptr;
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

engine::Task<> AnalyticsSender::ResendLoop(engine::CancellationToken token)
{
    try {
        while (!token.IsCancellationRequested()) {
            if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) {
                // Offline, the queue is left alone and the connection is checked again after 10
                // seconds; online passes are 30 seconds apart. Both waits take the token, so
                // disposal need not wait for them to run out.
                co_await engine::Tasks::Delay(OfflineWaitSeconds, token);
                continue;
            }
            ResendQueue();
            co_await engine::Tasks::Delay(ResendWaitSeconds, token);
        }
    } catch (const engine::OperationCanceledException&) {
        // Disposed: the loop ends with its owner.
    }
}

void AnalyticsSender::ResendQueue()
{
    // The queue is emptied first, so a post that fails at once can queue its event again.
    std::vector<AnalyticsEvent> events = std::move(AnalyticsStorage::GetEvents());
    AnalyticsStorage::ClearEvents();
    for (auto& e : events) {
        engine::Log::Info("[MMP] sending=====analyticsEvent: " + e.event_type);
        // Starts the posts without waiting for one another, so a slow one does not hold up the
        // rest.
        StartSend(std::move(e));
    }
}

void AnalyticsSender::StartSend(AnalyticsEvent analyticsEvent)
{
    engine::CancellationToken token;
    if (_cts) {
        token = _cts->Token();
    } else {
        // Disposed: nothing more goes out.
        engine::CancellationTokenSource stopped;
        // A token cancelled in advance makes Send return at its second check at the latest, before
        // stamping or queueing, so the event is dropped.
        stopped.Cancel();
        token = stopped.Token();
    }
    Send(std::move(analyticsEvent), token).Forget();
}

engine::Task<> AnalyticsSender::Send(AnalyticsEvent e, engine::CancellationToken token)
{
    // With Android events switched off the event is dropped here, not queued for later.
    if (!_enableEventsOnAndroid && engine::Application::Platform() == engine::RuntimePlatform::Android) co_return;
    if (token.IsCancellationRequested()) co_return;
    e.bundle_id = engine::Application::Identifier();
    e.platform = GetCurrentPlatform();
    e.device = PelloMiUtils::VxToolkitUtilities::ScreenUtils::ScreenUtils::IsThisPhone() ? "phone" : "tablet";
    e.vendor_id = GetDeviceVendorId();
    // Set on each attempt, so a resent event carries the time of the resend and not of the action:
    // a click at 1000 that is resent at 1030 is posted with 1030.
    e.timestamp = GetUnixTimestamp();
    const std::string json = ToJson(e);
    engine::Log::Info("[MMP] MMP.Analytics :: json: " + json);
    const std::string url = PelloMi::ServiceAddresses::Statistics();
    engine::Log::Info("[MMP] MMP.Analytics :: sending to: " + url);
    PelloMi::JsonPostAnswer answer;
    try {
        answer = co_await PelloMi::PostJson(url, json, token);
    } catch (const engine::OperationCanceledException&) {
        co_return; // a post cut short by disposal is not queued
    }
    if (!answer.Succeeded()) {
        // The event waits in the queue for the loop's next online pass.
        engine::Log::Error(answer.error);
        // Moving the event is fine here because the posted text was made from it earlier. Its type
        // and payload are what matter in the queue; the next Send overwrites the other members.
        AnalyticsStorage::AddEvent(std::move(e));
    } else {
        engine::Log::Info("[MMP] MMP.Analytics :: Event sent: " + answer.text);
    }
}

void AnalyticsSender::TrackShelfClick(const std::string& bundleId, bool isInstalled, const std::string& appsflyerId)
{
    AnalyticsEvent e;
    e.event_type = "shelf-click";
    // This bundle_id is the caller's argument and sits inside the payload; the outer member of the
    // same name is filled by Send with this application's identifier.
    e.payload = Json{{"bundle_id", bundleId}, {"installed", isInstalled}, {"appsflyer_id", appsflyerId}}.dump(
        -1, ' ', false, Json::error_handler_t::replace);
    StartSend(std::move(e));
}

void AnalyticsSender::TrackFirstStart(const std::optional<AbTestVariant>& abTestVariant, const std::string& appsflyerId)
{
    engine::Log::Info("[AnalyticsSender] [MMP] try TrackFirstStart");
    // Two conditions must hold: no shelf metadata when the sender was built, and no mark from an
    // earlier call. The mark also stops a second call in the same run.
    if (!_firstInstall || engine::Preferences::HasKey(FirstStartKey)) {
        engine::Log::Info("[AnalyticsSender] [MMP] is not first");
        return;
    }
    Json payload;
    // Without a variant the key is still written, with null as its value.
    payload["ab_test"] = abTestVariant ? Json{{"experiment_key", abTestVariant->experiment_key},
                                              {"variant_key", abTestVariant->variant_key}}
                                       : Json(nullptr);
    payload["appsflyer_id"] = appsflyerId;
    AnalyticsEvent e;
    e.event_type = "first-start";
    e.payload = payload.dump(-1, ' ', false, Json::error_handler_t::replace);
    StartSend(std::move(e));
    // Set as soon as the event is handed over, not when the post is answered; a failed post is
    // left to the resend loop.
    engine::Preferences::SetInt(FirstStartKey, 1);
}

} // namespace MMP::Analytics
