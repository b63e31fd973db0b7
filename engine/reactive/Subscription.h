#pragma once
#include "engine/reactive/IDisposable.h"

#include <functional>

namespace engine {
class Object;
}

namespace engine::reactive {

class CompositeDisposable;

// The handle of one subscription. It ends the subscription when it is disposed or destroyed, so
// a handle that is dropped unsubscribes at once: keep it in a field, in a CompositeDisposable,
// or hand it to the owner component with AddTo(owner).
class [[nodiscard]] Subscription final : public IDisposable {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    ~Subscription() override { Dispose(); }

    Subscription(Subscription&& other) noexcept : _unsubscribe(std::move(other._unsubscribe)) { other._unsubscribe = nullptr; }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Dispose();
            _unsubscribe = std::move(other._unsubscribe);
            other._unsubscribe = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Dispose() override
    {
        if (!_unsubscribe)
            return;
        auto unsubscribe = std::move(_unsubscribe);
        _unsubscribe = nullptr;
        unsubscribe();
    }
    bool IsDisposed() const { return !_unsubscribe; }

    // Hands the subscription to a group that disposes it with the others.
    void AddTo(CompositeDisposable& group) &&;
    // Ends the subscription when `owner` (a component or scene object) is destroyed; at once
    // when the owner is null or already destroyed.
    void AddTo(Object* owner) &&;

private:
    std::function<void()> _unsubscribe;
};

} // namespace engine::reactive
