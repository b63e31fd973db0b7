#pragma once
#include "engine/core/Behaviour.h"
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
template <class T>
class ComponentSingleton : public engine::Behaviour {
public:
    static T* Instance()
    {
        if (T* live = _instance.Get()) return live;
        if (_isDestroyed) return nullptr;
        _instance = FindExistingInstance();
        if (!_instance) _instance = CreateNewInstance();
        return _instance.Get();
    }
    static bool IsAwakened() { return _isAwakened; }
    static bool IsStarted() { return _isStarted; }
    static bool IsDestroyed() { return _isDestroyed; }

protected:
    virtual void OnAwakened() {}
    virtual void OnStarted() {}
    virtual void OnDestroyed() {}

    void Awake() override
    {
        T* self = GetSceneObject()->template GetComponent<T>();
        if (!_instance) {
            _instance = self;
            engine::Object::KeepAcrossSceneLoads(GetSceneObject());
        } else if (self != _instance.Get()) {
            engine::Object::Destroy(self);
            return;
        }
        if (!_isAwakened) {
            OnAwakened();
            _isAwakened = true;
        }
    }

    void Start() override
    {
        if (!_isStarted) {
            OnStarted();
            _isStarted = true;
        }
    }

    void OnDestroy() override
    {
        if (static_cast<engine::Behaviour*>(_instance.Get()) != this) return;
        _isDestroyed = true;
        OnDestroyed();
    }

private:
    static T* FindExistingInstance() { return engine::SceneObject::FindObjectOfType<T>(); }
    static T* CreateNewInstance()
    {
        auto* obj = engine::SceneObject::Create("__" + ShortTypeName(typeid(T)) + " (Singleton)");
        return obj->template AddComponent<T>();
    }

    static inline engine::Ref<T> _instance;
    static inline bool _isAwakened = false;
    static inline bool _isStarted = false;
    static inline bool _isDestroyed = false;
};

} // namespace PelloMi
