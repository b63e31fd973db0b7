/*
 * Runs queued jobs, oldest first, on a fixed set of threads that share one mutex with the queue,
 * the running count and the stop flag. RunPieces builds on the same queue but has the caller work
 * too, and PostBack hands completions to the engine instead of running them on the worker.
 */
#include "engine/async/WorkerPool.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <sched.h>
#include <thread>

namespace engine {

WorkerPool::WorkerPool(Engine& engine, int threads) : _engine(engine)
{
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& t : _threads) t.join();
    // Jobs that never ran are dropped here; their tasks end as canceled with their sources.
    _jobs.clear();
}

int WorkerPool::UsableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // A process held to fewer processors (taskset, a container's cpuset) gains nothing from more threads.
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

void WorkerPool::Enqueue(std::function<void()> job)
{
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerPool::RunPieces(int count, const std::function<void(int)>& piece)
{
    if (count <= 0) return;
    // Shared with the helper jobs, which may start only after every piece was taken.
    struct Shared {
        std::function<void(int)> piece;
        std::atomic<int> next{0};
        int done = 0;
        std::mutex mutex;
        std::condition_variable finished;
    };
    auto shared = std::make_shared<Shared>();
    shared->piece = piece;
    const int total = count;
    auto take = [shared, total] {
        int ran = 0;
        for (int i; (i = shared->next.fetch_add(1)) < total; ++ran) shared->piece(i);
        // A helper that starts late finds next at or past total and leaves without running a
        // piece; the shared_ptr in its copy of take keeps Shared alive even after RunPieces has
        // returned.
        if (ran == 0) return;
        std::lock_guard lock(shared->mutex);
        shared->done += ran;
        if (shared->done == total) shared->finished.notify_all();
    };
    // The caller counts as one runner, so 5 pieces with 3 threads queue min(4, 3) = 3 helpers and
    // a single piece queues none.
    int helpers = std::min(count - 1, int(_threads.size()));
    for (int i = 0; i < helpers; ++i) Enqueue(take);
    take();
    std::unique_lock lock(shared->mutex);
    shared->finished.wait(lock, [&] { return shared->done == total; });
}

void WorkerPool::WaitIdle()
{
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _jobs.empty() && _running == 0; });
}

void WorkerPool::PostBack(std::function<void()> completion) { _engine.Post(std::move(completion)); }

void WorkerPool::Loop()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Stopping wins over a filled queue, so a worker finishes the job in hand and takes no
            // more.
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
            // Counted under the lock that took the job, or WaitIdle could see an empty queue and
            // nothing running.
            ++_running;
        }
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in worker job: ") + e.what());
        } catch (...) {
            Log::Error("Exception in worker job");
        }
        // The captures are destroyed before the count drops, so WaitIdle returns after they are
        // gone.
        job = nullptr;
        {
            std::lock_guard lock(_mutex);
            --_running;
        }
        _idle.notify_all();
    }
}

} // namespace engine
