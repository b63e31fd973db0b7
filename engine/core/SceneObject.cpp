/*
 * Builds scene objects, keeps their active state current and walks the hierarchy for searches and
 * scene moves. A new object goes into its parent's scene, or the engine's creation scene without
 * one, and that scene owns it. The name and tag searches share AllObjects, which starts at the
 * scenes' roots and lets CollectHierarchy descend. Changes to activity or components also raise
 * the structure version, so answers cached against it expire.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <vector>

namespace engine {

SceneObject* SceneObject::Create(std::string name, Transform* parent)
{
    return new SceneObject(std::move(name), std::make_unique<Transform>(), parent);
}

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent)
{
    SetName(std::move(name));
    Engine& engine = Engine::Current();
    Scene* scene = parent ? parent->GetSceneObject()->GetScene() : &engine.CreationScene();
    _scene = scene;
    // The scene's list owns the object from here on, so Create hands its caller a plain pointer
    // that must not be deleted.
    scene->Adopt(std::unique_ptr<SceneObject>(this));
    transform->_sceneObject = this;
    _transform = transform.get();
    _components.push_back(std::move(transform));
    if (parent) _transform->AttachTo(parent);
}

SceneObject::~SceneObject()
{
    // Components go in reverse order of adding; the transform last.
    StructureChanged();
    while (!_components.empty()) _components.pop_back();
}

void SceneObject::RefreshActiveInHierarchy()
{
    // An object's answer depends only on its own flag and its parent's answer: where an answer
    // stays, nothing below it changes. A stack of its own, since a parent chain may be far
    // deeper than the thread's stack allows recursion.
    std::vector<SceneObject*> pending{this};
    while (!pending.empty()) {
        SceneObject* object = pending.back();
        pending.pop_back();
        Transform* parent = object->_transform ? object->_transform->Parent() : nullptr;
        const bool active = object->_activeSelf && (!parent || parent->GetSceneObject()->_activeInHierarchy);
        // Example: A is switched on and its child B has its own flag off. B is looked at, its
        // answer stays false, and B's children are never pushed.
        if (active == object->_activeInHierarchy) continue;
        object->_activeInHierarchy = active;
        if (!object->_transform) continue;
        for (Transform* child : object->_transform->Children())
            if (SceneObject* below = child->GetSceneObject()) pending.push_back(below);
    }
}

void SceneObject::SetActive(bool active)
{
    if (_activeSelf == active) return;
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    StructureChanged();
    RefreshActiveInHierarchy();
    bool now = ActiveInHierarchy();
    // The engine hears only of a change in the effective state. Under an inactive parent the flag
    // flips, but was and now are both false, so nothing is reported.
    if (was != now) Engine::Current().ActivationChanged(this, now);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->_sceneObject = this;
    _components.push_back(std::move(component));
    StructureChanged();
    // Comes last, so that by the time the engine learns of the component its owner is set and
    // GetComponent on the object can find it.
    Engine::Current().ComponentAdded(raw);
    return raw;
}

void SceneObject::SendMessage(const std::string& method)
{
    bool found = false;
    // GetComponents returns a list of its own, so a method that adds components does not disturb
    // this loop. The |= still makes the call after an earlier behaviour has answered.
    for (auto* b : GetComponents<Behaviour>()) found |= b->CallMethod(method);
    if (!found) Log::Warning("SendMessage " + method + " has no receiver on " + Name());
}

void SceneObject::CollectHierarchy(std::vector<SceneObject*>& out, bool includeInactive)
{
    // Depth first, parents before children, children in order; a stack of its own, since a
    // parent chain may be far deeper than the thread's stack allows recursion.
    std::vector<SceneObject*> pending{this};
    while (!pending.empty()) {
        SceneObject* object = pending.back();
        pending.pop_back();
        // Tests the object's own flag, and skipping it drops its whole subtree. Parents above the
        // starting object are not consulted; starting from a root, as AllObjects does, there are
        // none to miss.
        if (!includeInactive && !object->_activeSelf) continue;
        out.push_back(object);
        const auto& children = object->_transform->Children();
        // Pushed in reverse because the stack pops the last one first: children a, b, c go in as
        // c, b, a and come out in sibling order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back((*it)->GetSceneObject());
    }
}

std::vector<SceneObject*> SceneObject::AllObjects(bool includeInactive)
{
    std::vector<SceneObject*> out;
    Engine& e = Engine::Current();
    auto visit = [&](Scene* scene) {
        if (!scene) return;
        for (auto* root : scene->GetRootSceneObjects()) {
            std::vector<SceneObject*> tree;
            root->CollectHierarchy(tree, includeInactive);
            for (auto* obj : tree)
                if (obj->IsAlive() && !obj->IsDestroying()) out.push_back(obj);
        }
    };
    // Loaded scenes come first, in list order, and the don't-destroy scene last, which decides the
    // match Find and FindWithTag return when several objects qualify.
    for (auto& s : e._scenes) visit(s.get());
    visit(e._dontDestroy.get());
    return out;
}

SceneObject* SceneObject::Find(const std::string& name)
{
    // A path ("Canvas/Panel") looks from the roots down.
    if (name.find('/') != std::string::npos) {
        // Only the first slash splits: "Canvas/Panel/Button" gives the root name "Canvas" and the
        // path "Panel/Button". If one root named "Canvas" has no active match, the loop goes on to
        // the next root of that name.
        std::string first = name.substr(0, name.find('/'));
        std::string rest = name.substr(name.find('/') + 1);
        for (auto* obj : AllObjects(false))
            if (!obj->GetTransform()->Parent() && obj->Name() == first)
                if (Transform* t = obj->GetTransform()->Find(rest); t && t->GetSceneObject()->ActiveInHierarchy())
                    return t->GetSceneObject();
        return nullptr;
    }
    for (auto* obj : AllObjects(false))
        if (obj->Name() == name) return obj;
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(const std::string& tag)
{
    for (auto* obj : AllObjects(false))
        if (obj->_tag == tag) return obj;
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindSceneObjectsWithTag(const std::string& tag)
{
    std::vector<SceneObject*> out;
    for (auto* obj : AllObjects(false))
        if (obj->_tag == tag) out.push_back(obj);
    return out;
}

void SceneObject::ChangeScene(Scene* scene)
{
    std::vector<SceneObject*> tree;
    // Inactive objects are included, so no part of the tree stays behind in the old scene. Parents
    // are listed before children, so the new scene's back-to-front teardown still reaches the
    // children first.
    CollectHierarchy(tree, true);
    for (auto* obj : tree) {
        if (obj->_scene == scene) continue;
        // _scene must still name the old scene here, since it tells whose list gives the object
        // up; Adopt then assigns a new slot.
        scene->Adopt(obj->_scene->Take(obj));
        obj->_scene = scene;
    }
}

// Null until Attach or the object's constructor sets the owner; Tag and CompareTag below need an
// owner already set.
Transform* Component::GetTransform() const { return _sceneObject ? _sceneObject->GetTransform() : nullptr; }
const std::string& Component::Tag() const { return _sceneObject->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return _sceneObject->CompareTag(tag); }

} // namespace engine
