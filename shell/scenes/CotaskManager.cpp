#include "shell/scenes/CotaskManager.h"

#include "engine/core/SceneObject.h"

namespace Velmora {

void CotaskManager::Awake()
{
    // Also when placed in a scene by other means: the runner outlives its scene.
    engine::SceneObject* owner = GetSceneObject();
    if (owner && !owner->GetTransform()->Parent()) engine::Object::KeepAcrossSceneLoads(owner);
}

engine::RoutineHandle CotaskManager::Start(engine::Routine routine)
{
    if (!s_instance) {
        auto* runner = engine::SceneObject::Create(RunnerName);
        s_instance = runner->AddComponent<CotaskManager>();
    }
    return s_instance->StartRoutine(std::move(routine));
}

} // namespace Velmora
