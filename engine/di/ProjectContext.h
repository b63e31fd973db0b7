#pragma once
#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::di {

// The app-wide container: one per engine, living as long as the engine (the whole run of the
// app). The app lists its installers at start; the container is built on first use, normally
// when the first scene context runs. Its tick hooks run in the engine's frame loop, and its
// dispose hooks run when the engine shuts down, after every scene has been unloaded.
class ProjectContext {
public:
    explicit ProjectContext(Engine& engine);
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    // The current engine's project context.
    static ProjectContext& Get();

    // Installers run in the order added, when the container is built. Adding one afterwards is
    // logged as an error and ignored (its bindings would come too late).
    void AddInstaller(std::shared_ptr<IInstaller> installer);
    void AddInstaller(std::function<void(Container&)> install);

    // Builds the container on first call.
    Container& GetContainer();
    void Build();
    bool IsBuilt() const { return _built; }

private:
    Engine& _engine;
    std::vector<std::shared_ptr<IInstaller>> _installers;
    Container _container;
    bool _built = false;
};

} // namespace engine::di
