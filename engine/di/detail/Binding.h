#pragma once
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine::di {
class Container;
}

namespace engine::di::detail {

// The hooks one created object answers, and what tells whether it still exists.
struct Hooks {
    const void* key = nullptr; // the most derived object, so one object is hooked once
    IInitializable* initializable = nullptr;
    ITickable* tickable = nullptr;
    ILateTickable* lateTickable = nullptr;
    IDisposable* disposable = nullptr;
    std::shared_ptr<engine::detail::Anchor> anchor; // set for scene objects

    bool Any() const { return initializable || tickable || lateTickable || disposable; }
    bool Alive() const { return !anchor || anchor->alive; }
};

// Objects travel type-erased as pointers to the binding's concrete type; each contract has a cast
// from that to a pointer to the contract (which may sit elsewhere in the object).
using Erased = std::shared_ptr<void>;
using Cast = Erased (*)(const Erased&);

struct Binding {
    int index = 0;
    std::vector<std::type_index> contracts;
    std::vector<std::string> contractNames;
    std::vector<Cast> casts; // parallel to contracts; empty until the binding has a target
    std::string concreteName;

    std::function<Erased(Container&)> create;                 // null: no target yet
    std::function<void(Container&, const Erased&)> inject;    // field and method injection
    Hooks (*hooksOf)(const Erased&) = nullptr;

    bool single = false;
    bool eager = false;
    bool isInstance = false;
    // Known from the bound type (or the instance) before anything is created.
    bool initializes = false;
    bool ticks = false;
    bool disposes = false;
    std::shared_ptr<engine::detail::Anchor> anchor; // an instance that is a scene object

    // State of a single binding.
    bool created = false;
    Erased instance;
    int creating = 0; // > 0 while its construction runs (cycle detection)
    int record = -1;  // its hook record in the owning container

    bool CreatedAtBuild() const { return single && (eager || initializes || ticks || (isInstance && disposes)); }
    const std::string& Name() const { return concreteName.empty() ? contractNames.front() : concreteName; }
};

} // namespace engine::di::detail
