#pragma once
#include "engine/core/Routine.h"

#include <functional>
#include <utility>
#include <vector>

namespace GameContents::TappableKit {

// An event whose listeners each hand back a routine for the raiser to start. As with a
// multicast delegate that returns a value, only the last listener's answer counts: the
// earlier listeners' routines would never be stepped, so they are not made at all.
template <class... Args>
class RoutineEvent {
public:
    template <class Owner>
    void Add(Owner* owner, engine::Routine (Owner::*method)(Args...))
    {
        _listeners.push_back({owner, [owner, method](Args... args) { return (owner->*method)(args...); }});
    }
    // Removes the last listener of `owner` (any method of it).
    template <class Owner>
    void Remove(Owner* owner, engine::Routine (Owner::*)(Args...))
    {
        for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it)
            if (it->owner == owner) {
                _listeners.erase(std::next(it).base());
                return;
            }
    }
    bool Empty() const { return _listeners.empty(); }
    size_t Count() const { return _listeners.size(); }
    // The last listener's routine; none (an invalid routine) without listeners.
    engine::Routine Invoke(Args... args) const
    {
        if (_listeners.empty()) return {};
        auto listener = _listeners.back().call;
        return listener(args...);
    }

private:
    struct Listener {
        const void* owner;
        std::function<engine::Routine(Args...)> call;
    };
    std::vector<Listener> _listeners;
};

} // namespace GameContents::TappableKit
