#pragma once
#include "engine/core/Event.h"

#include <cstddef>

namespace engine {

// A component's editor-wired event (a button's click, a slider's value change): listeners are
// added, removed one by one or all at once, and called in the order they were added.
template <class... Args>
class UIEvent {
public:
    using Listener = Delegate<Args...>;

    void AddListener(Listener listener) { _event.Add(std::move(listener)); }
    template <class Owner, class M>
    void AddListener(Owner* owner, M method)
    {
        _event.Add(owner, method);
    }
    void RemoveListener(const Listener& listener) { _event.Remove(listener); }
    template <class Owner, class M>
    void RemoveListener(Owner* owner, M method)
    {
        _event.Remove(owner, method);
    }
    void RemoveAllListeners() { _event.Clear(); }
    void Invoke(Args... args) const { _event.Raise(args...); }
    std::size_t GetListenerCount() const { return _event.Count(); }

private:
    Event<Args...> _event;
};

} // namespace engine
