#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace GameContents::LessonTemplate {

// Plays the lesson's music and its one-shot effects, each on a short-lived source of its own.
// It ends with its lesson scene: the music stops and `instance` empties.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    static SoundManager* instance() { return Inst(); }

    engine::Ref<engine::AudioSource> _efXSource, _musicSource;
    // Copies differ in these: the temporary source made a child of this object, no error line
    // for a missing clip (it is refused all the same), and a new effect cutting off the last.
    bool _parentTemporarySources = false;
    bool _silentOnMissingClip = false;
    bool _oneShotAtATime = false;
    // The older card games' copy starts no music.
    bool _startsMusic = true;
    // The spelling copy: a new effect is dropped while the last one still sounds.
    bool _dropWhileOneShotSounds = false;

    template <class V>
    void Fields(V& v)
    {
        v("_efXSource", _efXSource)("_musicSource", _musicSource)("_parentTemporarySources", _parentTemporarySources)(
            "_silentOnMissingClip", _silentOnMissingClip)("_oneShotAtATime", _oneShotAtATime)("_startsMusic", _startsMusic)(
            "_dropWhileOneShotSounds", _dropWhileOneShotSounds);
    }

    void PlaySound(const engine::AudioClipPtr& clip);
    void PlaySingle(const engine::AudioClipPtr& clip);
    // For callers that reach the manager without `instance`: a scene without one logs it.
    static void Play(const engine::AudioClipPtr& clip);

protected:
    void Start() override;
    void CleanUp() override;

private:
    bool Refuses(const engine::AudioClipPtr& clip) const;
    engine::Ref<engine::SceneObject> _lastOneShot;
};

} // namespace GameContents::LessonTemplate
