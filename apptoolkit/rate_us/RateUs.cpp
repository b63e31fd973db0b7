/*
 * Decides when the user may be asked for a rating and asks through the store's own channel.
 * ShowIfNeeded compares the stored score with a threshold and hands over to ShowRateUsPopup, which
 * applies the three-day limit and updates the stored state before RequestForStore picks the review
 * card or the Amazon alert. Score, rated flag and last time live in the preferences, not in the
 * component; the static reference only tells which component is registered.
 */
#include "apptoolkit/rate_us/RateUs.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "apptoolkit/platform/Context.h"
#include "apptoolkit/rate_us/RateUsLocalization.h"
#include "engine/core/Application.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/async/Task.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/platform/InAppReview.h"
#include "engine/storage/Preferences.h"

#include <charconv>
#include <chrono>
#include <string>

namespace KernUtils {

namespace {

int64_t UnixSecondsNow()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The store's review card: request a flow, then launch it without waiting for its outcome.
engine::Task<> RequestStoreReview()
{
    auto& review = engine::InAppReview::Instance();
    engine::ReviewFlowRequest request = co_await review.RequestReviewFlow();
    // A reply without info counts as a failure as well, because info is dereferenced for the
    // launch.
    if (request.error != engine::ReviewErrorCode::NoError || !request.info) {
        engine::Log::Error(std::string("[RateUs] review flow request failed: ") + engine::ToString(request.error));
        co_return;
    }
    review.LaunchReviewFlow(*request.info).Forget();
}

} // namespace

int RateUs::GetScore() { return engine::Preferences::GetInt(ScoreKey, 0); }

void RateUs::SetScore(int score) { engine::Preferences::SetInt(ScoreKey, score); }

void RateUs::IncreamentScore(int increment) { SetScore(GetScore() + increment); }

bool RateUs::GetRated() { return engine::Preferences::GetInt(RatedKey, 0) == 1; }

void RateUs::SetRated(bool rated) { engine::Preferences::SetInt(RatedKey, rated ? 1 : 0); }

void RateUs::Start()
{
    if (s_instance) return;
    s_instance = this;
    engine::Object::KeepAcrossSceneLoads(GetSceneObject());
}

void RateUs::OnDestroy()
{
    // Only the registered instance clears the reference; destroying an unregistered one must leave
    // it alone.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void RateUs::ShowIfNeeded(int firstScore, int repeatedScore)
{
    // With thresholds 5 and 20, a score of 7 prompts someone not yet marked as rated; after that
    // prompt the score restarts at 0 and has to climb to 20.
    const int threshold = GetRated() ? repeatedScore : firstScore;
    if (GetScore() >= threshold) ShowRateUsPopup(true);
}

void RateUs::ShowRateUsPopup(bool isCounter)
{
    engine::Log::Info("ShowRateUsPopup is called");
    const int64_t now = UnixSecondsNow();
    // The 0 stands when no time is stored: the gap is then the whole Unix time, far above three
    // days, so a first prompt passes.
    int64_t lastShown = 0;
    const std::string stored = engine::Preferences::GetString(LastShownTimeKey, "");
    if (!stored.empty()) {
        const char* end = stored.data() + stored.size();
        auto [ptr, ec] = std::from_chars(stored.data(), end, lastShown);
        // Stopping short of the end is an error too, otherwise "1700x" would be read as 1700.
        if (ec != std::errc() || ptr != end) {
            // An unreadable time counts as now: it blocks prompts for three days rather than
            // letting a broken value show them at every try.
            engine::Preferences::SetString(LastShownTimeKey, std::to_string(now));
            engine::Log::Error("Failed to parse lastTimeShown!");
            lastShown = now;
        }
    }
    // The distance counts in both directions, so a clock set back a little still blocks: stored
    // 1000000 and now 900000 give 100000, below 259200. Once the stored time is three days or more
    // ahead, it no longer blocks.
    const int64_t gap = now > lastShown ? now - lastShown : lastShown - now;
    if (gap < MinimumSecondsBetweenPrompts) {
        engine::Log::Info("Short time Show Popup not shown");
        return;
    }
    // The state is written before the store is asked, so a request that fails later still starts
    // the three-day wait and uses up the score.
    engine::Preferences::SetString(LastShownTimeKey, std::to_string(now));
    SetRated(true);
    SetScore(0);
    engine::Log::Info("Show Popup");
    RequestForStore(PelloMi::Utils::Environment::Context::TargetStore, isCounter);
}

void RateUs::RequestForStore(PelloMi::Utils::Environment::Store store, bool isCounter)
{
    using PelloMi::Utils::Environment::Store;
    if (store == Store::STORE_GOOGLE_PLAY) RequestStoreReview().Forget();
    else if (store == Store::STORE_AMAZON) StartRoutine(AmazonRequest(isCounter));
}

engine::Routine RateUs::AmazonRequest(bool isCounter)
{
    // The score rule opens the alert at once; a direct request waits one second first.
    if (!isCounter) co_await engine::WaitForSeconds{DirectRequestDelaySeconds};
    engine::NativeDialogs::Platform().ShowAlert(
        RateUsLocalization::GetDefaultLanguageRateUsTitle(), RateUsLocalization::GetDefaultLanguageRateUsDescription(),
        RateUsLocalization::GetDefaultLanguageRateUsNow(), RateUsLocalization::GetDefaultLanguageRateUsLater(),
        [] {
            // The alert opens from a child's play: an adult passes the gate before the store opens.
            auto* gate = ParentalGateMathUtils::ParentalGate::GetInstance(false);
            // The link is captured by value below, because the gate's callback may run after this
            // handler has returned.
            const std::string link = AmazonStoreLink + engine::Application::Identifier();
            if (!gate) {
                engine::Log::Error("[RateUs] the parental gate is missing; the store stays closed");
                return;
            }
            gate->Show([link] { PelloMi::MyNativeBindings::OpenURL(link); }, nullptr, true);
        },
        [] {});
}

} // namespace KernUtils
