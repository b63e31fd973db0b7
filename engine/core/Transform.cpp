#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <vector>

namespace engine {

Transform::~Transform()
{
    SceneObject::StructureChanged();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (Transform* child : _children) child->_parent = nullptr;
}

void Transform::NotifyChanged()
{
    ++s_geometryVersion;
    // Only the transform that moved hears of it: what lies below keeps its own local place (a
    // rect transform's anchored position follows from its parent's rectangle, which a move
    // leaves as it is), and world matrices are kept by the geometry version. A scrolled list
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

namespace {

// Calls `visit` for each transform from the root down to `t`, without recursion. World matrices
// and rotations are asked for every drawn object each frame: a usual chain stays in a buffer on
// the stack, only a very deep one takes the heap.
template <class Visit>
void VisitFromRoot(const Transform* t, Visit&& visit)
{
    constexpr size_t kInline = 64;
    const Transform* shallow[kInline];
    std::vector<const Transform*> deep;
    size_t count = 0;
    for (; t; t = t->Parent(), ++count) {
        if (count < kInline) {
            shallow[count] = t;
            continue;
        }
        if (deep.empty()) deep.assign(shallow, shallow + kInline);
        deep.push_back(t);
    }
    const Transform* const* chain = count <= kInline ? shallow : deep.data();
    for (size_t i = count; i-- > 0;) visit(*chain[i]);
}

} // namespace

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    if (!_parent) return Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    const std::uint64_t geometry = s_geometryVersion, structure = SceneObject::StructureVersion();
    auto current = [&](const Transform* t) { return t->_worldGeometry == geometry && t->_worldStructure == structure; };
    if (current(this)) return _world;
    // Up to the nearest ancestor whose kept matrix is current (or past the root), then down
    // again keeping each: the drawn objects of a frame share their parents' matrices. With a
    // stack of its own: a parent chain may be deeper than recursion on the thread's stack allows.
    constexpr size_t kInline = 64;
    const Transform* shallow[kInline];
    std::vector<const Transform*> deep;
    size_t count = 0;
    const Transform* above = this;
    for (; above && !current(above); above = above->_parent, ++count) {
        if (count < kInline) {
            shallow[count] = above;
            continue;
        }
        if (deep.empty()) deep.assign(shallow, shallow + kInline);
        deep.push_back(above);
    }
    const Transform* const* chain = count <= kInline ? shallow : deep.data();
    Matrix4x4 m;
    bool root = above == nullptr;
    if (!root) m = above->_world;
    for (size_t i = count; i-- > 0;) {
        const Transform& t = *chain[i];
        const Matrix4x4 local = Matrix4x4::TRS(t._localPosition, t._localRotation, t._localScale);
        m = root ? local : m * local;
        root = false;
        t._world = m;
        t._worldGeometry = geometry;
        t._worldStructure = structure;
    }
    return m;
}

Vector3 Transform::Position() const
{
    return _parent ? _parent->LocalToWorldMatrix().MultiplyPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 p)
{
    SetLocalPosition(_parent ? _parent->WorldToLocalMatrix().MultiplyPoint(p) : p);
}

Quaternion Transform::Rotation() const
{
    if (!_parent) return _localRotation;
    Quaternion r;
    bool root = true;
    VisitFromRoot(this, [&](const Transform& t) {
        r = root ? t._localRotation : (r * t._localRotation).Normalized();
        root = false;
    });
    return r;
}

void Transform::SetRotation(Quaternion q)
{
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * q : q);
}

Vector3 Transform::LossyScale() const
{
    Vector3 s = _localScale;
    for (Transform* p = _parent; p; p = p->_parent) s = Vector3::Scale(s, p->_localScale);
    return s;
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
    SceneObject::StructureChanged();
    if (parent) {
        parent->_children.push_back(this);
        parent->OnChildrenChanged();
        if (parent->GetSceneObject()->GetScene() != GetSceneObject()->GetScene())
            GetSceneObject()->ChangeScene(parent->GetSceneObject()->GetScene());
    }
    OnParentChanged();
    NotifyChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == _parent || parent == this) return;
    if (parent && parent->IsChildOf(this)) return; // no cycles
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
        _localPosition = parent ? parent->WorldToLocalMatrix().MultiplyPoint(pos) : pos;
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
