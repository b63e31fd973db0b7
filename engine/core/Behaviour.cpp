/*
 * Gives game components their enabled switch, routines and delayed calls by name, with the running
 * Engine doing the scheduling. A behaviour keeps just its flag and its table of named methods; the
 * engine's lists hold it from construction to destruction, and routines and invocations are handed
 * over for the engine to step. An operation must be registered under its name before it can be
 * invoked.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Behaviour::Behaviour() { Engine::Current().RegisterBehaviour(this); }

Behaviour::~Behaviour()
{
    // Current() throws when no engine exists, and a throw out of a destructor ends the process, so
    // a behaviour that outlives its engine skips this.
    if (Engine::HasCurrent()) Engine::Current().UnregisterBehaviour(this);
}

void Behaviour::SetEnabled(bool enabled)
{
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Moves the structure version, which makes the engine read its behaviour lists through again;
    // without it a frame would keep to its remembered places and miss a behaviour just switched
    // on.
    SceneObject::StructureChanged();
    if (GetSceneObject()) Engine::Current().EnabledChanged(this);
}

bool Behaviour::IsActiveAndEnabled() const
{
    return _enabled && GetSceneObject() && GetSceneObject()->ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    if (!routine.Valid()) return {};
    // The enabled flag is not tested: a disabled behaviour on an active object can still start
    // routines.
    if (!IsAlive() || IsDestroying() || !GetSceneObject()->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the scene object '" + Name() + "' is inactive!");
        return {};
    }
    auto run = std::make_shared<detail::RoutineRun>();
    run->owner = this;
    run->ownerAlive = GetAnchor();
    run->stack.push_back(routine.Release());
    Engine::Current().AddRoutine(run);
    return RoutineHandle(run);
}

void Behaviour::StopRoutine(const RoutineHandle& handle)
{
    // A handle to another behaviour's routine is ignored, as is an empty one.
    if (handle.Run() && handle.Run()->owner == this) Engine::Current().StopRoutine(handle.Run().get());
}

void Behaviour::StopAllRoutines() { Engine::Current().StopRoutinesOf(this); }

void Behaviour::Invoke(const std::string& method, float delaySeconds)
{
    InvokeRepeating(method, delaySeconds, -1.0f);
}

void Behaviour::InvokeRepeating(const std::string& method, float delaySeconds, float repeatRate)
{
    if (!HasMethod(method)) {
        Log::Error("Trying to Invoke method: " + Name() + "." + method + " couldn't be called.");
        return;
    }
    // The due time is absolute: a delay of 2.5 asked for at 10 s falls due at 12.5 s.
    Engine::Current().AddInvocation({Ref<Behaviour>(this), method, Time::TimeSinceStart() + delaySeconds, repeatRate});
}

void Behaviour::CancelInvoke() { Engine::Current().CancelInvocations(this, nullptr); }
void Behaviour::CancelInvoke(const std::string& method) { Engine::Current().CancelInvocations(this, &method); }
bool Behaviour::IsInvoking(const std::string& method) const
{
    return Engine::Current().HasInvocation(this, &method);
}
bool Behaviour::IsInvoking() const { return Engine::Current().HasInvocation(this, nullptr); }

void Behaviour::RegisterMethod(const std::string& name, std::function<void()> method)
{
    _methods[name] = std::move(method);
}

bool Behaviour::CallMethod(const std::string& name)
{
    auto it = _methods.find(name);
    if (it == _methods.end()) return false;
    auto method = it->second; // the call may re-register
    method();
    return true;
}

bool Behaviour::HasMethod(const std::string& name) const { return _methods.count(name) != 0; }

} // namespace engine
