#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: it owns its game objects (the flat list, in creation order).
class Scene {
public:
    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int ObjectCount() const { return int(_objects.size()); }

    Scene(std::string name, int buildIndex, int handle);
    ~Scene();

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    std::unique_ptr<GameObject> Take(GameObject* object);
    void Adopt(std::unique_ptr<GameObject> object);

    std::string _name;
    int _buildIndex;
    int _handle;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

} // namespace engine
