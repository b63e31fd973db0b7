#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <deque>
#include <memory>
#include <vector>

namespace GameContents::TappableKit {

using ClipList = std::vector<engine::AudioClipPtr>;

// The tap scene's sound manager: effects on one source, spoken voices one at a time on another,
// a queue of voices to speak in turn, and the shell's megaphone shown while a voice speaks.
// The voice and clip operations are routines the caller starts on one of its own components.
class AudioMng : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> musicSource; // plays by itself; never touched here
    engine::Ref<engine::AudioSource> soundSource;
    engine::Ref<engine::AudioSource> voiceSource;

    template <class V>
    void Fields(V& v)
    {
        v("musicSource", musicSource)("soundSource", soundSource)("voiceSource", voiceSource);
    }

    // The manager of the current scene; none once that scene is gone.
    static AudioMng* Instance() { return _instance.Get(); }

    // An overlapping one-shot on the effects source; nothing for a missing clip.
    void PlayClip(const engine::AudioClipPtr& clip, float volume);
    engine::Routine PlayClipCotask(engine::AudioClipPtr clip, float volume, float delay);
    engine::Routine PlayClips(ClipList clips, float delay, float volume);
    // Drops the queued voices, then speaks `clip`.
    engine::Routine PlayVoice(engine::AudioClipPtr clip, float volume);
    // Speaks `clip` with the megaphone hand-shake; the only place a voice is spoken.
    engine::Routine PlayVoiceContinue(engine::AudioClipPtr clip, float volume);
    // Appends to the queue and speaks it empty.
    engine::Routine PlayVoices(ClipList clips, float volume);
    void ClearList() { _queue = std::make_shared<std::deque<engine::AudioClipPtr>>(); }

    size_t Queued() const { return _queue->size(); }

protected:
    void Awake() override;

private:
    static engine::Routine ClipCotask(engine::Ref<AudioMng> self, engine::AudioClipPtr clip, float volume, float delay);
    static engine::Routine Clips(engine::Ref<AudioMng> self, ClipList clips, float delay, float volume);
    static engine::Routine Voice(engine::Ref<AudioMng> self, engine::AudioClipPtr clip, float volume);
    static engine::Routine VoiceContinue(engine::Ref<AudioMng> self, engine::AudioClipPtr clip, float volume);
    static engine::Routine Voices(engine::Ref<AudioMng> self, ClipList clips, float volume);

    static engine::Ref<AudioMng> _instance;
    // A queue replaced (not emptied) by ClearList, so a run in progress sees its own end.
    std::shared_ptr<std::deque<engine::AudioClipPtr>> _queue = std::make_shared<std::deque<engine::AudioClipPtr>>();
};

} // namespace GameContents::TappableKit
