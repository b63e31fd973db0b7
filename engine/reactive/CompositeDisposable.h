#pragma once
#include "engine/reactive/IDisposable.h"
#include "engine/reactive/Subscription.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::reactive {

// A group of disposables that end together, in the order they were added. Once the group is
// disposed, anything added to it is disposed at once (nothing can leak past the group's end).
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() override { Dispose(); }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Subscription subscription);
    void Add(std::shared_ptr<IDisposable> disposable);

    // Disposes everything held and refuses (disposes) whatever comes later.
    void Dispose() override;
    // Disposes everything held; the group stays open for new items.
    void Clear();

    bool IsDisposed() const { return _disposed; }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<std::shared_ptr<IDisposable>> _items;
    bool _disposed = false;
};

} // namespace engine::reactive
