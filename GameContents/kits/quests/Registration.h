#pragma once
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

#include <cstddef>

namespace GameContents::Quests {

// One channel of a quest module's bus. Its list starts with a do-nothing listener shared by every
// channel of the same argument list, which nothing outside can name, so a raise never meets an
// empty list. Adding a listener removes it first (it is held at most once, at the end); the list
// is replaced whole on every change, so a raise runs the list it read. Listeners bound to a
// scene component stop being called once the component is gone.
template <class... T>
class Registration {
public:
    using Callback = engine::Delegate<T...>;

    Registration() { _action.Add(DoNothing()); }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    void AddListener(const Callback& callback)
    {
        _action.Remove(callback);
        _action.Add(callback);
    }
    void RemoveListener(const Callback& callback) { _action.Remove(callback); }

    template <class Owner, class M>
    void AddListener(Owner* owner, M method)
    {
        AddListener(Callback::Bind(owner, method));
    }
    template <class Owner, class M>
    void RemoveListener(Owner* owner, M method)
    {
        RemoveListener(Callback::Bind(owner, method));
    }

    void Invoke(T... args) const { _action.Raise(args...); }

    // Listeners besides the do-nothing one.
    std::size_t ListenerCount() const { return _action.Count() - 1; }
    bool Holds(const Callback& callback) const { return _action.Contains(callback); }
    // The whole list, the do-nothing listener first.
    typename engine::Event<T...>::Snapshot Action() const { return _action.Listeners(); }

private:
    static const Callback& DoNothing()
    {
        static const Callback nothing([](T...) {});
        return nothing;
    }

    engine::Event<T...> _action;
};

// Adds (remove, then add) or removes one listener of a component: `on` when it is enabled, off
// when it is disabled or destroyed. A module without the channel passes null.
template <class Owner, class M, class... T>
void Listen(Registration<T...>* channel, Owner* owner, M method, bool on)
{
    if (!channel) return;
    if (on) channel->AddListener(owner, method);
    else channel->RemoveListener(owner, method);
}

} // namespace GameContents::Quests
