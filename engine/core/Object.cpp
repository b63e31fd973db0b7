/*
 * Gives objects their identity, name and destruction notices. Each object owns a share of an
 * anchor that outlives it, and its destructor clears the flag there, which lets holders of the
 * anchor see that it is gone. Requests to destroy are checked for null and dead objects here, then
 * handed to the current Engine.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : _anchor(std::make_shared<detail::Anchor>()), _instanceId(g_nextInstanceId++) {}

Object::~Object() { _anchor->alive = false; }

const std::string& Object::Name() const
{
    auto* self = const_cast<Object*>(this);
    SceneObject* obj = self->OwnerSceneObject();
    // An object with a separate owner shares the owner's name. The comparison stops an object that
    // is its own owner from calling itself forever.
    if (obj && obj != static_cast<Object*>(self)) return obj->Name();
    return _name;
}

void Object::SetName(std::string name)
{
    SceneObject* obj = OwnerSceneObject();
    if (obj && obj != static_cast<Object*>(this)) obj->SetName(std::move(name));
    else _name = std::move(name);
}

int Object::AddDestroyedCallback(std::function<void()> callback)
{
    static int nextId = 1;
    int id = nextId++;
    _destroyedCallbacks.emplace_back(id, std::move(callback));
    return id;
}

void Object::RemoveDestroyedCallback(int id)
{
    // The entry stays in the list with an empty function, which RaiseDestroyed skips.
    for (auto& [cid, cb] : _destroyedCallbacks)
        if (cid == id) cb = nullptr;
}

void Object::RaiseDestroyed()
{
    // Callbacks added while these run (by one of them) run in the same pass.
    while (!_destroyedCallbacks.empty()) {
        // The list is moved out first because a callback may add another, and growing the vector
        // being walked would invalidate the loop.
        auto callbacks = std::move(_destroyedCallbacks);
        _destroyedCallbacks.clear();
        for (auto& [id, cb] : callbacks) {
            if (!cb) continue;
            try {
                cb();
            } catch (const std::exception& e) {
                // A std::exception from one callback is logged and the remaining ones still run.
                Log::Error(std::string("Exception in destroy callback of '") + Name() + "': " + e.what());
            }
        }
    }
}

void Object::Destroy(Object* object, float delay)
{
    if (!object || !object->IsAlive()) return;
    Engine::Current().RequestDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object)
{
    if (!object || !object->IsAlive()) return;
    Engine::Current().DestroyNow(object);
}

void Object::KeepAcrossSceneLoads(Object* object)
{
    if (!object || !object->IsAlive()) return;
    SceneObject* obj = object->OwnerSceneObject();
    if (!obj) return;
    Transform* root = obj->GetTransform()->Root();
    if (root != obj->GetTransform()) Log::Warning("KeepAcrossSceneLoads only works for root SceneObjects: " + obj->Name());
    // The root is what moves, even when a child was passed in and the warning was logged.
    root->GetSceneObject()->ChangeScene(Engine::Current().DontDestroyScene());
}

} // namespace engine
