/*
 * Hands indexed work out to threads and limits the bytes they hold together. Workers draw indices
 * from one atomic counter until it runs out or a shared flag reports a failure; the calling thread
 * works beside them, joins them, then rethrows. A Hold made by Take calls Give when destroyed,
 * which wakes waiting takers.
 */
#include "tools/content-pack/Parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::tools {

unsigned CoresAvailable()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return unsigned(count);
    }
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

void ParallelFor(size_t count, unsigned threads, const std::function<void(size_t)>& task)
{
    if (count == 0) return;
    if (threads == 0) threads = CoresAvailable();
    threads = unsigned(std::min<size_t>(threads, count));
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex mutex;
    size_t failedIndex = count;
    std::exception_ptr failure;
    auto work = [&] {
        while (!failed.load(std::memory_order_relaxed)) {
            const size_t i = next.fetch_add(1);
            if (i >= count) break;
            try {
                task(i);
            } catch (...) {
                std::lock_guard lock(mutex);
                // Indices already taken run on after the flag is set, so a lower one can fail
                // later: 5 throws, then 3, and 3 is kept.
                if (i < failedIndex) failedIndex = i, failure = std::current_exception();
                failed = true;
            }
        }
    };
    if (threads <= 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        pool.reserve(threads - 1);
        for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (auto& thread : pool) thread.join();
    }
    if (failure) std::rethrow_exception(failure);
}

MemoryBudget::Hold MemoryBudget::Take(size_t bytes)
{
    std::unique_lock lock(_mutex);
    // With a budget of 100 and 60 held, 40 passes and 50 waits; 150 waits until nothing is held.
    _freed.wait(lock, [&] { return _held == 0 || _held + bytes <= _bytes; });
    _held += bytes;
    return Hold(this, bytes);
}

size_t MemoryBudget::Held() const
{
    std::lock_guard lock(_mutex);
    return _held;
}

void MemoryBudget::Give(size_t bytes)
{
    {
        std::lock_guard lock(_mutex);
        _held -= bytes;
    }
    // Waiters want different sizes, so all must recheck: a single one woken might still not fit.
    _freed.notify_all();
}

} // namespace velmora::tools
