#pragma once
#include "engine/async/Task.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;

// A few threads for file work. Results come back to the frame thread through Engine::Post,
// so a task from Run completes in the frame loop. The renderer keeps a pool of its own for
// drawing bands of a frame at once (RunPieces).
class WorkerPool {
public:
    explicit WorkerPool(Engine& engine, int threads = 3);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <class F>
    auto Run(F work) -> Task<std::invoke_result_t<F>>
    {
        using R = std::invoke_result_t<F>;
        TaskCompletionSource<R> source;
        auto task = source.GetTask();
        Enqueue([this, work = std::move(work), source]() mutable {
            std::exception_ptr error;
            if constexpr (std::is_void_v<R>) {
                try {
                    work();
                } catch (...) {
                    error = std::current_exception();
                }
                PostBack([source, error]() mutable {
                    if (error) source.TrySetException(error);
                    else source.TrySetResult();
                });
            } else {
                std::optional<R> result;
                try {
                    result.emplace(work());
                } catch (...) {
                    error = std::current_exception();
                }
                PostBack([source, error, result = std::move(result)]() mutable {
                    if (error) source.TrySetException(error);
                    else source.TrySetResult(std::move(*result));
                });
            }
        });
        return task;
    }

    // Runs `job` on a worker; nothing comes back.
    void Enqueue(std::function<void()> job);
    // Runs piece(0) .. piece(count - 1) on the workers and the calling thread and returns when
    // all have run. The caller takes pieces too, so this ends even while every worker is busy.
    void RunPieces(int count, const std::function<void(int)>& piece);
    // Blocks until the queue is empty and no job runs (tests use it before stepping a frame).
    void WaitIdle();
    int ThreadCount() const { return int(_threads.size()); }
    // The processors this process may run on (its CPU affinity), at least 1.
    static int UsableProcessors();

private:
    void PostBack(std::function<void()> completion);
    void Loop();

    Engine& _engine;
    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::deque<std::function<void()>> _jobs;
    int _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace engine
