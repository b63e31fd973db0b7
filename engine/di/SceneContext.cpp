/*
 * Gives a scene its own container as a child of the project's. The AddInstaller overloads reduce
 * each installer to a function, which Run() replays once before injecting the scene, building the
 * container and attaching it to the frame loop. Disposal comes from the scene's unloading or the
 * destructor, whichever is first.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/ProjectContext.h"

namespace engine::di {

SceneContext::~SceneContext() { DisposeContainer(); }

void SceneContext::AddInstaller(std::shared_ptr<IInstaller> installer)
{
    if (!installer)
        return;
    _installers.push_back([installer](Container& c) { c.Install(*installer); });
}

void SceneContext::AddInstaller(std::function<void(Container&)> install)
{
    if (install)
        _installers.push_back(std::move(install));
}

void SceneContext::AddInstaller(SceneInstaller* installer)
{
    if (!installer)
        return;
    Ref<SceneInstaller> ref(installer);
    _installers.push_back([ref](Container& c) {
        if (SceneInstaller* alive = ref.Get())
            c.Install(*alive);
        else
            Log::Warning("A scene installer was destroyed before its scene context ran; its bindings are missing");
    });
}

void SceneContext::Awake()
{
    if (!_ran)
        Run();
}

void SceneContext::Run()
{
    if (_ran)
        return;
    // Stays true after disposal, so a context never runs twice.
    _ran = true;
    _scene = GetSceneObject()->GetScene();
    // GetContainer() builds the project container if needed, so its bindings exist before this
    // scene's installers run.
    _container = std::make_unique<Container>(&ProjectContext::Get().GetContainer());
    Scene* scene = _scene;
    _unloadingListener = SceneManager::AddSceneUnloadingListener([this, scene](Scene* unloading) {
        if (unloading == scene)
            DisposeContainer();
    });
    for (auto& install : _installers)
        install(*_container);
    _installers.clear();
    // Comes before Build() so that initialize hooks meet components that are already injected.
    if (_scene)
        _container->InjectScene(*_scene);
    _container->Build();
    _container->AttachToFrameLoop(Engine::Current());
}

void SceneContext::DisposeContainer()
{
    // The destructor may run when no engine is current, and then the listener is left alone.
    if (_unloadingListener && Engine::HasCurrent()) {
        SceneManager::RemoveListener(_unloadingListener);
        _unloadingListener = 0;
    }
    // Moved out first: a dispose hook may look at this context again.
    auto container = std::move(_container);
    if (container)
        container->Dispose();
}

} // namespace engine::di
