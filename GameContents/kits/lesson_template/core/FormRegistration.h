#pragma once
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <string>

namespace GameContents::LessonTemplate {

// Registers T under the module's `name`, each made component shaped by `shape` before its
// fields are read: how a kit registers a class in the form a module carries it.
template <class T>
void RegisterShaped(engine::Registry::Module& module, const std::string& name, std::function<void(T&)> shape)
{
    module.RegisterComponent<T>(name, std::function<T*(engine::SceneObject&)>([shape](engine::SceneObject& obj) {
        auto* c = obj.AddComponent<T>();
        shape(*c);
        return c;
    }));
}

} // namespace GameContents::LessonTemplate
