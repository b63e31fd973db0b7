#pragma once
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Registry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace GameContents::Toolkit {

// Registers a component type of the kit (or of a module built on it) for documents: every
// component made by that name is bound to `context`. `typeName` is the name the module's
// documents use for it.
template <class T>
void RegisterBound(engine::Registry& registry, const std::shared_ptr<ModuleContext>& context,
                   const std::string& typeName)
{
    // The registry keeps the module's context for the run, as documents may name the type at any time.
    registry.RegisterComponent<T>(typeName, std::function<T*(engine::SceneObject&)>([context](engine::SceneObject& obj) {
                                      ModuleContext::ConstructionScope scope(context);
                                      return obj.AddComponent<T>();
                                  }));
}

// Which names of a written list are registered: all, or those the module's profile does not
// leave out (`notCarried`).
enum class BoundNames { All, Carried };

// Registers each type of a written list ("A, B<C, D>, E") bound to `context`, in the list's
// order, each named `typePrefix` + its name as written; a list whose names do not match its
// types registers nothing (an error line).
template <class... Ts>
void RegisterBoundList(engine::Registry& registry, const std::shared_ptr<ModuleContext>& context,
                       const std::string& typePrefix, BoundNames which, std::string_view written)
{
    engine::Registry::RegisterEach<Ts...>(written, [&](auto* type, const std::string& name) {
        if (which == BoundNames::Carried && context->Profile().notCarried.contains(name)) return true;
        RegisterBound<std::remove_pointer_t<decltype(type)>>(registry, context, typePrefix + name);
        return true;
    });
}

// A module's registration of the kit: makes the module's context from its profile and
// registers every kit component type bound to it, each named `typePrefix` + its kit name.
std::shared_ptr<ModuleContext> RegisterKit(engine::Registry& registry, ToolkitProfile profile = {},
                                           const std::string& typePrefix = "");

} // namespace GameContents::Toolkit

// Each type named once:  VELMORA_REGISTER_BOUND(registry, context, typePrefix, Ball, Goal);  is
// RegisterBound<Ball>(registry, context, typePrefix + "Ball"), then the same for Goal.
#define VELMORA_REGISTER_BOUND(registry, context, typePrefix, ...)          \
    ::GameContents::Toolkit::RegisterBoundList<__VA_ARGS__>(registry, context, typePrefix, \
        ::GameContents::Toolkit::BoundNames::All, #__VA_ARGS__)
// The same, leaving out the names in the module profile's `notCarried`.
#define VELMORA_REGISTER_CARRIED(registry, context, typePrefix, ...)         \
    ::GameContents::Toolkit::RegisterBoundList<__VA_ARGS__>(registry, context, typePrefix, \
        ::GameContents::Toolkit::BoundNames::Carried, #__VA_ARGS__)
