#include "shell/installers/AnalyticsInstaller.h"

#include "shell/services/analytics/AnalyticsService.h"
#include "shell/services/analytics/EventsButton.h"
#include "shell/services/analytics/EventsCustom.h"
#include "shell/services/analytics/EventsSession.h"
#include "shell/services/analytics/SkylogAdapter.h"

#include "apptoolkit/mmp/AppsFlyerService.h"
#include "engine/platform/IAnalyticsClient.h"
#include "engine/di/Container.h"

namespace Velmora::Installers {

void AnalyticsInstaller::InstallBindings(engine::di::Container& container)
{
    using namespace Analytics;
    // 1-5.
    container.Bind<IAnalyticsAdapter>().To<SkylogAdapter>().AsSingle();
    container.Bind<IAnalyticsService>().To<AnalyticsService>().AsSingle().NonLazy();
    container.Bind<IEventsButton>().To<EventsButton>().AsSingle();
    container.Bind<IEventsCustom>().To<EventsCustom>().AsSingle();
    container.Bind<IEventsSession>().To<EventsSession>().AsSingle();
    // 6-8. AnalyticsSender (enableEventsOnAndroid = _enableMPPOnAndroid), ShelfClickObserver and
    //      AdAttributionTokenService: come with the measurement and shelf subsystem.
    // 9.
    container.Bind<MMP::Analytics::IAppsFlyerService>()
        .To<MMP::Analytics::AppsFlyerService>()
        .AsSingle()
        .NonLazy()
        .WithArguments(_appsFlyerPreferences);
}

} // namespace Velmora::Installers
