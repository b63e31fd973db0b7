#include "shell/scenes/CotaskManager.h"

#include "engine/core/GameObject.h"

namespace Velmora {

void CotaskManager::Awake()
{
    // Also when placed in a scene by other means: the runner outlives its scene.
    engine::GameObject* owner = GetGameObject();
    if (owner && !owner->GetTransform()->Parent()) engine::Object::DontDestroyOnLoad(owner);
}

engine::Coroutine CotaskManager::Start(engine::Routine routine)
{
    if (!s_instance) {
        auto* runner = engine::GameObject::Create(RunnerName);
        s_instance = runner->AddComponent<CotaskManager>();
    }
    return s_instance->StartCoroutine(std::move(routine));
}

} // namespace Velmora
