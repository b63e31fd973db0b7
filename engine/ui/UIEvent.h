#pragma once
#include "engine/core/Event.h"
#include "engine/core/PersistentCall.h"

#include <cstddef>
#include <vector>

namespace engine {

// A component's editor-wired event (a button's click, a slider's value change): listeners are
// added, removed one by one or all at once, and called in the order they were added. The calls
// wired in a document (PersistentCall) run first, with their own fixed arguments; a component
// lets documents wire an event by naming it in its Fields: v("_onClick", _onClick).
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
    // Removes the listeners added in code; wired calls stay.
    void RemoveAllListeners() { _event.Clear(); }
    void Invoke(Args... args) const
    {
        if (!_calls.empty()) {
            // A call may change the list (or destroy this event's owner): the calls of this moment run.
            auto calls = _calls;
            for (auto& call : calls) call.Invoke();
        }
        _event.Raise(args...);
    }
    std::size_t GetListenerCount() const { return _event.Count(); }

    // The calls wired in a document.
    std::vector<PersistentCall>& PersistentCalls() { return _calls; }
    std::size_t GetPersistentEventCount() const { return _calls.size(); }
    // Documents read and write the wired calls.
    std::vector<PersistentCall>& FieldValue() { return _calls; }

private:
    Event<Args...> _event;
    std::vector<PersistentCall> _calls;
};

} // namespace engine
