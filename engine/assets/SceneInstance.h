#pragma once
#include <memory>

namespace engine {

class AsyncOperation;
class Scene;
namespace detail {
struct LoadedScene;
}

// A scene loaded by the asset-delivery system.
struct SceneInstance {
    std::shared_ptr<detail::LoadedScene> record;

    // Null while a load held back by activateOnLoad false waits, and after the unload.
    Scene* GetScene() const;
    bool IsLoaded() const { return GetScene() != nullptr; }
    // Lets a held-back scene load finish; the returned operation completes with it.
    std::shared_ptr<AsyncOperation> ActivateAsync() const;
};

} // namespace engine
