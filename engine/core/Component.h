#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

// Kinds of component that the per-frame walks look for. A component carries the bit of every
// such kind it is (set by that kind's constructor), so that finding one on an object is a bit
// test instead of a dynamic cast. A kind's class names itself as ComponentKindOf, so that its
// subclasses are still found by cast (GetComponent<Image> is not GetComponent<Graphic>).
namespace ComponentKinds {
inline constexpr std::uint32_t Graphic = 1u << 0;
inline constexpr std::uint32_t Canvas = 1u << 1;
inline constexpr std::uint32_t CanvasGroup = 1u << 2;
inline constexpr std::uint32_t Mask = 1u << 3;
inline constexpr std::uint32_t RectMask2D = 1u << 4;
inline constexpr std::uint32_t Shadow = 1u << 5;
} // namespace ComponentKinds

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
    // The ComponentKinds bits of what this component is.
    std::uint32_t Kinds() const { return _kinds; }
    bool IsKind(std::uint32_t kind) const { return (_kinds & kind) != 0; }

protected:
    SceneObject* OwnerSceneObject() override { return _sceneObject; }
    void AddKind(std::uint32_t kind) { _kinds |= kind; }

private:
    friend class SceneObject;
    friend class Registry;
    SceneObject* _sceneObject = nullptr;
    std::string _registeredTypeName;
    std::uint32_t _kinds = 0;
};

} // namespace engine
