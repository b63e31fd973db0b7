#pragma once
// The row-game controller's handler of the hub's repeat button and its clip lookups.
#include "engine/audio/AudioClip.h"
#include "engine/core/Delegate.h"

#include <string>
#include <vector>

namespace GameContents::FillTheRowBase {

// The one handler a controller keeps on the repeat button: added once however often it is
// asked (a replay's end and a round's end both ask), removed on every way out.
class RepeatSubscription {
public:
    template <class Owner, class M>
    RepeatSubscription(Owner* owner, M method) : _listener(engine::Delegate<>::Bind(owner, method))
    {
    }
    RepeatSubscription(const RepeatSubscription&) = delete;
    RepeatSubscription& operator=(const RepeatSubscription&) = delete;

    void Subscribe();
    void Unsubscribe();
    bool Subscribed() const { return _subscribed; }

private:
    engine::Delegate<> _listener;
    bool _subscribed = false;
};

// The clip at `index`; none, logged as "no <what> clip <index>", outside the list.
engine::AudioClipPtr ClipAt(const std::vector<engine::AudioClipPtr>& list, int index, const char* what);
// The same lookup for a round: logged as "no <what> clip for round <round>".
engine::AudioClipPtr RoundClipAt(const std::vector<engine::AudioClipPtr>& list, int round, const char* what);

} // namespace GameContents::FillTheRowBase
