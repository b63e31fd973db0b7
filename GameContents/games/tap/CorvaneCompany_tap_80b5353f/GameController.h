#pragma once
#include "GameContents/games/tap/CorvaneCompany_tap_80b5353f/Words.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

namespace engine {
class AudioSource;
}

namespace GameContents::CorvaneCompany_tap_80b5353f {

// Spell the word: each round shows a word as faint letters and its letters on shuffled buttons;
// the child taps them in the word's order, each right one lighting its letter. The whole word
// is spoken, the next one comes; after the last the closing voice and the finish.
class GameController : public engine::Behaviour {
public:
    int currentRound = 0;
    int countClickedLetters = 0;
    engine::RoutineHandle cotask;
    engine::Ref<Round> round;
    engine::Ref<TabButtons> tabButtons;
    std::vector<Word> words;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<CountingKit::HintTapController> hintController;
    engine::AudioClipPtr task;
    engine::AudioClipPtr welldone;
    engine::AudioClipPtr wrong;

    const char* TypeName() const override { return "GameController"; }
    template <class V>
    void Fields(V& v)
    {
        v("round", round)("tabButtons", tabButtons)("words", words)("audioSource", audioSource)(
            "hintController", hintController)("task", task)("welldone", welldone)("wrong", wrong);
    }

    void InitRound();
    void StartRound();
    void PlaySound(const engine::AudioClipPtr& clip, bool showMegafone);
    void PlayTask();
    void OnClickButton(int id);
    engine::Routine CheckWord(float time);
    engine::Routine CheckEndRound(float time);
    void EndRound();

    // The words the scene can deal (same length as the strip and the buttons, at least three
    // letters, each letter's id its place), checked at start.
    const std::vector<Word>& Dealt() const { return words; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ArmHint();
    ButtonLetter* ButtonOf(int id) const;
    // The closing voice, then the finish.
    engine::Routine CloseGame();

    CountingKit::RepeatSubscription _repeat{this, &GameController::PlayTask};
};

} // namespace GameContents::CorvaneCompany_tap_80b5353f
