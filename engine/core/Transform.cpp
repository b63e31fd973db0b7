#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// A world point in `space`'s own terms. Scaled to nothing on an axis, every place on it is the
// space's own, so the point takes that axis' origin: a plate growing from nothing shows the piece
// put on it where it was put (no inverse of its matrix exists).
Vector3 PointIn(const Transform& space, Vector3 p)
{
    constexpr float kNothing = 1e-6f;
    const Vector3 s = space.LossyScale();
    if (std::fabs(s.x) > kNothing && std::fabs(s.y) > kNothing && std::fabs(s.z) > kNothing)
        return space.WorldToLocalMatrix().MultiplyPoint(p);
    const Vector3 turned = Quaternion::Inverse(space.Rotation()) * (p - space.Position());
    auto unscaled = [](float v, float scale) { return std::fabs(scale) > kNothing ? v / scale : 0.0f; };
    return {unscaled(turned.x, s.x), unscaled(turned.y, s.y), unscaled(turned.z, s.z)};
}

} // namespace

Transform::~Transform()
{
    SceneObject::StructureChanged();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (Transform* child : _children) {
        child->_parent = nullptr;
        child->ForgetWorld();
        if (SceneObject* object = child->GetSceneObject()) object->RefreshActiveInHierarchy();
    }
}

void Transform::ForgetWorld()
{
    if (!_worldKnown) return; // nothing below is known either
    std::vector<Transform*> pending{this};
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        if (!t->_worldKnown) continue;
        t->_worldKnown = false;
        for (Transform* child : t->_children) pending.push_back(child);
    }
}

void Transform::NotifyChanged()
{
    ++s_geometryVersion;
    ForgetWorld();
    // Only the transform that moved hears of it: what lies below keeps its own local place (a
    // rect transform's anchored position follows from its parent's rectangle, which a move
    // leaves as it is), and its world values are worked out again when asked. A scrolled list
    // of thousands of objects costs one call, not one per object below.
    OnTransformChanged();
}

void Transform::SetLocalPosition(Vector3 p)
{
    _localPosition = p;
    NotifyChanged();
}

void Transform::SetLocalRotation(Quaternion q)
{
    _localRotation = q.Normalized();
    NotifyChanged();
}

void Transform::SetLocalScale(Vector3 s)
{
    _localScale = s;
    NotifyChanged();
}

void Transform::KnowWorld() const
{
    if (_worldKnown) return;
    // From the nearest known ancestor (or the root) down, without recursion: a parent chain may
    // be deeper than the thread's stack allows. Most asks find the parent known already.
    auto know = [](const Transform& t) {
        const Matrix4x4 local = Matrix4x4::TRS(t._localPosition, t._localRotation, t._localScale);
        if (const Transform* p = t._parent) {
            t._worldMatrix = p->_worldMatrix * local;
            t._worldRotation = (p->_worldRotation * t._localRotation).Normalized();
            t._worldScale = Vector3::Scale(t._localScale, p->_worldScale);
        } else {
            t._worldMatrix = local;
            t._worldRotation = t._localRotation;
            t._worldScale = t._localScale;
        }
        t._worldKnown = true;
    };
    if (!_parent || _parent->_worldKnown) return know(*this);
    std::vector<const Transform*> unknown;
    for (const Transform* t = this; t && !t->_worldKnown; t = t->_parent) unknown.push_back(t);
    for (auto it = unknown.rbegin(); it != unknown.rend(); ++it) know(**it);
}

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    KnowWorld();
    return _worldMatrix;
}

Vector3 Transform::Position() const
{
    return _parent ? _parent->LocalToWorldMatrix().MultiplyPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 p)
{
    SetLocalPosition(_parent ? PointIn(*_parent, p) : p);
}

Quaternion Transform::Rotation() const
{
    if (!_parent) return _localRotation;
    KnowWorld();
    return _worldRotation;
}

void Transform::SetRotation(Quaternion q)
{
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * q : q);
}

Vector3 Transform::LossyScale() const
{
    if (!_parent) return _localScale;
    KnowWorld();
    return _worldScale;
}

