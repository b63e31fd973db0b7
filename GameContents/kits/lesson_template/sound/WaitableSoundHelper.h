#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

#include <map>
#include <type_traits>
#include <vector>

namespace GameContents::LessonTemplate {

// The volume of every sound of one kind.
struct SoundTypeToVolume {
    int type = 0;
    float volume = 1;
    template <class V>
    void Fields(V& v)
    {
        v("type", type)("volume", volume);
    }
};

// Plays a sound of a named kind and answers later whether the last sound of that kind still
// plays. The kinds are the module's own enumeration.
//
// With `_keepRunningSound` (the looping use sounds of the washing games) a new sound of a kind
// whose sound still plays is not started, and one that is paused is resumed instead.
class WaitableSoundHelper : public SceneSingleton<WaitableSoundHelper> {
public:
    std::vector<SoundTypeToVolume> _soundTypeToVolumeList;
    bool _keepRunningSound = false;

    template <class V>
    void Fields(V& v)
    {
        v("_soundTypeToVolumeList", _soundTypeToVolumeList)("_keepRunningSound", _keepRunningSound);
    }

    template <class E>
        requires std::is_enum_v<E>
    void Play(const engine::AudioClipPtr& sound, E type, bool interruptOld, bool loop = false)
    {
        PlayKind(int(type), sound, interruptOld, loop);
    }
    template <class E>
        requires std::is_enum_v<E>
    bool IsPlaying(E type) const
    {
        return IsKindPlaying(int(type));
    }
    template <class E>
        requires std::is_enum_v<E>
    void Stop(E type)
    {
        StopKind(int(type));
    }
    template <class E>
        requires std::is_enum_v<E>
    void SetPaused(E type, bool paused)
    {
        PauseKind(int(type), paused);
    }
    template <class E>
        requires std::is_enum_v<E>
    void Pause(E type)
    {
        PauseKind(int(type), true);
    }
    template <class E>
        requires std::is_enum_v<E>
    void Unpause(E type)
    {
        PauseKind(int(type), false);
    }
    template <class E>
        requires std::is_enum_v<E>
    bool IsPauesed(E type) const
    {
        auto audio = GetAudioByKind(int(type));
        return audio && audio->Paused();
    }
    template <class E>
        requires std::is_enum_v<E>
    engine::AudioPtr GetAudioByType(E type) const
    {
        return GetAudioByKind(int(type));
    }
    // The volume of every later sound of a kind (1 when unset).
    template <class E>
        requires std::is_enum_v<E>
    void SetVolume(E type, float volume)
    {
        for (auto& entry : _soundTypeToVolumeList)
            if (entry.type == int(type)) {
                entry.volume = volume;
                return;
            }
        _soundTypeToVolumeList.push_back({int(type), volume});
    }
    // The first entry of the kind, never above 1; 1 without one.
    template <class E>
        requires std::is_enum_v<E>
    float GetVolumeBySoundType(E type) const
    {
        return VolumeOf(int(type));
    }

    // The id of the sound last started for a kind; -1 while none was.
    int IdOf(int kind) const;

protected:
    SecondInstance SecondInstanceRule() const override { return SecondInstance::DestroyFinishWaking; }

private:
    void PlayKind(int kind, const engine::AudioClipPtr& sound, bool interruptOld, bool loop);
    bool IsKindPlaying(int kind) const;
    void StopKind(int kind);
    void PauseKind(int kind, bool paused);
    float VolumeOf(int kind) const;
    // The kind's current sound while it still holds its source; none once it has ended.
    engine::AudioPtr GetAudioByKind(int kind) const;

    std::map<int, int> _soundDataDict;
};

// The kinds of the first lessons that wait on a sound.
enum class WaitableSoundType : int { NumberDenotion = 0 };

} // namespace GameContents::LessonTemplate
