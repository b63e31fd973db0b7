#pragma once
#include "apptoolkit/singletons/ComponentSingleton.h"
#include "apptoolkit/update_app/UpdateAppService.h"

#include <memory>

namespace PelloMi::UpdateApp {

// Builds and owns the update-prompt services; its first-frame hook makes the update service
// that UpdateAppService() returns (absent before that hook has run and after destruction).
class UpdateAppScope : public ComponentSingleton<UpdateAppScope> {
public:
    Service::UpdateAppService* UpdateAppService() const { return _updateAppService.get(); }

    const char* TypeName() const override { return "UpdateAppScope"; }
    template <class V> void Fields(V&) {}

protected:
    void OnDestroyed() override { _updateAppService.reset(); }

    std::shared_ptr<Service::UpdateAppService> _updateAppService;
};

} // namespace PelloMi::UpdateApp
