#pragma once
#include "engine/di/IInstaller.h"

#include <memory>
#include <vector>

namespace engine::di {
class ProjectContext;
}

namespace Velmora::Installers {

// The installers of the app-wide container, in their order, with their settings. The
// container is built when the first scene's context runs and lives for the whole run.
class ProjectInstallers {
public:
    static std::vector<std::shared_ptr<engine::di::IInstaller>> Create();
    // Lists them in the project context once per engine; nothing when it is built already.
    static void AddTo(engine::di::ProjectContext& context);
};

} // namespace Velmora::Installers
