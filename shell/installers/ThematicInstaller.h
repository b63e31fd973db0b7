/*
 * Binds ThemesService as a single instance under its interfaces, with the config and the enabled
 * flag as its arguments. Both are handed over in InstallBindings, so set the fields before that
 * runs.
 */
#pragma once
#include "shell/scenes/ThemesService.h"

#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"

#include <memory>

namespace Velmora::Installers {

// The themes service, made at the container's initialize step.
class ThematicInstaller final : public engine::di::IInstaller {
public:
    bool _isThematicsEnabled = false;
    std::shared_ptr<const ThemesConfig> _config = std::make_shared<ThemesConfig>();

    void InstallBindings(engine::di::Container& container) override
    {
        container.BindInterfacesTo<ThemesService>().AsSingle().WithArguments(_config, _isThematicsEnabled);
    }
};

} // namespace Velmora::Installers
