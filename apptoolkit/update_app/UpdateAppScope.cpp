/*
 * Wires up the update check and takes it down again. OnStarted goes from the shared data up to the
 * update service, which is given the data, requests, popup and analytics made before it.
 * OnDestroyed starts from the other end, dropping the update service first.
 */
#include "apptoolkit/update_app/UpdateAppScope.h"

#include "apptoolkit/update_app/MathParentalGateService.h"
#include "apptoolkit/update_app/UpdateAppAnalytics.h"
#include "apptoolkit/update_app/UpdateAppPopupService.h"
#include "apptoolkit/update_app/UpdateAppRequestDataService.h"
#include "apptoolkit/update_app/UpdateAppService.h"

namespace PelloMi::UpdateApp {

UpdateAppScope::UpdateAppScope() = default;
UpdateAppScope::~UpdateAppScope() = default;

void UpdateAppScope::OnStarted()
{
    if (_updateAppService) return; // a check handed in before the start stays
    if (!_updateAppData) _updateAppData = std::make_shared<Data::UpdateAppData>();
    _parentalGateService = std::make_shared<Service::MathParentalGateService>();
    _updateAppRequestDataService = std::make_shared<Service::UpdateAppRequestDataService>(_updateAppData);
    _updateAppAnalytics = std::make_shared<Service::Analytics::SkylogUpdateAppAnalytics>();
    _updateAppPopupService =
        std::make_shared<Service::UpdateAppPopupService>(_updateAppData, _updateAppAnalytics, _parentalGateService);
    _updateAppService = std::make_shared<Service::UpdateAppService>(_updateAppData, _updateAppRequestDataService,
                                                                    _updateAppPopupService, _updateAppAnalytics);
}

// The tests for null matter: when OnStarted returned early, the other services were never made.
void UpdateAppScope::OnDestroyed()
{
    _updateAppService.reset();
    if (_updateAppAnalytics) _updateAppAnalytics->UnsubscribeFocus();
    // Disposed explicitly because a check still waiting holds its own pointer to the popup
    // service, so dropping this one need not destroy it.
    if (_updateAppPopupService) _updateAppPopupService->Dispose();
    _updateAppPopupService.reset();
    _updateAppRequestDataService.reset();
    if (_parentalGateService) _parentalGateService->Dispose();
    _parentalGateService.reset();
}

} // namespace PelloMi::UpdateApp
