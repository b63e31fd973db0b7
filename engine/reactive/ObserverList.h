#pragma once
#include "engine/reactive/Subscription.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::reactive::detail {

// The observers of one source. Handles hold it weakly, so a subscription may outlive its source
// and a source may die while handles remain. Notifying walks a copy of the list: observers
// added during a notification hear only later ones, observers removed during it are skipped.
template <class T>
class ObserverList {
public:
    using Observer = std::function<void(const T&)>;

    ObserverList() : _state(std::make_shared<State>()) {}
    ~ObserverList() { _state->alive = false; }
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    // Adds the observer; when `first` is given, the stored observer is called with it at once.
    Subscription Add(Observer observer, const T* first = nullptr)
    {
        if (!observer)
            return Subscription();
        auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
        _state->entries.push_back(entry);
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        Subscription subscription([weakState, weakEntry] {
            auto e = weakEntry.lock();
            if (!e)
                return;
            e->active = false;
            if (auto s = weakState.lock())
                std::erase(s->entries, e);
        });
        if (first)
            entry->observer(*first);
        return subscription;
    }

    // Calls every observer with `value`; stops early when `stillCurrent` turns false (a newer
    // notification already reached everyone) or the source is destroyed by an observer.
    template <class StillCurrent>
    void Notify(const T& value, StillCurrent&& stillCurrent) const
    {
        auto state = _state; // keeps the list alive if an observer destroys the source
        auto snapshot = state->entries;
        for (auto& entry : snapshot) {
            if (!state->alive || !stillCurrent())
                return;
            if (entry->active)
                entry->observer(value);
        }
    }
    void Notify(const T& value) const
    {
        Notify(value, [] { return true; });
    }

    std::size_t Count() const { return _state->entries.size(); }

private:
    struct Entry {
        Observer observer;
        bool active;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        bool alive = true;
    };
    std::shared_ptr<State> _state;
};

} // namespace engine::reactive::detail
