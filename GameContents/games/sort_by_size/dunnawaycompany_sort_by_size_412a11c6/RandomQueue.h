#pragma once
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <queue>
#include <vector>

namespace GameContents::dunnawaycompany_sort_by_size_412a11c6 {

// The elements of a list once each, in a uniformly random order; the list keeps its own.
template <class T>
class RandomQueue {
public:
    explicit RandomQueue(const std::vector<T>& elements) : _amountOnCreate(int(elements.size()))
    {
        std::vector<T> left = elements;
        while (!left.empty()) {
            const int i = engine::Random::Range(0, int(left.size()));
            _queue.push(left[std::size_t(i)]);
            left.erase(left.begin() + i);
        }
    }

    int AmountOnCreate() const { return _amountOnCreate; }
    const std::queue<T>& Queue() const { return _queue; }
    bool Empty() const { return _queue.empty(); }

    // The next element; an empty queue gives a default one (logged).
    T Dequeue()
    {
        if (_queue.empty()) {
            engine::Log::Error("RandomQueue: dequeued when empty");
            return T{};
        }
        T next = _queue.front();
        _queue.pop();
        return next;
    }

private:
    int _amountOnCreate = 0;
    std::queue<T> _queue;
};

} // namespace GameContents::dunnawaycompany_sort_by_size_412a11c6
