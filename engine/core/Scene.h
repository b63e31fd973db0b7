#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: it owns its scene objects (the flat list, in creation order). A taken object
// leaves a hole, closed up once holes are half the list, so that tearing down a large scene is
// not a search per object.
class Scene {
public:
    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    std::vector<SceneObject*> GetRootSceneObjects() const;
    int ObjectCount() const { return int(_objects.size() - _holes); }

    Scene(std::string name, int buildIndex, int handle);
    ~Scene();

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Engine;
    std::unique_ptr<SceneObject> Take(SceneObject* object);
    void Adopt(std::unique_ptr<SceneObject> object);

    std::string _name;
    int _buildIndex;
    int _handle;
    bool _loaded = false;
    std::vector<std::unique_ptr<SceneObject>> _objects; // null where one was taken
    size_t _holes = 0;
};

} // namespace engine
