#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

// Something attached to a scene object. Behaviours add an enabled switch and the life cycle.
class Component : public Object {
public:
    SceneObject* GetSceneObject() const { return _sceneObject; }
    Transform* GetTransform() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // The component's type name as registered for scene documents ("" when unregistered).
    virtual const char* TypeName() const { return ""; }
    // The registered name this component was made through (scene documents, copies); empty
    // when it was added in code.
    const std::string& RegisteredTypeName() const { return _registeredTypeName; }

protected:
    SceneObject* OwnerSceneObject() override { return _sceneObject; }

private:
    friend class SceneObject;
    friend class Registry;
    SceneObject* _sceneObject = nullptr;
    std::string _registeredTypeName;
};

} // namespace engine
