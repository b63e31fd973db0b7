#pragma once
#include "apptoolkit/mmp/AnalyticsSender.h"
#include "apptoolkit/mmp/IAppsFlyerService.h"

#include <memory>

namespace PelloMi::MoreApps {

// Turns every press on a shelf tile's button into a "shelf-click" measurement event. Bound by
// the analytics installer as an eager singleton; it comes with the shelf.
class ShelfClickObserver {
public:
    ShelfClickObserver(std::shared_ptr<MMP::Analytics::IAppsFlyerService> appsFlyerService,
                       std::shared_ptr<MMP::Analytics::AnalyticsSender> analyticsSender);
    ~ShelfClickObserver();
    void Dispose();
};

} // namespace PelloMi::MoreApps
