#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class Behaviour;
}

namespace GameContents::TapKit {

// A routine that waits `k` × the clip's length (nothing for no clip) and then calls back.
engine::Routine WaitForSound(engine::AudioClipPtr clip, float k, std::function<void()> callback);

// A voice the play goes on from: the megaphone shown, `clip` once, and `then` after `k` × its
// length, in a routine of `host`. The megaphone stays for the game to hide.
void SpeakThen(engine::Behaviour& host, engine::AudioClipPtr clip, float k, std::function<void()> then);

// The task voice of a tap game and the shell's repeat button: while the voice speaks the shell
// shows its megaphone; when it has ended, the repeat button, whose press replays it. The game
// holds at most one repeat subscription: it joins when enabled, a press gives it up for the
// length of the voice and the end of the voice takes it back when none is held.
class TaskVoice {
public:
    // `host` runs the waits; `clip` gives the task voice (looked up each time); `ended` runs
    // when a voice has ended, after the repeat button is back.
    TaskVoice(engine::Behaviour* host, std::function<engine::AudioClipPtr()> clip, std::function<void()> ended);
    TaskVoice(const TaskVoice&) = delete;
    TaskVoice& operator=(const TaskVoice&) = delete;

    // The whack game's form: a repeat press takes the subscription back after the voice's length
    // cut to whole seconds (a 3.7 s voice: 3 s), not at the voice's end.
    bool resubscribeAfterWholeSeconds = false;

    // The tracing games' guard: a press while the voice last started still plays starts no other
    // (that voice's end still brings the button back). `id` is its sound id, kNoVoice when none.
    static constexpr int kNoVoice = -1111;
    bool guardPlayingVoice = false;
    // The word game's: the repeat subscription is held throughout, never given up by a press.
    bool keepSubscription = false;
    int id = kNoVoice;

    void Subscribe() { _repeat.Subscribe(); }
    void Unsubscribe() { _repeat.Unsubscribe(); }
    bool Subscribed() const { return _repeat.Subscribed(); }
    // The repeat press: the voice again, the megaphone while it speaks.
    void PlayTask();
    // The voice has ended: the repeat button back, the subscription taken again.
    void TaskPlayHandler();
    // After the game's clean-up neither answers any more.
    void Close();

private:
    void OnRepeat();

    engine::Behaviour* _host;
    std::function<engine::AudioClipPtr()> _clip;
    std::function<void()> _ended;
    bool _closed = false;
    CountingKit::RepeatSubscription _repeat{this, &TaskVoice::OnRepeat};
};

} // namespace GameContents::TapKit
