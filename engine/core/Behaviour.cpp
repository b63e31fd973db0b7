#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

MonoBehaviour::MonoBehaviour() { Engine::Current().RegisterBehaviour(this); }

MonoBehaviour::~MonoBehaviour()
{
    if (Engine::HasCurrent()) Engine::Current().UnregisterBehaviour(this);
}

void MonoBehaviour::SetEnabled(bool enabled)
{
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (GetGameObject()) Engine::Current().EnabledChanged(this);
}

bool MonoBehaviour::IsActiveAndEnabled() const
{
    return _enabled && GetGameObject() && GetGameObject()->ActiveInHierarchy();
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine)
{
    if (!routine.Valid()) return {};
    if (!IsAlive() || IsDestroying() || !GetGameObject()->ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the the game object '" + Name() + "' is inactive!");
        return {};
    }
    auto run = std::make_shared<detail::RoutineRun>();
    run->owner = this;
    run->ownerAlive = GetAnchor();
    run->stack.push_back(routine.Release());
    Engine::Current().AddRoutine(run);
    return Coroutine(run);
}

void MonoBehaviour::StopCoroutine(const Coroutine& coroutine)
{
    if (coroutine.Run() && coroutine.Run()->owner == this) Engine::Current().StopRoutine(coroutine.Run().get());
}

void MonoBehaviour::StopAllCoroutines() { Engine::Current().StopRoutinesOf(this); }

void MonoBehaviour::Invoke(const std::string& method, float delaySeconds)
{
    InvokeRepeating(method, delaySeconds, -1.0f);
}

void MonoBehaviour::InvokeRepeating(const std::string& method, float delaySeconds, float repeatRate)
{
    if (!HasMethod(method)) {
        Log::Error("Trying to Invoke method: " + Name() + "." + method + " couldn't be called.");
        return;
    }
    Engine::Current().AddInvocation({Ref<MonoBehaviour>(this), method, Time::TimeSinceStart() + delaySeconds, repeatRate});
}

void MonoBehaviour::CancelInvoke() { Engine::Current().CancelInvocations(this, nullptr); }
void MonoBehaviour::CancelInvoke(const std::string& method) { Engine::Current().CancelInvocations(this, &method); }
bool MonoBehaviour::IsInvoking(const std::string& method) const
{
    return Engine::Current().HasInvocation(this, &method);
}
bool MonoBehaviour::IsInvoking() const { return Engine::Current().HasInvocation(this, nullptr); }

void MonoBehaviour::RegisterMethod(const std::string& name, std::function<void()> method)
{
    _methods[name] = std::move(method);
}

bool MonoBehaviour::CallMethod(const std::string& name)
{
    auto it = _methods.find(name);
    if (it == _methods.end()) return false;
    auto method = it->second; // the call may re-register
    method();
    return true;
}

bool MonoBehaviour::HasMethod(const std::string& name) const { return _methods.count(name) != 0; }

} // namespace engine
