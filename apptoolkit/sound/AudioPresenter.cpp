#include "apptoolkit/sound/AudioPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace KernUtils::SoundManager::Audio {

void AudioPresenter::Awake()
{
    // Clips keep playing, and their codes stay valid, across scene loads.
    auto* object = GetGameObject();
    if (object->GetTransform()->Parent() == nullptr) engine::Object::DontDestroyOnLoad(object);
}

} // namespace KernUtils::SoundManager::Audio
