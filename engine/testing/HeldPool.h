#pragma once
#include "engine/async/WorkerPool.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace engine::test {

// Every worker of a pool held on a job of its own until Release (or the end of the scope): what
// is handed to the pool waits meanwhile, so a test sees what the frame thread does by itself.
// Frames stepped meanwhile must not wait for the pool to go idle (settleWritesEachFrame off).
class HeldPool {
public:
    explicit HeldPool(WorkerPool& pool) : _held(std::make_shared<Held>())
    {
        for (int i = 0; i < pool.ThreadCount(); ++i)
            pool.Enqueue([held = _held] {
                std::unique_lock lock(held->mutex);
                held->released.wait(lock, [&] { return held->free; });
            });
    }
    ~HeldPool() { Release(); }
    HeldPool(const HeldPool&) = delete;
    HeldPool& operator=(const HeldPool&) = delete;
    void Release()
    {
        {
            std::lock_guard lock(_held->mutex);
            _held->free = true;
        }
        _held->released.notify_all();
    }

private:
    struct Held {
        std::mutex mutex;
        std::condition_variable released;
        bool free = false;
    };
    std::shared_ptr<Held> _held;
};

} // namespace engine::test
