#pragma once
#include "engine/reactive/Subscription.h"

#include <functional>

namespace engine::reactive {

// The read-only face of a reactive value that views are given: read it, or subscribe to hear
// its current value at once and every change after.
template <class T>
class IReadOnlyReactiveProperty {
public:
    virtual ~IReadOnlyReactiveProperty() = default;

    virtual const T& Value() const = 0;
    // Called at once with the current value, then with each change.
    virtual Subscription Subscribe(std::function<void(const T&)> observer) = 0;
    // Called with each change only.
    virtual Subscription SubscribeToChanges(std::function<void(const T&)> observer) = 0;
};

} // namespace engine::reactive
