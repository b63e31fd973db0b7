/*
 * Registers the analytics services as single instances: first the adapter, the service and the
 * event senders, then the measurement and attribution services. The fields _enableMPPOnAndroid and
 * _appsFlyerPreferences are handed over as constructor arguments while this runs, so they must be
 * filled in before the installer is used.
 */
#include "shell/installers/AnalyticsInstaller.h"

#include "shell/services/analytics/AnalyticsService.h"
#include "shell/services/analytics/EventsButton.h"
#include "shell/services/analytics/EventsCustom.h"
#include "shell/services/analytics/EventsSession.h"
#include "shell/services/analytics/SkylogAdapter.h"

#include "apptoolkit/mmp/AdAttributionTokenService.h"
#include "apptoolkit/mmp/AnalyticsSender.h"
#include "apptoolkit/mmp/AppsFlyerService.h"
#include "apptoolkit/more_apps/ShelfClickObserver.h"
#include "engine/platform/IAnalyticsClient.h"
#include "engine/di/Container.h"

namespace Velmora::Installers {

void AnalyticsInstaller::InstallBindings(engine::di::Container& container)
{
    using namespace Analytics;
    // 1-5.
    container.Bind<IAnalyticsAdapter>().To<SkylogAdapter>().AsSingle();
    container.Bind<IAnalyticsService>().To<AnalyticsService>().AsSingle().NonLazy();
    // The three event senders are not NonLazy, so they are made when something first asks for
    // them, unlike the service above.
    container.Bind<IEventsButton>().To<EventsButton>().AsSingle();
    container.Bind<IEventsCustom>().To<EventsCustom>().AsSingle();
    container.Bind<IEventsSession>().To<EventsSession>().AsSingle();
    // 6-8.
    container.Bind<MMP::Analytics::AnalyticsSender>()
        .To<MMP::Analytics::AnalyticsSender>()
        .AsSingle()
        .NonLazy()
        .WithArguments(_enableMPPOnAndroid);
    // NonLazy matters for an observer: it is made at start even if no other object ever requests
    // it.
    container.Bind<PelloMi::MoreApps::ShelfClickObserver>().To<PelloMi::MoreApps::ShelfClickObserver>().AsSingle().NonLazy();
    container.Bind<MMP::Analytics::IAdAttributionTokenService>()
        .To<MMP::Analytics::AdAttributionTokenService>()
        .AsSingle()
        .NonLazy();
    // 9.
    container.Bind<MMP::Analytics::IAppsFlyerService>()
        .To<MMP::Analytics::AppsFlyerService>()
        .AsSingle()
        .NonLazy()
        .WithArguments(_appsFlyerPreferences);
}

} // namespace Velmora::Installers
