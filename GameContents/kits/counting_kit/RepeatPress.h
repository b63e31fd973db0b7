#pragma once
// The hub's repeat press and the task voice it plays again: one handler a game keeps on the
// button, and the megaphone shown over the voice.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace GameContents::CountingKit {

// A game's one handler on the repeat button: added once however often it is asked (a replay's
// end and a round's end both ask), removed on every way out; removing it without one is
// harmless. The games that leave the press while their own voice plays use Listen.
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

// The task voice played again: `clip` once on `source` over whatever sounds, the button hidden
// and the megaphone shown for the clip's length; then `heardAgain` (the game listens to the press
// again), the megaphone hidden and the button shown.
engine::Routine PlayRepeatVoice(engine::Ref<engine::AudioSource> source, engine::AudioClipPtr clip,
                                std::function<void()> heardAgain);

} // namespace GameContents::CountingKit
