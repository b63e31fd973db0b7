#pragma once
#include "apptoolkit/mmp/AnalyticsSender.h"
#include "apptoolkit/mmp/IAppsFlyerService.h"
#include "engine/di/Deps.h"

#include <memory>
#include <string>

namespace PelloMi::MoreApps {

// Turns every press on a shelf tile's button into a "shelf-click" measurement event. Bound by
// the analytics installer as an eager singleton.
class ShelfClickObserver {
public:
    using Dependencies = engine::di::Deps<MMP::Analytics::IAppsFlyerService, MMP::Analytics::AnalyticsSender>;

    ShelfClickObserver(std::shared_ptr<MMP::Analytics::IAppsFlyerService> appsFlyerService,
                       std::shared_ptr<MMP::Analytics::AnalyticsSender> analyticsSender);
    ~ShelfClickObserver();
    void Dispose();

private:
    void OnShelfItemClicked(const std::string& bundleId, int position, bool isInstalled);

    std::shared_ptr<MMP::Analytics::IAppsFlyerService> _appsFlyerService;
    std::shared_ptr<MMP::Analytics::AnalyticsSender> _analyticsSender;
    bool _subscribed = false;
};

} // namespace PelloMi::MoreApps
