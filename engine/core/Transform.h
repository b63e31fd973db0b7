#pragma once
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale relative to the parent, and the place in the hierarchy.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return LocalToWorldMatrix().MultiplyVector(v); }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulers, Space space = Space::Self);
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());

    Transform* Parent() const { return _parent; }
    Transform* Root() const;
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return int(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* parent) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Grows with every change of any transform's place, turn, scale, parent or (for a rect
    // transform) rectangle, so that what is worked out from them can be kept until it changes.
    static std::uint64_t GeometryVersion() { return s_geometryVersion; }
    static void GeometryChanged() { ++s_geometryVersion; }

protected:
    // Called after the local position, rotation, scale or parent changed.
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    void NotifyChanged();

private:
    friend class SceneObject;
    friend class Scene;
    void AttachTo(Transform* parent);
    // Works out the world matrix, rotation and scale of this transform and of the ancestors whose
    // own are not known, from the nearest known one down: each is worked out once per change.
    void KnowWorld() const;
    // The world values of this transform and of every one below it are to be worked out again.
    void ForgetWorld();

    static inline std::uint64_t s_geometryVersion = 1;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    // Known only while nothing above or at this transform moved since they were worked out; a
    // known transform's ancestors are known too, so forgetting stops where it finds none.
    mutable Matrix4x4 _worldMatrix;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale;
    mutable bool _worldKnown = false;
};

} // namespace engine
