#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace GameContents::LantorixKit {

// The catching scenes' sounds (registered as "SoundsManager"): music, the task and end voices
// with the megaphone and repeat button around them, the arrival sound and notes drawn from two
// bags without repeats. A repeat press replays the task voice while neither voice plays.
class StageSounds : public engine::Behaviour {
public:
    engine::AudioClipPtr music, intro, outro, fly;
    std::vector<engine::AudioClipPtr> noteSoudnsSingle, noteSoudnsDouble;
    std::vector<engine::AudioClipPtr> _notPlayedSingleNotes, _notPlayedDoubleNotes;

    template <class V>
    void Fields(V& v)
    {
        v("music", music)("intro", intro)("outro", outro)("fly", fly)("noteSoudnsSingle", noteSoudnsSingle)(
            "noteSoudnsDouble", noteSoudnsDouble);
    }

    bool IsIntroPlaying() const { return _introPlaying; }
    bool IsOutroPlaying() const { return _outroPlaying; }

    void PlayMusic();
    void PlayIntro();
    void PlayOutro();
    void PlayFly();
    void PlayNoteSingle() { PlayNote(noteSoudnsSingle, _notPlayedSingleNotes); }
    void PlayNoteDouble() { PlayNote(noteSoudnsDouble, _notPlayedDoubleNotes); }
    // Draws one clip not yet played in this pass (refilled in order when empty) and plays it;
    // returns the clip, or null when the set is empty.
    engine::AudioClipPtr PlayNote(const std::vector<engine::AudioClipPtr>& clips,
                                  std::vector<engine::AudioClipPtr>& notPlayedClips);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRepeat();
    engine::Routine PlaySoundIE(engine::AudioClipPtr clip, bool outroVoice);
    bool _introPlaying = false;
    bool _outroPlaying = false;
    CountingKit::RepeatSubscription _repeat{this, &StageSounds::OnRepeat};
};

} // namespace GameContents::LantorixKit
