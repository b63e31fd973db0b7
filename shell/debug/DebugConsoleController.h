#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace Velmora::Debug {

// Keeps the developer console's object over scene loads.
class DebugConsoleController : public engine::Behaviour {
protected:
    void Start() override { engine::Object::KeepAcrossSceneLoads(GetSceneObject()); }
};

// A placeholder of the developer screens; it has no behaviour.
class TestLogin : public engine::Behaviour {};

} // namespace Velmora::Debug
