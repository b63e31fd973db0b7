#pragma once
#include "GameContents/lesson_template/core/SceneSingleton.h"

#include "engine/audio/AudioClip.h"

#include <map>
#include <type_traits>

namespace GameContents::LessonTemplate {

// Plays a sound of a named kind and answers later whether the last sound of that kind still
// plays. The kinds are the module's own enumeration.
class WaitableSoundHelper : public SceneSingleton<WaitableSoundHelper> {
public:
    template <class V>
    void Fields(V& v)
    {
        v("_volumes", _volumes);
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
    // The volume of every later sound of a kind (1 when unset).
    template <class E>
        requires std::is_enum_v<E>
    void SetVolume(E type, float volume)
    {
        _volumes[int(type)] = volume;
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

    std::map<int, int> _soundDataDict;
    std::map<int, float> _volumes;
};

// The kinds of the first lessons that wait on a sound.
enum class WaitableSoundType : int { NumberDenotion = 0 };

} // namespace GameContents::LessonTemplate
