#pragma once
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/ObserverList.h"

#include <concepts>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace engine::reactive {

// A value that tells its subscribers when it changes. Setting a value equal to the current one
// raises nothing. A value set from inside a subscriber is delivered to everyone, and the older
// notification then stops, so no subscriber ever ends on a stale value. Frame thread only.
template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : _state(std::make_shared<State>()) {}
    explicit ReactiveProperty(T value) : _state(std::make_shared<State>(std::move(value))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const override { return _state->value; }

    void SetValue(T value)
    {
        if constexpr (std::equality_comparable<T>) {
            if (_state->value == value)
                return;
        }
        SetValueAndForceNotify(std::move(value));
    }

    // Raises even when the value did not change.
    void SetValueAndForceNotify(T value)
    {
        auto state = _state; // an observer may destroy this property
        state->value = std::move(value);
        const std::uint64_t version = ++state->version;
        // Each observer gets its own copy of the value it is told about.
        const T current = state->value;
        _observers.Notify(current, [&state, version] { return state->version == version; });
    }

    Subscription Subscribe(std::function<void(const T&)> observer) override
    {
        const T current = _state->value;
        return _observers.Add(std::move(observer), &current);
    }

    Subscription SubscribeToChanges(std::function<void(const T&)> observer) override
    {
        return _observers.Add(std::move(observer));
    }

    bool HasObservers() const { return _observers.Count() > 0; }
    std::size_t ObserverCount() const { return _observers.Count(); }

private:
    struct State {
        State() = default;
        explicit State(T v) : value(std::move(v)) {}
        T value{};
        std::uint64_t version = 0;
    };
    std::shared_ptr<State> _state;
    detail::ObserverList<T> _observers;
};

} // namespace engine::reactive
