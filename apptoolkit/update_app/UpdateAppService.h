#pragma once
#include "apptoolkit/update_app/IUpdateAppPopupService.h"
#include "apptoolkit/update_app/UpdateAppAnalytics.h"
#include "apptoolkit/update_app/UpdateAppRequestDataService.h"

#include <memory>

namespace PelloMi::UpdateApp::Service {

// The app-update check: compares the installed build with the minimum and the latest build of
// the version service and, when needed, shows the soft or forced update prompt and waits until
// it is hidden. Never completes while a forced prompt is shown; an exception fails the task;
// the token cancels the waits.
class UpdateAppService {
public:
    UpdateAppService(std::shared_ptr<const Data::UpdateAppData> updateAppData,
                     std::shared_ptr<UpdateAppRequestDataService> requestDataService,
                     std::shared_ptr<IUpdateAppPopupService> updateAppPopupService,
                     std::shared_ptr<Analytics::UpdateAppAnalytics> updateAppAnalytics);
    virtual ~UpdateAppService() = default;
    virtual engine::Task<> ValidateAppVersionAsync(engine::CancellationToken token);

    // The status of a build against the answer's builds; the minimum is tested first.
    static Data::UpdateType StatusOf(int currentBuild, int minimumBuild, int latestBuild);

protected:
    // For stand-ins that answer the check themselves.
    UpdateAppService() = default;

private:
    std::shared_ptr<const Data::UpdateAppData> _updateAppData;
    std::shared_ptr<UpdateAppRequestDataService> _requestDataService;
    std::shared_ptr<Analytics::UpdateAppAnalytics> _updateAppAnalytics;
    std::shared_ptr<IUpdateAppPopupService> _updateAppPopupService;
};

} // namespace PelloMi::UpdateApp::Service
