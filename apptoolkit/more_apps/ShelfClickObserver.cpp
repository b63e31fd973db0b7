/*
 * Subscribes to the tiles' static button event for its own lifetime and passes each press to the
 * sender with the partner's device id. Dispose may be called early or repeatedly.
 */
#include "apptoolkit/more_apps/ShelfClickObserver.h"

#include "apptoolkit/more_apps/ShelfItem.h"

namespace PelloMi::MoreApps {

ShelfClickObserver::ShelfClickObserver(std::shared_ptr<MMP::Analytics::IAppsFlyerService> appsFlyerService,
                                       std::shared_ptr<MMP::Analytics::AnalyticsSender> analyticsSender)
    : _appsFlyerService(std::move(appsFlyerService)), _analyticsSender(std::move(analyticsSender))
{
    // The event holds a plain pointer to this object, so it must be removed before the object
    // goes; the destructor sees to that through Dispose.
    ShelfItem::OnGetNowButtonClicked.Add(this, &ShelfClickObserver::OnShelfItemClicked);
    _subscribed = true;
}

ShelfClickObserver::~ShelfClickObserver() { Dispose(); }

void ShelfClickObserver::Dispose()
{
    if (!_subscribed) return;
    _subscribed = false;
    ShelfItem::OnGetNowButtonClicked.Remove(this, &ShelfClickObserver::OnShelfItemClicked);
}

void ShelfClickObserver::OnShelfItemClicked(const std::string& bundleId, int, bool isInstalled)
{
    // Without a sender the press is dropped; without the partner's wrapper it is still sent, with
    // an empty id.
    if (!_analyticsSender) return;
    _analyticsSender->TrackShelfClick(bundleId, isInstalled, _appsFlyerService ? _appsFlyerService->Id() : std::string());
}

} // namespace PelloMi::MoreApps
