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
    if (_analyticsSender) _analyticsSender->Dispose();
}

std::shared_ptr<IAppsFlyerService> ComponentAppsFlyerService::AppsFlyerService()
{
    if (!_appsFlyerService) _appsFlyerService = std::make_shared<::MMP::Analytics::AppsFlyerService>(_preferences);
    return _appsFlyerService;
}

void ComponentAppsFlyerService::OnAwakened() { AppsFlyerService(); }

} // namespace MMP::Analytics
