#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <string>

namespace GameContents::LessonTemplate {

// Plays the lesson's music and its one-shot effects, each on a short-lived source of its own.
// It ends with its lesson scene: the music stops and `instance` empties. The surviving form
// (`_keptFor`) stays instead and serves its module's lessons after it.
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
    // The surviving form, kept for its module (the module's prefix): the first one lives on
    // across scene loads (on a root object, with its music source) and stays registered; a later
    // one of the module gives way to it. Its music is the lesson's: it stops when that lesson's
    // scene goes and starts again for a later lesson whose own manager gave way, so the menu
    // between them is not played over. Another module's manager finds it gone out of its way.
    std::string _keptFor;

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
    void Awake() override;
    SecondInstance SecondInstanceRule() const override;
    void Wake() override;
    void Start() override;
    void Update() override;
    void CleanUp() override;

private:
    bool Refuses(const engine::AudioClipPtr& clip) const;
    void PlayLessonMusic();
    // The kept manager takes on the lesson of the scene `sceneHandle`.
    void Serve(int sceneHandle);
    engine::Ref<engine::SceneObject> _lastOneShot;
    int _lessonScene = -1;      // the handle of the scene whose lesson the kept manager plays for
    bool _musicPending = false; // the next lesson's music, once its scene has woken
    int _unloadingListener = -1;
};

} // namespace GameContents::LessonTemplate
