#pragma once
// Internal to the sound manager: the engine service that holds its records.
#include "engine/audio/Audio.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Engine;
class SceneObject;
}

namespace engine::detail {

class SoundManagerService {
public:
    explicit SoundManagerService(Engine& engine);
    ~SoundManagerService();
    SoundManagerService(const SoundManagerService&) = delete;
    SoundManagerService& operator=(const SoundManagerService&) = delete;

    static SoundManagerService& Get();

    int Play(AudioType type, const AudioClipPtr& clip, float volume, bool loop, bool persist, float fadeIn,
             float fadeOut, float currentMusicFadeOut, Transform* sourceTransform);
    AudioPtr Find(int id, const AudioType* type) const;
    AudioPtr Find(const AudioClipPtr& clip, const AudioType* type) const;
    void StopAll(const AudioType* type, float musicFadeOut);
    void PauseAll(const AudioType* type, bool pause);
    void ApplyVolumes();
    // Takes a record back that had left (played again by its holder).
    void Hold(const AudioPtr& audio);
    float ChannelGain(AudioType type) const;
    // The persistent object that carries flat sources; made on first use.
    SceneObject* Root();
    void Update(float dt);
    int Count() const { return int(_audios.size()); }

    float globalVolume = 1, musicVolume = 1, soundsVolume = 1, uiVolume = 1;
    bool ignoreDuplicate[3] = {false, false, false};

private:
    void Remove(size_t index);
    void OnSceneLoaded(bool single);

    Engine& _engine;
    std::vector<AudioPtr> _audios; // in the order they were started
    int _nextId = 1;
    Ref<SceneObject> _root;
    int _hook = 0;
    int _sceneListener = 0;
};

} // namespace engine::detail
