/*
 * Builds one click observer from two component services and ends it with the component. The
 * observer is made on first use, whether that is an outside call or OnAwakened.
 */
#include "apptoolkit/more_apps/ComponentShelfClickObserver.h"

namespace PelloMi::MoreApps {

ShelfClickObserver* ComponentShelfClickObserver::ClickObserver()
{
    if (!_shelfClickObserver) {
        auto* flyer = _appsFlyerService ? _appsFlyerService.Get() : MMP::Analytics::ComponentAppsFlyerService::Instance();
        auto* sender = _analyticsSender ? _analyticsSender.Get() : MMP::Analytics::ComponentAnalyticsSender::Instance();
        // Either service may be null here: the observer sends nothing without a sender and an
        // empty id without the wrapper.
        _shelfClickObserver = std::make_unique<ShelfClickObserver>(flyer ? flyer->AppsFlyerService() : nullptr,
                                                                   sender ? sender->AnalyticsSender() : nullptr);
    }
    return _shelfClickObserver.get();
}

void ComponentShelfClickObserver::OnAwakened() { ClickObserver(); }

void ComponentShelfClickObserver::OnDestroyed()
{
    if (_shelfClickObserver) _shelfClickObserver->Dispose();
    _shelfClickObserver.reset();
}

} // namespace PelloMi::MoreApps
