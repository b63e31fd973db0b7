#pragma once
#include "apptoolkit/singletons/ComponentSingleton.h"
#include "apptoolkit/update_app/UpdateAppData.h"

#include <memory>

namespace PelloMi::UpdateApp {

namespace Service {
class MathParentalGateService;
class UpdateAppPopupService;
class UpdateAppRequestDataService;
class UpdateAppService;
namespace Analytics {
class UpdateAppAnalytics;
}
} // namespace Service

// Builds and owns the update-prompt services; its first-frame hook makes the update service
// that UpdateAppService() returns (absent before that hook has run and after destruction).
// Kept across scene loads.
class UpdateAppScope : public ComponentSingleton<UpdateAppScope> {
public:
    std::shared_ptr<Data::UpdateAppData> _updateAppData;

    UpdateAppScope();
    ~UpdateAppScope() override;

    Service::UpdateAppService* UpdateAppService() const { return _updateAppService.get(); }
    Service::UpdateAppPopupService* UpdateAppPopupService() const { return _updateAppPopupService.get(); }

    const char* TypeName() const override { return "UpdateAppScope"; }
    template <class V> void Fields(V&) {}

protected:
    void OnStarted() override;
    void OnDestroyed() override;

    std::shared_ptr<Service::MathParentalGateService> _parentalGateService;
    std::shared_ptr<Service::UpdateAppRequestDataService> _updateAppRequestDataService;
    std::shared_ptr<Service::Analytics::UpdateAppAnalytics> _updateAppAnalytics;
    std::shared_ptr<Service::UpdateAppPopupService> _updateAppPopupService;
    std::shared_ptr<Service::UpdateAppService> _updateAppService;
};

} // namespace PelloMi::UpdateApp
