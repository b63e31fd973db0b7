#include "apptoolkit/sound/AudioPresenter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace KernUtils::SoundManager::Audio {

void AudioPresenter::Awake()
{
    // Clips keep playing, and their codes stay valid, across scene loads.
    auto* object = GetSceneObject();
    if (object->GetTransform()->Parent() == nullptr) engine::Object::KeepAcrossSceneLoads(object);
}

} // namespace KernUtils::SoundManager::Audio
