#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"

#include <cxxabi.h>
#include <cstdlib>
#include <string>
#include <typeinfo>

namespace PelloMi {

// The short (unqualified) name of a type, as singleton objects are named after it.
std::string ShortTypeName(const std::type_info& type);

// Base of scene components kept once per run: T derives from ComponentSingleton<T> and is
// reached through Instance(). The instance is found in the loaded scenes or created, survives
// scene loads, and once destroyed is never created again. Duplicates destroy themselves.
// A run is the engine's life: what the singleton has been through is kept with the engine, so
// a new engine in the same process (a restart, the next test) starts it afresh.
template <class T>
class ComponentSingleton : public engine::Behaviour {
public:
    static T* Instance()
    {
        auto& s = State();
        if (T* live = s.instance.Get()) return live;
        if (s.isDestroyed) return nullptr;
        s.instance = FindExistingInstance();
        if (!s.instance) s.instance = CreateNewInstance();
        return s.instance.Get();
    }
    static bool IsAwakened() { return State().isAwakened; }
    static bool IsStarted() { return State().isStarted; }
    static bool IsDestroyed() { return State().isDestroyed; }

protected:
    virtual void OnAwakened() {}
    virtual void OnStarted() {}
    virtual void OnDestroyed() {}

    void Awake() override
    {
        auto& s = State();
        T* self = GetSceneObject()->template GetComponent<T>();
        if (!s.instance) {
            s.instance = self;
            engine::Object::KeepAcrossSceneLoads(GetSceneObject());
        } else if (self != s.instance.Get()) {
            engine::Object::Destroy(self);
            return;
        }
        if (!s.isAwakened) {
            OnAwakened();
            s.isAwakened = true;
        }
    }

    void Start() override
    {
        auto& s = State();
        if (!s.isStarted) {
            OnStarted();
            s.isStarted = true;
        }
    }

    void OnDestroy() override
    {
        auto& s = State();
        if (static_cast<engine::Behaviour*>(s.instance.Get()) != this) return;
        s.isDestroyed = true;
        OnDestroyed();
    }

private:
    static T* FindExistingInstance() { return engine::SceneObject::FindObjectOfType<T>(); }
    static T* CreateNewInstance()
    {
        auto* obj = engine::SceneObject::Create("__" + ShortTypeName(typeid(T)) + " (Singleton)");
        return obj->template AddComponent<T>();
    }

    struct Lifecycle {
        engine::Ref<T> instance;
        bool isAwakened = false;
        bool isStarted = false;
        bool isDestroyed = false;
    };
    // The current engine's record of T; without an engine, one that nothing has happened to.
    static Lifecycle& State()
    {
        if (engine::Engine::HasCurrent()) return engine::Engine::Current().template Service<Lifecycle>();
        static Lifecycle none;
        none = {};
        return none;
    }
};

} // namespace PelloMi
