#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"
#include "engine/di/SceneInstaller.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Scene;
}

namespace engine::di {

// The container of one scene, under the project container. Place it on an object of the scene,
// add the scene's installers, and call Run() at the end of the scene builder: the container is
// built, every component of the scene that implements IInjectable is injected (before any of
// them wakes, since the builder runs before the scene's Awake calls), the eager singles are
// made and the initialize hooks run. Without that call it runs in its own Awake.
//
// The container is disposed just before the scene's objects are destroyed when the scene
// unloads (or when this component is destroyed), so scene services can still reach their views
// in their dispose hooks.
class SceneContext : public Behaviour {
public:
    SceneContext() = default;
    ~SceneContext() override;

    void AddInstaller(std::shared_ptr<IInstaller> installer);
    void AddInstaller(std::function<void(Container&)> install);
    // A scene installer component (usually on the same object).
    void AddInstaller(SceneInstaller* installer);

    void Run();
    bool HasRun() const { return _ran; }
    // Null until Run, and again once disposed.
    Container* GetContainer() const { return _container.get(); }

    const char* TypeName() const override { return "SceneContext"; }

protected:
    void Awake() override;

private:
    void DisposeContainer();

    std::vector<std::function<void(Container&)>> _installers;
    std::unique_ptr<Container> _container;
    Scene* _scene = nullptr;
    int _unloadingListener = 0;
    bool _ran = false;
};

} // namespace engine::di
