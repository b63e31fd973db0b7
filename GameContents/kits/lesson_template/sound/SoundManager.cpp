#include "GameContents/kits/lesson_template/sound/SoundManager.h"

#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::LessonTemplate {

bool SoundManager::Refuses(const engine::AudioClipPtr& clip) const
{
    if (clip) return false;
    if (!_silentOnMissingClip) engine::Log::Error("SoundManager. clip is null");
    return true;
}

void SoundManager::PlaySound(const engine::AudioClipPtr& clip)
{
    if (Refuses(clip)) return;
    // The last one-shot's object lives exactly as long as its clip sounds.
    if (_dropWhileOneShotSounds && _lastOneShot) return;
    if (_oneShotAtATime && _lastOneShot) engine::Object::Destroy(_lastOneShot.Get());
    auto* obj = engine::SceneObject::Create("One shot audio");
    if (_parentTemporarySources) obj->GetTransform()->SetParent(GetTransform(), false);
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->Play();
    engine::Object::Destroy(obj, clip->Length());
    _lastOneShot = obj;
}

void SoundManager::PlaySingle(const engine::AudioClipPtr& clip)
{
    if (Refuses(clip)) return;
    if (!_efXSource) {
        engine::Log::Error("SoundManager: no effects source set");
        return;
    }
    _efXSource->Stop();
    _efXSource->SetClip(clip);
    _efXSource->Play();
}

void SoundManager::Play(const engine::AudioClipPtr& clip)
{
    if (auto* manager = instance()) {
        manager->PlaySound(clip);
        return;
    }
    engine::Log::Error("SoundManager: the scene has no sound manager");
}

void SoundManager::Start()
{
    if (!IsRegistered() || !_startsMusic) return;
    auto* sounds = Sounds::Inst();
    if (!sounds || !sounds->G) {
        engine::Log::Error("SoundManager: no Sounds.G, the lesson plays no music");
        return;
    }
    if (!_musicSource) {
        engine::Log::Error("SoundManager: no music source set");
        return;
    }
    _musicSource->SetClip(sounds->G->GameMusic());
    _musicSource->Play();
}

void SoundManager::CleanUp()
{
    if (IsRegistered() && _musicSource) _musicSource->Stop();
}

} // namespace GameContents::LessonTemplate
