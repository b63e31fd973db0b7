#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace GameContents::ColorSortKit {

// Which game the sounds serve: the dress-up game repeats its intro; the shelves game repeats a
// task voice of its own, and its compliment cuts a voice that still speaks.
enum class SoundsForm { DressUp, Shelves };

// The sound side of a colour-sorting game: the repeatable task voice framed by the megaphone
// and the repetition button, compliments from a shuffle bag, the outro, the music and the
// one-shot effects, all through the sound manager.
class SoundsManager : public engine::Behaviour {
public:
    SoundsForm form = SoundsForm::DressUp;
    engine::AudioClipPtr music, intro, outro, pickUp, appearClothes, applyClothes, jumpWood, characterAppear,
        characterDisapear;
    // The shelves game's clips.
    engine::AudioClipPtr task, appear, disappear, wrong, correct, drop, fly;
    std::vector<engine::AudioClipPtr> compliments;

    template <class V>
    void Fields(V& v)
    {
        v("music", music)("intro", intro)("outro", outro)("pickUp", pickUp)("appearClothes", appearClothes)(
            "applyClothes", applyClothes)("jumpWood", jumpWood)("characterAppear", characterAppear)(
            "characterDisapear", characterDisapear)("task", task)("appear", appear)("disappear", disappear)(
            "wrong", wrong)("correct", correct)("drop", drop)("fly", fly)("compliments", compliments);
    }

    bool IsIntroPlaying() const { return _isIntroPlaying; }
    bool IsTaskPlaying() const { return _isTaskPlaying; }
    bool IsOutroPlaying() const { return _isOutroPlaying; }
    bool IsComplimentPlaying() const { return _isComplimentPlaying; }

    void PlayIntro();
    // The task voice, framed as the intro is; ignored while it speaks.
    void PlayTask();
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
    void PlayAppear() { PlayOnce(appear); }
    void PlayDisappear() { PlayOnce(disappear); }
    void PlayWrong() { PlayOnce(wrong); }
    void PlayCorrect() { PlayOnce(correct); }
    void PlayFly() { PlayOnce(fly); }
    // Silent without a drop clip.
    void PlayDrop() { PlayOnce(drop); }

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
    // The shelves form's compliment: the voice routines stop and a voice still speaking is cut.
    void CutVoices();

    bool _isIntroPlaying = false, _isOutroPlaying = false, _isComplimentPlaying = false, _isTaskPlaying = false;
    CountingKit::RepeatSubscription _repeat{this, &SoundsManager::OnRepetition};
};

} // namespace GameContents::ColorSortKit
