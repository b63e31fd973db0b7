#include "engine/async/WorkerPool.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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

void WorkerPool::Enqueue(std::function<void()> job)
{
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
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
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
            ++_running;
        }
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in worker job: ") + e.what());
        } catch (...) {
            Log::Error("Exception in worker job");
        }
        job = nullptr;
        {
            std::lock_guard lock(_mutex);
            --_running;
        }
        _idle.notify_all();
    }
}

} // namespace engine
