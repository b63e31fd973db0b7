#include "engine/reactive/CompositeDisposable.h"

#include <utility>

namespace engine::reactive {

void CompositeDisposable::Add(Subscription subscription)
{
    Add(std::make_shared<Subscription>(std::move(subscription)));
}

void CompositeDisposable::Add(std::shared_ptr<IDisposable> disposable)
{
    if (!disposable)
        return;
    if (_disposed) {
        disposable->Dispose();
        return;
    }
    _items.push_back(std::move(disposable));
}

void CompositeDisposable::Dispose()
{
    _disposed = true;
    Clear();
}

void CompositeDisposable::Clear()
{
    // Taken out first: an item's Dispose may add to or clear this group.
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items)
        item->Dispose();
}

} // namespace engine::reactive
