/*
 * Builds objects into a scene, switches them on and off, moves them between scenes and finds them
 * by name, path or tag. A scene holds its objects by unique_ptr and an object holds its components
 * the same way, while links between objects run through raw Transform pointers. The searches all
 * start from AllObjects, which walks each scene's roots depth first, so among several matches the
 * first in that order wins. Activation changes and attached components are reported to the current
 * Engine.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    // The constructor hands `this` to the scene, so the returned pointer is borrowed and the
    // caller must not delete it.
    return new GameObject(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent)
{
    SetName(std::move(name));
    Engine& engine = Engine::Current();
    // A child joins its parent's scene; only a root goes to the engine's creation scene.
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : &engine.CreationScene();
    _scene = scene;
    scene->Adopt(std::unique_ptr<GameObject>(this));
    transform->_gameObject = this;
    _transform = transform.get();
    // The transform does not go through Attach, so ComponentAdded is not called for it. Being
    // first in the list is what makes it the last one destroyed.
    _components.push_back(std::move(transform));
    if (parent) _transform->AttachTo(parent);
}

GameObject::~GameObject()
{
    // Components go in reverse order of adding; the transform last.
    while (!_components.empty()) _components.pop_back();
}

bool GameObject::ActiveInHierarchy() const
{
    for (Transform* t = _transform; t; t = t->Parent())
        if (!t->GetGameObject()->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active) return;
    // The effective state is compared before and after the flip. Under an inactive parent both are
    // false, so the flag changes but the engine is not told.
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    bool now = ActiveInHierarchy();
    if (was != now) Engine::Current().ActivationChanged(this, now);
}

Component* GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    // Called only once the owner is set and the list holds the component, so the engine sees it
    // fully attached.
    Engine::Current().ComponentAdded(raw);
    return raw;
}

void GameObject::SendMessage(const std::string& method)
{
    bool found = false;
    // `|=` does not short-circuit: every behaviour gets the call, even after one has handled it.
    for (auto* b : GetComponents<MonoBehaviour>()) found |= b->CallMethod(method);
    if (!found) Log::Warning("SendMessage " + method + " has no receiver on " + Name());
}

void GameObject::CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive)
{
    // Without includeInactive, an inactive object cuts off its whole subtree, active children
    // included.
    if (!includeInactive && !_activeSelf) return;
    out.push_back(this);
    for (Transform* child : _transform->Children()) child->GetGameObject()->CollectHierarchy(out, includeInactive);
}

std::vector<GameObject*> GameObject::AllObjects(bool includeInactive)
{
    std::vector<GameObject*> out;
    Engine& e = Engine::Current();
    auto visit = [&](Scene* scene) {
        if (!scene) return;
        for (auto* root : scene->GetRootGameObjects()) {
            std::vector<GameObject*> tree;
            root->CollectHierarchy(tree, includeInactive);
            for (auto* go : tree)
                if (go->IsAlive() && !go->IsDestroying()) out.push_back(go);
        }
    };
    for (auto& s : e._scenes) visit(s.get());
    visit(e._dontDestroy.get());
    return out;
}

GameObject* GameObject::Find(const std::string& name)
{
    // A path ("Canvas/Panel") looks from the roots down.
    if (name.find('/') != std::string::npos) {
        // "Canvas/Panel/Text" splits into "Canvas" and "Panel/Text". When several roots share the
        // first name, each is tried until one holds an active match.
        std::string first = name.substr(0, name.find('/'));
        std::string rest = name.substr(name.find('/') + 1);
        for (auto* go : AllObjects(false))
            if (!go->GetTransform()->Parent() && go->Name() == first)
                if (Transform* t = go->GetTransform()->Find(rest); t && t->GetGameObject()->ActiveInHierarchy())
                    return t->GetGameObject();
        return nullptr;
    }
    for (auto* go : AllObjects(false))
        if (go->Name() == name) return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag)
{
    for (auto* go : AllObjects(false))
        if (go->_tag == tag) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag)
{
    std::vector<GameObject*> out;
    for (auto* go : AllObjects(false))
        if (go->_tag == tag) out.push_back(go);
    return out;
}

void GameObject::ChangeScene(Scene* scene)
{
    std::vector<GameObject*> tree;
    // The tree is listed in full, inactive objects included, before ownership starts to move.
    CollectHierarchy(tree, true);
    for (auto* go : tree) {
        if (go->_scene == scene) continue;
        scene->Adopt(go->_scene->Take(go));
        // Set after the move, because Take has to be called on the old scene.
        go->_scene = scene;
    }
}

Transform* Component::GetTransform() const { return _gameObject ? _gameObject->GetTransform() : nullptr; }
const std::string& Component::Tag() const { return _gameObject->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return _gameObject->CompareTag(tag); }

} // namespace engine
