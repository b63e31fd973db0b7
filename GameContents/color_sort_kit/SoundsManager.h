#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace GameContents::ColorSortKit {

// The sound side of a colour-sorting game: the repeatable task voice framed by the megaphone
// and the repetition button, compliments from a shuffle bag, the outro, the music and the
// one-shot effects, all through the sound manager.
class SoundsManager : public engine::Behaviour {
public:
    engine::AudioClipPtr music, intro, outro, pickUp, appearClothes, applyClothes, jumpWood, characterAppear,
        characterDisapear;
    std::vector<engine::AudioClipPtr> compliments;

    template <class V>
    void Fields(V& v)
    {
        v("music", music)("intro", intro)("outro", outro)("pickUp", pickUp)("appearClothes", appearClothes)(
            "applyClothes", applyClothes)("jumpWood", jumpWood)("characterAppear", characterAppear)(
            "characterDisapear", characterDisapear)("compliments", compliments);
    }

    bool IsIntroPlaying() const { return _isIntroPlaying; }
    bool IsOutroPlaying() const { return _isOutroPlaying; }
    bool IsComplimentPlaying() const { return _isComplimentPlaying; }

    void PlayIntro();
    void StopIntro();
    void PlayCompliment();
    void PlayOutro();
    void PlayMusic();
    void PlayPickUp() { PlayOnce(pickUp); }
    void PlayAppearClothes() { PlayOnce(appearClothes); }
    void PlayApplyClothes() { PlayOnce(applyClothes); }
    void PlayJumpWood() { PlayOnce(jumpWood); }
    void PlayCharacterAppear() { PlayOnce(characterAppear); }
    void PlayCharacterDisapear() { PlayOnce(characterDisapear); }

    engine::Routine PlaySoundIE(engine::AudioClipPtr clip, std::function<void()> onPlayed);
    engine::Routine PlayIE(engine::AudioClipPtr clip, std::function<void()> onPlayed);
    // The next compliment of the bag, refilled with every compliment when empty; none (said in
    // the log) without compliments.
    engine::AudioClipPtr GetRandomCompliment();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRepetition();
    static void PlayOnce(const engine::AudioClipPtr& clip);

    std::vector<engine::AudioClipPtr> _notPlayedCompliments;
    bool _isIntroPlaying = false, _isOutroPlaying = false, _isComplimentPlaying = false;
    bool _listening = false;
};

} // namespace GameContents::ColorSortKit
