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

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForSound(engine::AudioClipPtr clip, std::function<void()> callback);
    engine::Routine GuardedReplay();
    void Subscribe();
    void Unsubscribe();
    int _subscriptions = 0;
};

} // namespace GameContents::PuzzleKit
