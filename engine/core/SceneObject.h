#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A component type with a kind bit of its own (see ComponentKinds), found without a cast.
template <class T>
concept KindTaggedComponent = requires {
    T::kComponentKind;
    typename T::ComponentKindOf;
} && std::is_same_v<typename T::ComponentKindOf, T>;

class Scene;
class Transform;
class Behaviour;

// A named object in a scene with a transform and components. Created with SceneObject::Create
// (in the scene being loaded, else the active scene) and owned by that scene.
class SceneObject final : public Object {
public:
    static SceneObject* Create(std::string name = "SceneObject", Transform* parent = nullptr);
    // Creates the object with a transform of type T (a rect transform for interface objects).
    template <class TTransform>
    static SceneObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~SceneObject() override;

    Transform* GetTransform() const { return _transform; }
    Scene* GetScene() const { return _scene; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    // Kept current by every change of an active flag or a parent, so asking costs nothing
    // however deep the object sits.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Grows with every change of a parent, an active flag, an enabled switch or the components
    // of any object, so that what is found by walking up the hierarchy (whether an object is
    // active, which masks clip a graphic) can be kept until it changes.
    static std::uint64_t StructureVersion() { return s_structureVersion; }
    static void StructureChanged() { ++s_structureVersion; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const
    {
        using U = std::remove_const_t<T>;
        if constexpr (KindTaggedComponent<U>) {
            for (auto& c : _components)
                if (c->IsKind(U::kComponentKind)) return static_cast<U*>(c.get());
        } else {
            for (auto& c : _components)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const
    {
        using U = std::remove_const_t<T>;
        std::vector<T*> out;
        if constexpr (KindTaggedComponent<U>) {
            for (auto& c : _components)
                if (c->IsKind(U::kComponentKind)) out.push_back(static_cast<U*>(c.get()));
        } else {
            for (auto& c : _components)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Calls `f(T*)` for each component of type T, in order, without making a list.
    template <class T, class F> void ForEachComponent(F&& f) const
    {
        using U = std::remove_const_t<T>;
        for (auto& c : _components) {
            if constexpr (KindTaggedComponent<U>) {
                if (c->IsKind(U::kComponentKind)) f(static_cast<U*>(c.get()));
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                f(t);
            }
        }
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Calls the operation registered under `method` on every behaviour of this object.
    void SendMessage(const std::string& method);

    static SceneObject* Find(const std::string& name);
    static SceneObject* FindWithTag(const std::string& tag);
    static std::vector<SceneObject*> FindSceneObjectsWithTag(const std::string& tag);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Every object in this object's subtree, itself first (depth first, in sibling order).
    void CollectHierarchy(std::vector<SceneObject*>& out, bool includeInactive = true);

protected:
    SceneObject* OwnerSceneObject() override { return this; }

private:
    friend class Engine;
    friend class Object;
    friend class Scene;
    friend class Transform;
    friend class SceneManager;
    SceneObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    static std::vector<SceneObject*> AllObjects(bool includeInactive);
    void ChangeScene(Scene* scene);
    // Sets this object's answer, and those of the objects below it, from its parent's; stops
    // below an object whose answer stays as it was.
    void RefreshActiveInHierarchy();

    static inline std::uint64_t s_structureVersion = 1;

    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    size_t _indexInScene = 0; // its slot in the scene's list
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace engine

#include "engine/core/SceneObject.inl"
