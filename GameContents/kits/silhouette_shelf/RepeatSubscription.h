#pragma once
// The repetition button's one subscription of a controller: subscribing twice keeps one, and
// unsubscribing without one is harmless.
#include "protocol/GameEventManager.h"

namespace GameContents::SilhouetteShelf {

template <class T>
class RepeatSubscription {
public:
    explicit RepeatSubscription(T* owner) : _owner(owner) {}
    ~RepeatSubscription() { Unsubscribe(); }
    RepeatSubscription(const RepeatSubscription&) = delete;
    RepeatSubscription& operator=(const RepeatSubscription&) = delete;

    void Subscribe()
    {
        if (_on) return;
        GameEventManager::OnButtonRepetitionClick().Add(_owner, &T::OnRepeat);
        _on = true;
    }
    void Unsubscribe()
    {
        if (_on) GameEventManager::OnButtonRepetitionClick().Remove(_owner, &T::OnRepeat);
        _on = false;
    }
    bool Subscribed() const { return _on; }

private:
    T* _owner;
    bool _on = false;
};

} // namespace GameContents::SilhouetteShelf
