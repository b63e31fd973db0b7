#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace engine {

// "Canvas/Panel/Button": an object's names from its root down, as messages and checks name it.
inline std::string ObjectPath(const SceneObject* object)
{
    std::string path;
    for (const Transform* t = object->GetTransform(); t; t = t->Parent())
        path = t->GetSceneObject()->Name() + (path.empty() ? "" : "/" + path);
    return path;
}

} // namespace engine
