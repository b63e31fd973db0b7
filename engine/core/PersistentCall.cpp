/*
 * Carries out calls wired in documents: the target is resolved when the call runs, the registry
 * finds the method by name, and the stored function receives the whole call to pick its argument
 * from.
 */
#include "engine/core/PersistentCall.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace detail {
// Tries the object itself, then a scene object's components in order, then a component's own scene
// object; null when none fits.
Object* FitObject(Object* object, bool (*fits)(Object*))
{
    if (!object || fits(object)) return object;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object))
        for (auto& c : sceneObject->Components())
            if (fits(c.get())) return c.get();
    if (auto* component = dynamic_cast<Component*>(object))
        if (fits(component->GetSceneObject())) return component->GetSceneObject();
    return nullptr;
}
} // namespace detail

bool PersistentCall::Invoke() const
{
    Object* to = target.Get();
    if (!to) {
        Log::Error("A wired call to \"" + method + "\" has no target (destroyed, or never set)");
        return false;
    }
    if (!Engine::HasCurrent()) return false;
    // FindMethod reports here which component has the method, since the target may be a scene
    // object.
    Component* runsOn = nullptr;
    const PersistentMethod* m = Engine::Current().GetRegistry().FindMethod(*to, method, &runsOn);
    if (!m) {
        Log::Error("\"" + to->Name() + "\" has no method \"" + method + "\" registered for documents");
        return false;
    }
    m->invoke(*runsOn, *this);
    return true;
}

} // namespace engine
