/*
 * Binds the analytics sender as a single instance and the screen manager as the instance set in
 * the scene.
 */
#include "shell/layout/ParentalMenuInstaller.h"

#include "shell/services/analytics/EventsMoreApps.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace Velmora::Analytics {

void ParentalMenuInstaller::InstallBindings(engine::di::Container& container)
{
    container.BindInterfacesTo<EventsMoreApps>().AsSingle();
    // With no manager set, its binding is left out and an error is logged; the analytics binding
    // stays.
    if (auto* manager = _screenManager.Get()) container.Bind<ScreenMgr::ScreenManager>().FromInstance(*manager);
    else engine::Log::Error("[ParentalMenuInstaller] No screen manager is set");
}

} // namespace Velmora::Analytics
