#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace GameContents::LessonTemplate {

// What a later instance of a scene singleton does when it wakes while the slot is taken.
enum class SecondInstance {
    DestroyAndStop,      // destroys its scene object and does nothing more
    DestroyFinishWaking, // destroys its scene object, then runs the rest of its wake-up work
    StayUnregistered,    // stays in the scene unregistered and runs the rest of its wake-up work
    TakeOver,            // takes the slot from the earlier one and runs the rest of its wake-up work
};

// A scene component that exists once per lesson scene and is reached through `T::Inst()`.
// The slot is a handle, so it reads empty as soon as the registered object is gone: a scene
// loaded again starts with empty slots whatever the order of destruction. `Base` is the
// component it grows from when a kit carries the class's work.
template <class T, class Base = engine::Behaviour>
class SceneSingleton : public Base {
public:
    static T* Inst() { return _inst.Get(); }
    bool IsRegistered() const { return _inst.Get() == static_cast<const T*>(this); }

protected:
    // The rule of a later instance; a class picks its own.
    virtual SecondInstance SecondInstanceRule() const { return SecondInstance::DestroyAndStop; }
    // The rest of the wake-up work, after registration (or after the rule allowed it).
    virtual void Wake() {}
    // The class's own clean-up when destroyed, before the slot is emptied.
    virtual void CleanUp() {}
    // Empties the slot, for a class whose registered instance gives way before it is destroyed.
    static void Vacate() { _inst = nullptr; }

    void Awake() override
    {
        if (!_inst) {
            _inst = static_cast<T*>(this);
            Wake();
            return;
        }
        switch (SecondInstanceRule()) {
        case SecondInstance::DestroyAndStop:
            engine::Object::Destroy(this->GetSceneObject());
            return;
        case SecondInstance::DestroyFinishWaking:
            engine::Object::Destroy(this->GetSceneObject());
            Wake();
            return;
        case SecondInstance::StayUnregistered:
            Wake();
            return;
        case SecondInstance::TakeOver:
            _inst = static_cast<T*>(this);
            Wake();
            return;
        }
    }
    void OnDestroy() override
    {
        CleanUp();
        // A later instance's end must not empty the registered one's slot.
        if (IsRegistered()) _inst = nullptr;
    }

private:
    static inline engine::Ref<T> _inst;
};

} // namespace GameContents::LessonTemplate
