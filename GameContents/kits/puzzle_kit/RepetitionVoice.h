#pragma once
#include "GameContents/kits/puzzle_kit/AudioPlayer.h"

#include "engine/ui/CanvasGroup.h"

#include <functional>

namespace GameContents::PuzzleKit {

// The task voice behind the shell's repetition button: a press replays the task's clip under
// the megaphone and brings the button back once the clip's length has passed.
class RepetitionVoice : public engine::Behaviour {
public:
    PuzzleKitForm form = PuzzleKitForm::DragPuzzle;

    static constexpr float kFade = 1.0f;

    engine::Ref<engine::CanvasGroup> megafon;    // the drawing book's form: its own megaphone icon
    engine::Ref<engine::CanvasGroup> repetition; // and repeat button, faded in and out
    engine::Ref<AudioPlayer> audioPlayer;
    ObjectVoice voice;
    bool interactable = true;

    template <class V>
    void Fields(V& v)
    {
        v("megafon", megafon)("repetition", repetition)("audioPlayer", audioPlayer)("interactable", interactable);
    }

    // Subscribes the replay to the repetition press (once more on every call).
    void Init(AudioPlayer* player, const ObjectVoice& objectVoice);
    void PlayTask();
    void TaskPlayHandler();
    void MegafonIcon(bool active);
    void RepetitionDisappear();
    // The drawing book's form: fades its own repeat button in (and allows the replay) or out.
    void RepetitionButton(bool active);
    // The guarded replay of the board puzzle's form.
    void RepetitionClick();

    int Subscriptions() const { return _subscriptions; }

    // The card association's form: the voices play through the game's own sound calls, a round
    // opens with its intro under the megaphone, and the press is heard from the game's guard on
    // (while enabled) and taken only when the guard allows; a taken press is not heard again
    // until the replay's timer has run as many milliseconds as the clip has whole seconds.
    using PlayCall = std::function<void(const engine::AudioClipPtr& clip, float volume)>;
    using PlayAsyncCall = std::function<engine::Routine(engine::AudioClipPtr clip, float volume)>;
    void UseSoundCalls(PlayCall play, PlayAsyncCall playAsync);
    void SetReplayGuard(std::function<bool()> canReplay);
    // The round's voices, without subscribing.
    void SetVoice(const ObjectVoice& objectVoice);
    void PlayIntro();
    // The card association's press: the replay when the guard allows it.
    void PlayTaskButton();
    bool Listening() const { return _subscriptions > 0; }
    bool Interactable() const { return interactable; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForSound(engine::AudioClipPtr clip, std::function<void()> callback);
    engine::Routine GuardedReplay();
    engine::Routine CardsReplay();
    void OnRepetitionPress();
    void Play(const engine::AudioClipPtr& clip, float volume);
    void Listen(bool on);
    void Subscribe();
    void Unsubscribe();
    int _subscriptions = 0;
    bool _voiceGiven = false;
    PlayCall _play;
    PlayAsyncCall _playAsync;
    std::function<bool()> _canReplay;
};

} // namespace GameContents::PuzzleKit
