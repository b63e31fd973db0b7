#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Velmora::Debug {

// Keeps the developer console's object over scene loads.
class DebugConsoleController : public engine::MonoBehaviour {
protected:
    void Start() override { engine::Object::DontDestroyOnLoad(GetGameObject()); }
};

// A placeholder of the developer screens; it has no behaviour.
class TestLogin : public engine::MonoBehaviour {};

} // namespace Velmora::Debug
