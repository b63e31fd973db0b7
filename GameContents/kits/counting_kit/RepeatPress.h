#pragma once
// The hub's repeat press and the task voice it plays again: one handler a game keeps on the
// button, and the megaphone shown over the voice.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <utility>

namespace GameContents::CountingKit {

// A game's one handler on the repeat button: added once however often it is asked (a replay's
// end and a round's end both ask), removed on every way out; removing it without one is
// harmless. A finish or a back clears the hub's handlers behind the game's back, so a later
// Subscribe adds it again. The games that leave the press while their own voice plays use Listen.
class RepeatSubscription {
public:
    template <class Owner, class M>
    RepeatSubscription(Owner* owner, M method) : _listener(engine::Delegate<>::Bind(owner, method))
    {
    }
    // The hub must not call an owner that is gone.
    ~RepeatSubscription();
    RepeatSubscription(const RepeatSubscription&) = delete;
    RepeatSubscription& operator=(const RepeatSubscription&) = delete;

    void Subscribe();
    void Unsubscribe();
    void Listen(bool on)
    {
        if (on) Subscribe();
        else if (_subscribed) Unsubscribe();
    }
    bool Subscribed() const { return _subscribed; }

private:
    engine::Delegate<> _listener;
    bool _subscribed = false;
};

// How the hub's megaphone and repeat button stand around a task voice.
struct VoiceShow {
    // The button comes back after the voice (a closing voice leaves it hidden).
    bool repeatAfter = true;
    // Without a clip nothing is played, shown or hidden, and the routine ends at once.
    bool nothingWithoutClip = false;
};

// A task voice: `clip` once on `source` (the sound manager's own source when none is given) over
// whatever sounds, the button hidden and the megaphone shown for the clip's length; then
// `heardAgain`, the megaphone hidden and the button shown as `show` says.
engine::Routine SpeakTaskVoice(engine::AudioClipPtr clip, VoiceShow show = {},
                               engine::Ref<engine::AudioSource> source = {}, std::function<void()> heardAgain = {});

// The task voice played again on a press: `heardAgain` is where the game listens to the press again.
inline engine::Routine PlayRepeatVoice(engine::Ref<engine::AudioSource> source, engine::AudioClipPtr clip,
                                       std::function<void()> heardAgain)
{
    return SpeakTaskVoice(std::move(clip), {}, std::move(source), std::move(heardAgain));
}

} // namespace GameContents::CountingKit
