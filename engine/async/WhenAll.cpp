/*
 * Joins tasks by hanging a continuation on each one: WhenAll counts completions down and settles
 * the result after the last, while WhenAny passes on the index of whichever completes first. With
 * an empty vector WhenAny's source is dropped unset, so its task ends canceled.
 */
#include "engine/async/WhenAll.h"

namespace engine::Tasks {

Task<> WhenAll(std::vector<Task<>> tasks)
{
    TaskCompletionSource<> all;
    auto result = all.GetTask();
    auto remaining = std::make_shared<size_t>(tasks.size());
    auto list = std::make_shared<std::vector<Task<>>>(std::move(tasks));
    if (list->empty()) {
        all.TrySetResult();
        return result;
    }
    for (auto& t : *list) {
        t.OnCompleted([all, remaining, list]() mutable {
            // With three tasks the count goes 2, 1, 0, and the continuation that reaches 0 reads
            // them all.
            if (--*remaining > 0) return;
            for (auto& done : *list) {
                done.GetState()->observed = true;
                if (!done.IsCompletedSuccessfully()) {
                    all.TrySetException(done.Exception());
                    return;
                }
            }
            all.TrySetResult();
        });
    }
    return result;
}

Task<int> WhenAny(std::vector<Task<>> tasks)
{
    TaskCompletionSource<int> any;
    auto result = any.GetTask();
    auto list = std::make_shared<std::vector<Task<>>>(std::move(tasks));
    for (size_t i = 0; i < list->size(); ++i) {
        (*list)[i].GetState()->observed = true;
        (*list)[i].OnCompleted([any, i]() mutable { any.TrySetResult(int(i)); });
    }
    return result;
}

} // namespace engine::Tasks
