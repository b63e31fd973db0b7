#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <string>

namespace engine {

class SceneObject;

namespace detail {
// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct Anchor {
    bool alive = true;
};
} // namespace detail

// Base of every scene object (scene objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return _instanceId; }
    const std::string& Name() const;
    void SetName(std::string name);
    // True once Destroy was asked for (the object still exists until the end of the frame).
    bool IsDestroying() const { return _destroying; }
    bool IsAlive() const { return _anchor->alive; }
    const std::shared_ptr<detail::Anchor>& GetAnchor() const { return _anchor; }

    // Called once when the object is destroyed (after OnDestroy), also when it never woke.
    int AddDestroyedCallback(std::function<void()> callback);
    void RemoveDestroyedCallback(int id);

    // Destroys a scene object (with its children) or a component at the end of the frame,
    // or after `delay` seconds of scaled time.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys at once; the object reads null through every Ref when this returns.
    static void DestroyImmediate(Object* object);
    // Moves a root scene object (and its children) into the scene that survives scene loads.
    static void KeepAcrossSceneLoads(Object* object);

protected:
    virtual SceneObject* OwnerSceneObject() = 0;

private:
    friend class Engine;
    friend class SceneObject;
    std::shared_ptr<detail::Anchor> _anchor;
    void RaiseDestroyed();
    std::string _name;
    std::vector<std::pair<int, std::function<void()>>> _destroyedCallbacks;
    int _instanceId;
    bool _destroying = false;
};

} // namespace engine
