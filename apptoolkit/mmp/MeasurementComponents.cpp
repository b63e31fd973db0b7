/*
 * Each component makes its service on the first request and hands out shared ownership of it, so a
 * caller that comes before OnAwakened gets the same object as a later one. OnAwakened merely
 * forces that creation.
 */
#include "apptoolkit/mmp/MeasurementComponents.h"

namespace MMP::Analytics {

std::shared_ptr<::MMP::Analytics::AnalyticsSender> ComponentAnalyticsSender::AnalyticsSender()
{
    if (!_analyticsSender) _analyticsSender = std::make_shared<::MMP::Analytics::AnalyticsSender>(_enableEventsOnAndroid);
    return _analyticsSender;
}

void ComponentAnalyticsSender::OnAwakened() { AnalyticsSender(); }

void ComponentAnalyticsSender::OnDestroyed()
{
    // Tested directly, since going through the getter would create a sender just to dispose of it.
    if (_analyticsSender) _analyticsSender->Dispose();
}

std::shared_ptr<IAppsFlyerService> ComponentAppsFlyerService::AppsFlyerService()
{
    // The preferences are read at creation; changing them afterwards has no effect on the wrapper.
    if (!_appsFlyerService) _appsFlyerService = std::make_shared<::MMP::Analytics::AppsFlyerService>(_preferences);
    return _appsFlyerService;
}

void ComponentAppsFlyerService::OnAwakened() { AppsFlyerService(); }

std::shared_ptr<AdAttributionTokenService> ComponentAdAttributionTokenService::AdAttribution()
{
    if (!_adAttribution) _adAttribution = std::make_shared<AdAttributionTokenService>();
    return _adAttribution;
}

void ComponentAdAttributionTokenService::OnAwakened() { AdAttribution(); }

void ComponentAdAttributionTokenService::OnStarted() { AdAttribution()->TrackFirstStart().Forget(); }

void ComponentAdAttributionTokenService::OnDestroyed()
{
    if (_adAttribution) _adAttribution->Dispose();
}

} // namespace MMP::Analytics
