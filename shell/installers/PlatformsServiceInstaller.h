/*
 * Binds IPlatformsService to one shared KernPlatformsService; NonLazy creates it without waiting
 * for a first request, and callers ask for it by the interface.
 */
#pragma once
#include "apptoolkit/platform/Context.h"
#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"

namespace Velmora::Installers {

// The build's platform service, made at start.
class PlatformsServiceInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override
    {
        using namespace PelloMi::Utils::Environment;
        container.Bind<IPlatformsService>().To<KernPlatformsService>().AsSingle().NonLazy();
    }
};

} // namespace Velmora::Installers
