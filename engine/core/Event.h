#pragma once
#include "engine/core/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// Holds an event's current list. The mutex guards only the copy or swap of the pointer and is
// never held while a listener runs. (std::atomic<std::shared_ptr> of libstdc++ 12 releases its
// internal lock in load() with relaxed ordering: ThreadSanitizer reports it as a race, and a
// weakly ordered CPU may pair a new pointer with an old reference count.)
template <class T>
class SharedSlot {
public:
    using Ptr = std::shared_ptr<const T>;

    Ptr Load() const
    {
        std::lock_guard lock(_mutex);
        return _value;
    }

    // The replaced list is released after the lock, so no listener destructor runs under it.
    void Store(Ptr value)
    {
        std::lock_guard lock(_mutex);
        _value.swap(value);
    }

    // Installs `desired` only if the slot still holds `expected`; otherwise loads the current
    // list into `expected`.
    bool CompareExchange(Ptr& expected, Ptr desired)
    {
        Ptr current;
        {
            std::lock_guard lock(_mutex);
            if (_value == expected) {
                _value.swap(desired);
                return true;
            }
            current = _value;
        }
        expected = std::move(current);
        return false;
    }

private:
    mutable std::mutex _mutex;
    Ptr _value;
};

} // namespace detail

// A list of listeners called in the order they were added. The list is immutable: Add and
// Remove build a new one and install it with compare-and-swap, so they are safe from any thread,
// and Raise calls the list it read at its start with no lock held. Adds and removes made
// during a raise therefore only take effect at the next raise.
template <class... Args>
class Event {
public:
    using Listener = Delegate<Args...>;
    using List = std::vector<Listener>;
    // Null stands for the empty list.
    using Snapshot = std::shared_ptr<const List>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Appends the listener; one added twice is called twice. Empty listeners are ignored.
    void Add(Listener listener)
    {
        if (!listener)
            return;
        Snapshot old = _list.Load();
        Snapshot next;
        do {
            auto list = std::make_shared<List>();
            if (old) {
                list->reserve(old->size() + 1);
                *list = *old;
            }
            list->push_back(listener);
            next = std::move(list);
        } while (!_list.CompareExchange(old, std::move(next)));
    }

    // Removes the last listener equal to this one; does nothing when there is none.
    void Remove(const Listener& listener)
    {
        if (!listener)
            return;
        Snapshot old = _list.Load();
        Snapshot next;
        do {
            if (!old)
                return;
            auto found = std::find(old->rbegin(), old->rend(), listener);
            if (found == old->rend())
                return;
            const auto index = static_cast<std::size_t>(std::distance(found, old->rend()) - 1);
            if (old->size() == 1) {
                next = nullptr;
            } else {
                auto list = std::make_shared<List>();
                list->reserve(old->size() - 1);
                list->insert(list->end(), old->begin(), old->begin() + static_cast<std::ptrdiff_t>(index));
                list->insert(list->end(), old->begin() + static_cast<std::ptrdiff_t>(index) + 1, old->end());
                next = std::move(list);
            }
        } while (!_list.CompareExchange(old, std::move(next)));
    }

    template <class Owner, class M>
    void Add(Owner* owner, M method)
    {
        Add(Listener::Bind(owner, method));
    }
    template <class Owner, class M>
    void Remove(Owner* owner, M method)
    {
        Remove(Listener::Bind(owner, method));
    }

    Event& operator+=(Listener listener)
    {
        Add(std::move(listener));
        return *this;
    }
    Event& operator-=(const Listener& listener)
    {
        Remove(listener);
        return *this;
    }

    // Calls every listener of the current list in order on this thread. An exception from a
    // listener ends the raise and reaches the caller.
    void Raise(Args... args) const { Call(Listeners(), args...); }

    void Clear() { _list.Store(nullptr); }

    // The current list, for a caller that must read it before changing other state.
    Snapshot Listeners() const { return _list.Load(); }

    static void Call(const Snapshot& list, Args... args)
    {
        if (!list)
            return;
        for (const Listener& listener : *list)
            listener(args...);
    }

    std::size_t Count() const
    {
        auto list = _list.Load();
        return list ? list->size() : 0;
    }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(const Listener& listener) const
    {
        auto list = _list.Load();
        return list && std::find(list->begin(), list->end(), listener) != list->end();
    }

private:
    detail::SharedSlot<List> _list;
};

// Add and remove access to an event whose raising stays with its owner; returned by value from
// the owner's On<Thing>() accessors.
template <class... Args>
class EventAccessor {
public:
    using Listener = Delegate<Args...>;

    explicit EventAccessor(Event<Args...>& event) : _event(&event) {}

    void Add(Listener listener) const { _event->Add(std::move(listener)); }
    void Remove(const Listener& listener) const { _event->Remove(listener); }
    template <class Owner, class M>
    void Add(Owner* owner, M method) const
    {
        _event->Add(Listener::Bind(owner, method));
    }
    template <class Owner, class M>
    void Remove(Owner* owner, M method) const
    {
        _event->Remove(Listener::Bind(owner, method));
    }

    EventAccessor operator+=(Listener listener) const
    {
        Add(std::move(listener));
        return *this;
    }
    EventAccessor operator-=(const Listener& listener) const
    {
        Remove(listener);
        return *this;
    }

private:
    Event<Args...>* _event;
};

} // namespace engine
