#pragma once
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/WhenAll.h"

#include <memory>
#include <utility>

namespace Velmora::Rest {

struct ApiUtils {
    // (true, the result) when `requestTask` ends within `timeout` seconds (a failure of the
    // task passes on to the caller); else (false, T's default). A task still running then is
    // not cancelled: it is kept until it ends and its outcome is dropped.
    template <class T>
    static engine::Task<std::pair<bool, T>> RequestWithTimeout(engine::Task<T> requestTask, float timeout)
    {
        engine::TaskCompletionSource<> finished;
        requestTask.OnCompleted([finished]() mutable { finished.TrySetResult(); });
        auto wait = engine::Tasks::WhenAny({finished.GetTask(), engine::Tasks::Delay(timeout)});
        co_await wait;
        if (requestTask.IsCompleted()) {
            T result = co_await requestTask;
            co_return std::pair<bool, T>{true, std::move(result)};
        }
        // Held by its own continuation until it ends; a failure then is only logged.
        auto keep = std::make_shared<engine::Task<T>>(requestTask);
        requestTask.Forget();
        requestTask.OnCompleted([keep]() mutable { keep.reset(); });
        co_return std::pair<bool, T>{false, T{}};
    }
};

} // namespace Velmora::Rest