void Transform::Translate(Vector3 delta, Space space)
{
    if (space == Space::World) SetPosition(Position() + delta);
    else SetPosition(Position() + TransformDirection(delta));
}

void Transform::Rotate(Vector3 eulers, Space space)
{
    Quaternion r = Quaternion::Euler(eulers);
    if (space == Space::Self) SetLocalRotation(_localRotation * r);
    else SetRotation(r * Rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) { SetRotation(Quaternion::LookRotation(target - Position(), up)); }

Transform* Transform::Root() const
{
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

void Transform::AttachTo(Transform* parent)
{
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        _parent->OnChildrenChanged();
    }
    _parent = parent;
    ForgetWorld(); // at once: what runs below may already ask where it now stands
    SceneObject::StructureChanged();
    if (parent) {
        parent->_children.push_back(this);
        parent->OnChildrenChanged();
        if (parent->GetSceneObject()->GetScene() != GetSceneObject()->GetScene())
            GetSceneObject()->ChangeScene(parent->GetSceneObject()->GetScene());
    }
    if (SceneObject* object = GetSceneObject()) object->RefreshActiveInHierarchy();
    OnParentChanged();
    NotifyChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == _parent || parent == this) return;
    // No cycles; a transform with nothing below it cannot be above the new parent.
    if (parent && !_children.empty() && parent->IsChildOf(this)) return;
    SceneObject* obj = GetSceneObject();
    bool wasActive = obj->ActiveInHierarchy();
    if (worldPositionStays) {
        Vector3 pos = Position();
        Quaternion rot = Rotation();
        Vector3 lossy = LossyScale();
        AttachTo(parent);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        _localScale = {div(lossy.x, parentScale.x), div(lossy.y, parentScale.y), div(lossy.z, parentScale.z)};
        _localRotation = parent ? (Quaternion::Inverse(parent->Rotation()) * rot).Normalized() : rot;
        _localPosition = parent ? PointIn(*parent, pos) : pos;
        NotifyChanged();
    } else {
        AttachTo(parent);
    }
    bool nowActive = obj->ActiveInHierarchy();
    if (wasActive != nowActive) Engine::Current().ActivationChanged(obj, nowActive);
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= int(_children.size())) return nullptr;
    return _children[size_t(index)];
}

Transform* Transform::Find(const std::string& path) const
{
    // Every child whose name matches the path's next segment is tried, first child first;
    // kept on a stack of its own, as the path may be as long as a deep chain.
    struct Step {
        const Transform* at;
        size_t offset; // where the rest of the path begins
    };
    std::vector<Step> pending{{this, 0}};
    while (!pending.empty()) {
        Step step = pending.back();
        pending.pop_back();
        size_t slash = path.find('/', step.offset);
        std::string_view head = std::string_view(path).substr(step.offset, slash == std::string::npos ? std::string::npos : slash - step.offset);
        const auto& children = step.at->_children;
        if (slash == std::string::npos) {
            for (Transform* child : children)
                if (child->GetSceneObject()->Name() == head) return child;
            continue;
        }
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->GetSceneObject()->Name() == head) pending.push_back({*it, slash + 1});
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* parent) const
{
    for (const Transform* t = this; t; t = t->_parent)
        if (t == parent) return true;
    return false;
}

int Transform::GetSiblingIndex() const
{
    if (!_parent) {
        auto roots = GetSceneObject()->GetScene()->GetRootSceneObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == GetSceneObject()) return int(i);
        return 0;
    }
    auto& s = _parent->_children;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!_parent) return;
    auto& s = _parent->_children;
    const auto was = std::find(s.begin(), s.end(), this) - s.begin();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
    if (index != was) SceneObject::StructureChanged(); // the order children are drawn and hit in
    _parent->OnChildrenChanged();
}

void Transform::SetAsLastSibling()
{
    if (_parent) SetSiblingIndex(int(_parent->_children.size()));
}

void Transform::DetachChildren()
{
    auto children = _children;
    for (Transform* c : children) c->SetParent(nullptr, true);
}

} // namespace engine
