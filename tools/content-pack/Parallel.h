#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

namespace velmora::tools {

// The cores this process may run on (its CPU affinity, so `taskset` narrows it); at least 1.
unsigned CoresAvailable();

// Runs task(i) for every i in [0, count) on up to `threads` threads (0: CoresAvailable()), each
// thread taking the next index in turn. Once a task throws no further index starts; when all
// have stopped, the exception of the lowest index that threw is rethrown, so a failure reads the
// same however the work fell between the threads.
void ParallelFor(size_t count, unsigned threads, const std::function<void(size_t)>& task);

// Bytes that work on several threads may hold at once: Take waits until what others hold
// leaves room (one taker alone always gets its share, however large), and the hold gives its
// share back when it ends. Memory then stays bounded whatever the number of threads.
class MemoryBudget {
public:
    explicit MemoryBudget(size_t bytes) : _bytes(bytes) {}

    class Hold {
    public:
        Hold(MemoryBudget* budget, size_t bytes) : _budget(budget), _bytes(bytes) {}
        Hold(Hold&& other) noexcept : _budget(other._budget), _bytes(other._bytes) { other._budget = nullptr; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        Hold& operator=(Hold&&) = delete;
        ~Hold()
        {
            if (_budget) _budget->Give(_bytes);
        }

    private:
        MemoryBudget* _budget;
        size_t _bytes;
    };

    Hold Take(size_t bytes);
    size_t Held() const;

private:
    void Give(size_t bytes);

    const size_t _bytes;
    mutable std::mutex _mutex;
    std::condition_variable _freed;
    size_t _held = 0;
};

} // namespace velmora::tools
