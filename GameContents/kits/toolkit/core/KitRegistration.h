#pragma once
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Registry.h"

#include <functional>
#include <memory>
#include <string>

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

// A module's registration of the kit: makes the module's context from its profile and
// registers every kit component type bound to it, each named `typePrefix` + its kit name.
std::shared_ptr<ModuleContext> RegisterKit(engine::Registry& registry, ToolkitProfile profile = {},
                                           const std::string& typePrefix = "");

} // namespace GameContents::Toolkit
