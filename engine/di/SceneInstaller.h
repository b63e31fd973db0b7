#pragma once
#include "engine/core/Behaviour.h"
#include "engine/di/IInstaller.h"

namespace engine::di {

// A scene installer component: it lives in its scene (with editor-set references to the scene's
// objects) and adds bindings to that scene's container when its SceneContext runs.
class SceneInstaller : public Behaviour, public IInstaller {
};

} // namespace engine::di
