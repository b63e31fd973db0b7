#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace GameContents::TappableKit {

// The repeat button's handler of the games that ignore presses during a replay: a press leaves
// the hub's event, speaks the voice, waits the clip's length and joins again.
class RepeatVoice {
public:
    // `owner` runs the voice and the wait; `voice` names the clip to speak at the press.
    RepeatVoice(engine::Behaviour* owner, std::function<engine::AudioClipPtr()> voice);
    RepeatVoice(const RepeatVoice&) = delete;
    RepeatVoice& operator=(const RepeatVoice&) = delete;

    void Join();
    void Leave();
    // Joined and not left since (the hub's finish also empties the event).
    bool Joined() const { return _press.Subscribed(); }
    // The press.
    void OnHint();

private:
    engine::Routine Waiter(engine::AudioClipPtr clip);

    engine::Behaviour* _owner;
    std::function<engine::AudioClipPtr()> _voice;
    // Left again when the voice is destroyed.
    CountingKit::RepeatSubscription _press{this, &RepeatVoice::OnHint};
};

// A game whose repeat press speaks its voice that way: the press, and the voice for the tests.
class RepeatVoiced {
public:
    // The repeat button: presses during the replay are ignored.
    void OnHint() { _repeat.OnHint(); }
    const RepeatVoice& Repeat() const { return _repeat; }

protected:
    RepeatVoiced(engine::Behaviour* owner, std::function<engine::AudioClipPtr()> voice) : _repeat(owner, std::move(voice)) {}

    RepeatVoice _repeat;
};

} // namespace GameContents::TappableKit
