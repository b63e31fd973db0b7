#pragma once
#include "engine/reactive/ObserverList.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Unit.h"

#include <cstddef>
#include <functional>

namespace engine::reactive {

// A stream of values pushed by its owner with OnNext. Subscribers hear only the values sent
// after they subscribed. Frame thread only.
template <class T = Unit>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { _observers.Notify(value); }
    void OnNext()
        requires std::is_same_v<T, Unit>
    {
        _observers.Notify(Unit{});
    }

    Subscription Subscribe(std::function<void(const T&)> observer) { return _observers.Add(std::move(observer)); }
    Subscription Subscribe(std::function<void()> observer)
        requires std::is_same_v<T, Unit>
    {
        if (!observer)
            return Subscription();
        return _observers.Add([observer = std::move(observer)](const Unit&) { observer(); });
    }

    bool HasObservers() const { return _observers.Count() > 0; }
    std::size_t ObserverCount() const { return _observers.Count(); }

private:
    detail::ObserverList<T> _observers;
};

} // namespace engine::reactive
