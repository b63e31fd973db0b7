/*
 * Holds the app-wide container: installers are collected first, and the first GetContainer() or
 * Build() runs them, builds the container and hooks it to the engine's frame loop.
 */
#include "engine/di/ProjectContext.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::di {

ProjectContext::ProjectContext(Engine& engine) : _engine(engine) {}

ProjectContext::~ProjectContext() { _container.Dispose(); }

ProjectContext& ProjectContext::Get() { return Engine::Current().Service<ProjectContext>(); }

void ProjectContext::AddInstaller(std::shared_ptr<IInstaller> installer)
{
    if (!installer)
        return;
    if (_built) {
        Log::Error("An installer was added after the project container was built; it is ignored");
        return;
    }
    _installers.push_back(std::move(installer));
}

void ProjectContext::AddInstaller(std::function<void(Container&)> install)
{
    // An empty function is wrapped too; MethodInstaller skips it when run.
    AddInstaller(std::make_shared<MethodInstaller>(std::move(install)));
}

Container& ProjectContext::GetContainer()
{
    Build();
    return _container;
}

void ProjectContext::Build()
{
    if (_built)
        return;
    // Set first: a failing installer must not run the others twice on the next call.
    _built = true;
    // _built is already true, so an installer calling GetContainer() gets this half-filled
    // container instead of recursing, and AddInstaller cannot grow the list mid-loop.
    for (auto& installer : _installers)
        _container.Install(*installer);
    _container.Build();
    _container.AttachToFrameLoop(_engine);
}

} // namespace engine::di
