#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

// What modules and the app register at start: scene builders (by name, in build order) and
// component types by name (for scene documents).
class Registry {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using ComponentFactory = std::function<Component*(GameObject&)>;

    // Returns the build index of the scene.
    int RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    const SceneBuilder* FindScene(const std::string& name) const;
    int SceneBuildIndex(const std::string& name) const; // -1 when unknown
    const std::string* SceneNameAt(int buildIndex) const;
    int SceneCount() const { return int(_sceneOrder.size()); }

    template <class T, class G = GameObject>
    void RegisterComponent(const std::string& typeName)
    {
        RegisterComponentFactory(typeName, [](G& go) -> Component* { return go.template AddComponent<T>(); });
    }
    void RegisterComponentFactory(const std::string& typeName, ComponentFactory factory);
    const ComponentFactory* FindComponent(const std::string& typeName) const;
    std::vector<std::string> ComponentTypeNames() const;

private:
    std::map<std::string, SceneBuilder> _scenes;
    std::vector<std::string> _sceneOrder;
    std::map<std::string, ComponentFactory> _components;
};

} // namespace engine
