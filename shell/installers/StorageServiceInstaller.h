/*
 * Makes the storage service once, while the bindings are installed, and hands that finished object
 * to the container. Code that resolves IStorageService there gets this instance and needn't name
 * the Android class.
 */
#pragma once
#include "apptoolkit/platform/AndroidStorageService.h"
#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"

#include <memory>

namespace Velmora::Installers {

// The free-space service of the device's data storage.
class StorageServiceInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override
    {
        using namespace PelloMi::Utils::Environment;
        std::shared_ptr<IStorageService> service = std::make_shared<AndroidStorageService>();
        container.Bind<IStorageService>().FromInstance(service);
    }
};

} // namespace Velmora::Installers
