#pragma once
#include "engine/async/Task.h"

#include <memory>
#include <vector>

namespace engine::Tasks {

// Completes when every task has; then fails with the first failure in order, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    std::vector<Task<>> waits;
    waits.reserve(tasks.size());
    for (auto& t : tasks) {
        TaskCompletionSource<> done;
        t.OnCompleted([done]() mutable { done.TrySetResult(); });
        waits.push_back(done.GetTask());
    }
    co_await WhenAll(std::move(waits));
    std::vector<T> out;
    out.reserve(tasks.size());
    for (auto& t : tasks) out.push_back(co_await t);
    co_return out;
}

// Completes with the index of the first task to complete (failed or not).
Task<int> WhenAny(std::vector<Task<>> tasks);

} // namespace engine::Tasks
