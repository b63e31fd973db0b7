#include "GameContents/kits/lesson_template/sound/SoundManager.h"

#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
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

void SoundManager::Awake()
{
    // One slot serves every lesson module: a manager kept for another module steps aside.
    SoundManager* kept = Inst();
    if (kept && kept != this && !kept->_keptFor.empty() && kept->_keptFor != _keptFor) {
        Vacate();
        engine::Object::Destroy(kept->GetSceneObject());
    }
    SceneSingleton::Awake();
}

SecondInstance SoundManager::SecondInstanceRule() const
{
    // A later one of the kept form still tells the kept one about its lesson.
    return _keptFor.empty() ? SecondInstance::DestroyAndStop : SecondInstance::DestroyFinishWaking;
}

void SoundManager::Wake()
{
    if (_keptFor.empty()) return;
    engine::Scene* scene = GetSceneObject()->GetScene();
    const int handle = scene ? scene->Handle() : -1;
    if (!IsRegistered()) {
        if (auto* kept = Inst()) kept->Serve(handle);
        return;
    }
    // Keeping a child would keep the whole tree above it.
    if (GetTransform()->Parent()) {
        engine::Log::Warning("SoundManager \"" + Name() + "\": not a root object; it ends with its scene");
        return;
    }
    engine::Object::KeepAcrossSceneLoads(GetSceneObject());
    _lessonScene = handle;
    engine::Ref<SoundManager> self = this;
    _unloadingListener = engine::SceneManager::AddSceneUnloadingListener([self](engine::Scene* gone) {
        // The lesson has gone: its music must not go on over what comes next.
        if (!self || !gone || gone->Handle() != self->_lessonScene) return;
        self->_lessonScene = -1;
        self->_musicPending = false;
        if (self->_musicSource) self->_musicSource->Stop();
    });
}

void SoundManager::Serve(int sceneHandle)
{
    _lessonScene = sceneHandle;
    // The lesson's Sounds may wake after its manager: the music starts on the next update.
    if (_startsMusic) _musicPending = true;
}

void SoundManager::PlayLessonMusic()
{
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

void SoundManager::Start()
{
    if (!IsRegistered() || !_startsMusic) return;
    PlayLessonMusic();
}

void SoundManager::Update()
{
    if (!_musicPending) return;
    _musicPending = false;
    PlayLessonMusic();
}

void SoundManager::CleanUp()
{
    if (_unloadingListener >= 0) engine::SceneManager::RemoveListener(_unloadingListener);
    _unloadingListener = -1;
    if ((IsRegistered() || !_keptFor.empty()) && _musicSource) _musicSource->Stop();
}

} // namespace GameContents::LessonTemplate
