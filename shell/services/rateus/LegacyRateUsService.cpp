/*
 * Forwards counted occasions and forced shows to the toolkit's rate prompt. The score goes through
 * static calls, so it grows even while no prompt is running, whereas showing needs the live
 * instance.
 */
#include "shell/services/rateus/LegacyRateUsService.h"

#include "apptoolkit/rate_us/RateUs.h"
#include "engine/core/Log.h"

#include <string>

namespace Velmora {

namespace {
KernUtils::RateUs* Prompt()
{
    auto* rateUs = KernUtils::RateUs::Instance();
    if (!rateUs) engine::Log::Warning("[RateUs] the rate prompt is not running; nothing is shown");
    return rateUs;
}
} // namespace

void LegacyRateUsService::IncrementScore()
{
    // Logs the score as it will be after the increment below: a stored 3 is logged as 4.
    engine::Log::Info("[RateUs] increment score. Current score: " + std::to_string(KernUtils::RateUs::GetScore() + 1));
    KernUtils::RateUs::IncreamentScore(1);
    if (auto* rateUs = Prompt()) rateUs->ShowIfNeeded(s_firstScore, s_repeatedScore);
}

void LegacyRateUsService::ShowForcibly()
{
    engine::Log::Info("[RateUs] show forcibly");
    if (auto* rateUs = Prompt()) rateUs->ShowRateUsPopup(false);
}

void LegacyRateUsService::TryShow() { engine::Log::Warning("[RateUs] try show not implemented in LegacyRateUsService"); }

} // namespace Velmora
