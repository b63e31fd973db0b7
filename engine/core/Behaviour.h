#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A component with an enabled switch and the frame life cycle. Game code derives from it and
// overrides the calls it needs:
//   Awake      once, when the object is first active (before any OnEnable)
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update
//   Update / LateUpdate / FixedUpdate   every frame (fixed step) while active and enabled
//   OnDisable  each time it stops being active and enabled (also before destruction)
//   OnDestroy  once, when destroyed (only if Awake ran)
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Frame-stepped routines run on this behaviour; they stop when its scene object is
    // deactivated or it is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls of an operation by its registered name (see RegisterMethod).
    void Invoke(const std::string& method, float delaySeconds);
    void InvokeRepeating(const std::string& method, float delaySeconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;

    // Names an operation so that Invoke, SendMessage and animation events can call it.
    void RegisterMethod(const std::string& name, std::function<void()> method);
    bool CallMethod(const std::string& name);
    bool HasMethod(const std::string& name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Reaching one of these three marks the behaviour as without it, and the frame loop stops
    // calling it (an override that calls the engine's own is never written).
    virtual void Update() { _withoutPhase |= kWithoutUpdate; }
    virtual void LateUpdate() { _withoutPhase |= kWithoutLateUpdate; }
    virtual void FixedUpdate() { _withoutPhase |= kWithoutFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class SceneObject;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false; // OnEnable ran and OnDisable has not yet
    static constexpr unsigned char kWithoutUpdate = 1, kWithoutLateUpdate = 2, kWithoutFixedUpdate = 4;
    unsigned char _withoutPhase = 0;
    // Where each of the engine's lists holds it (all, unstarted, then the three phases).
    size_t _engineSlots[5] = {};
    std::unordered_map<std::string, std::function<void()>> _methods;
};

} // namespace engine
