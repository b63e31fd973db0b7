#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace GameContents::DressUpBase {

class DestroyItem;

// The clips of a person or a clothes item, played on its own audio source.
class SoundControllerMission : public engine::Behaviour {
public:
    std::vector<engine::AudioClipPtr> _audio;
    engine::Ref<engine::AudioSource> _audioSource;
    // The levels mission plays through the sound channel; only the reference mission writes
    // each play to the log.
    bool _throughSoundChannel = false;
    bool _logsPlay = true;

    template <class V>
    void Fields(V& v)
    {
        v("_audio", _audio)("_audioSource", _audioSource);
    }

    void Play(int clip);
    void Stop();

protected:
    void Start() override;
};

// A person's skeleton: appear, event and idle animations on track 1.
class MissionAnim : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _skeletonAnimation;
    bool _playerLoop = false;
    bool _stop = true;
    // The two-a-turn mission does not write the event animation's name.
    bool _logsName = true;

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonAnimation", _skeletonAnimation)("_playerLoop", _playerLoop)("_stop", _stop);
    }

    // Ignored while the person is busy with another event animation.
    void PlayEventTrack(const std::string& animationName);
    void PlayEventAppear(const std::string& animationName);
    void PlayIdle(engine::TrackEntry* entry);
    void Play(const std::string& animationName);

protected:
    void Awake() override;

private:
    engine::AnimationState* State() const;
    // `animationName` on the event track; when it completes, the idle.
    void PlayThenIdle(const std::string& animationName, bool loop);
};

// A press on a person greets.
class HyAnimation : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<MissionAnim> _missionAnim;
    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

// Plays a person's clip when a scene or animation event asks for it.
class MissionSound : public engine::Behaviour {
public:
    engine::Ref<SoundControllerMission> _soundController;
    void StartAudio(int number);
    void PlayEvent();

protected:
    void Awake() override;
    void Start() override;
};

// The persons of a mission: their appear animations at the start, their end animations (and
// the pieces put on for them) at the end.
class AnimationPersons : public engine::Behaviour {
public:
    std::vector<engine::Ref<MissionAnim>> _skeletonAnimation;
    std::vector<std::string> _name;
    std::vector<std::string> _endName;
    float _timeNext = 0;
    bool _destroy = false;
    bool _notStart = false;
    bool _notFinish = false;
    std::vector<engine::Ref<DestroyItem>> _destroyItem;
    int _indexStartAnimation = 0;
    engine::Ref<engine::AudioSource> _audioSource;
    // The two-a-turn mission plays the audio source on each person's own object as it appears.
    bool _sourcePerPerson = false;

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonAnimation", _skeletonAnimation)("_name", _name)("_endName", _endName)("_timeNext", _timeNext)(
            "_destroy", _destroy)("_notStart", _notStart)("_notFinish", _notFinish)("_destroyItem", _destroyItem)(
            "_indexStartAnimation", _indexStartAnimation)("_audioSource", _audioSource);
    }

    void StartAnim();
    void Out();

private:
    engine::Routine StartAnimCrtn();
    engine::Routine OutCrtn();
};

} // namespace GameContents::DressUpBase
