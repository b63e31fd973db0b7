/*
 * Obtains the attribution token, keeps it in the preferences across starts and has it posted until
 * one post succeeds. The constructor loads or fetches the token and subscribes to the sender's
 * events; TrackFirstStart then posts it, and the success handler records that no more posts are
 * needed. The preferences are the shared state: the static handlers change them without touching
 * an instance.
 */
#include "apptoolkit/mmp/AdAttributionTokenService.h"

#include "apptoolkit/mmp/AdAttributionSender.h"
#include "apptoolkit/mmp/AttributionTokenProvider.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace MMP::Analytics {

AdAttributionTokenService::AdAttributionTokenService()
{
    engine::Log::Info("[AdAttributionTokenService] [MMP] SERVICE");
    if (IsTokenRequired()) {
        // A token stored by an earlier start is reused, so the provider is asked only when none is
        // stored.
        if (engine::Preferences::HasKey(TokenKey)) {
            _token = engine::Preferences::GetString(TokenKey, "");
        } else {
            _token = PelloMi::AdServices::AttributionTokenProvider::GetAttributionToken();
            engine::Preferences::SetString(TokenKey, *_token);
        }
        // The token itself stays out of the log.
        engine::Log::Info("[AdAttributionTokenService] [MMP] token initialized: " + std::to_string(_token->size()) +
                          " characters");
    } else {
        engine::Log::Info("[AdAttributionTokenService] [MMP] attribution token is not required: ");
    }
    AdAttributionSender::OnSentSuccesfully.Add(engine::Event<>::Listener::Bind(&AdAttributionTokenService::OnSentSuccessfully));
    AdAttributionSender::OnSentFailed.Add(engine::Event<>::Listener::Bind(&AdAttributionTokenService::OnSentFailed));
    // Tells Dispose that there are listeners to remove.
    _subscribed = true;
}

AdAttributionTokenService::~AdAttributionTokenService() { Dispose(); }

void AdAttributionTokenService::Dispose()
{
    // Makes a second call harmless, which matters because the destructor calls Dispose even after
    // an explicit one.
    if (!_subscribed) return;
    _subscribed = false;
    AdAttributionSender::OnSentSuccesfully.Remove(engine::Event<>::Listener::Bind(&AdAttributionTokenService::OnSentSuccessfully));
    AdAttributionSender::OnSentFailed.Remove(engine::Event<>::Listener::Bind(&AdAttributionTokenService::OnSentFailed));
}

bool AdAttributionTokenService::IsTokenRequired() { return !engine::Preferences::HasKey(FirstSuccessKey); }

engine::Task<> AdAttributionTokenService::TrackFirstStart()
{
    // Checked again here and not just in the constructor, because a post may have succeeded since;
    // _token keeps its value after that.
    if (!IsTokenRequired()) {
        engine::Log::Info("[AttributionTokenService] [MMP] token has been sent already");
        co_return;
    }
    co_await AdAttributionSender::PostAdAttribution(Token());
}

void AdAttributionTokenService::OnSentSuccessfully()
{
    engine::Log::Info("[AttributionTokenService] [MMP] token send successfully");
    engine::Preferences::DeleteKey(TokenKey);
    // This mark is what IsTokenRequired looks for. Without it, the next start would find no stored
    // token and ask the provider for another one to post.
    engine::Preferences::SetInt(FirstSuccessKey, 1);
}

// Only logs: the stored token stays in place, so a later start can post it again.
void AdAttributionTokenService::OnSentFailed() { engine::Log::Info("[AttributionTokenService] [MMP] token send FAILED"); }

} // namespace MMP::Analytics
